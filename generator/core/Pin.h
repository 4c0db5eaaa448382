#pragma once
// TPin: one FPGA signal at one position of a connector. Board definitions make
// main-board pins (name + FPGA location) and nameless placeholder pins of the
// expansion connectors; card pin maps make card pins (name + position on the
// card's own connector); the card mapping merges a card pin into the master
// connector's placeholder. The project writers only read pins.
//
// Also: the shared codes PIN_DIRECTION and IO_STANDARD_ID and the table of
// I/O-standard names (IOStandardName).
#include <cstdint>
#include <string>

// Direction of a pin.
enum PIN_DIRECTION : uint8_t {
    PIN_DIR_NONE = 0,    // position not used: counted nowhere, written nowhere
    PIN_DIR_INOUT = 1,
    PIN_DIR_INPUT = 2,
    PIN_DIR_OUTPUT = 3,
    PIN_DIR_SLOT = 4,    // placeholder position of a master connector
};

// I/O standard: codes 0 to 48 index the name table (IOStandardName); 50 marks
// a master connector's placeholder. The codes in common use have names here.
enum IO_STANDARD_ID : uint8_t {
    IO_STD_1V5 = 0,                 // "1.5 V"
    IO_STD_1V8 = 3,                 // "1.8 V"
    IO_STD_HSTL18_I = 4,            // "1.8-V HSTL Class I"
    IO_STD_2V5 = 6,                 // "2.5 V"
    IO_STD_3V3_LVTTL = 8,           // "3.3-V LVTTL", the default of a new pin
    IO_STD_DIFF_SSTL15_I = 11,      // "Differential 1.5-V SSTL Class I"
    IO_STD_DIFF_HSTL18_I = 13,      // "Differential 1.8-V HSTL Class I"
    IO_STD_DIFF_SSTL18_I = 15,      // "Differential 1.8-V SSTL Class I"
    IO_STD_LVDS = 20,               // "LVDS"
    IO_STD_SSTL15_I = 27,           // "SSTL-15 Class I"
    IO_STD_SSTL18_I = 29,           // "SSTL-18 Class I"
    IO_STD_PCML_1V4 = 33,           // "1.4-V PCML"
    IO_STD_PCML_1V5 = 34,           // "1.5-V PCML"
    IO_STD_HCSL = 35,               // "HCSL"
    IO_STD_PCIX_3V0 = 37,           // "3.0-V PCI-X"
    IO_STD_COUNT = 49,              // codes 0 .. 48 have a name
    IO_STD_SLOT = 50,               // placeholder position, no name
};

// The I/O-standard name the settings file assigns for Code; any code outside
// 0 to 48 sounds the simple beep and gives the empty text.
std::string IOStandardName(uint8_t Code);

class TPin {
public:
    // Names and locations hold at most this many characters in the generated
    // files. Longer composed names are kept whole here and refused by the
    // generate step (see TMainBoard::FindOverlongPinText).
    static constexpr std::size_t MaxTextLength = 128;

    // Scratch pin: empty texts, direction 0, I/O standard 8, pin index 0.
    TPin();
    // Main-board pin: pin index -1.
    TPin(const std::string& Name, const std::string& Location, uint8_t Direction, uint8_t IOStandard);
    // Daughter-card pin: PinIndex is the 1-based position on the card's connector.
    TPin(const std::string& Name, uint8_t Direction, uint8_t IOStandard, int PinIndex, uint8_t I2CFlag);

    TPin(const TPin&) = default;
    TPin& operator=(const TPin&) = default;  // copies every field

    void SetName(const std::string& Name);
    const std::string& GetName() const { return m_szName; }
    void SetLocation(const std::string& Location);
    const std::string& GetLocation() const { return m_szLocation; }
    void SetDirection(uint8_t Direction);
    uint8_t GetDirection() const { return m_Direction; }
    void SetIOStandard(uint8_t IOStandard);
    uint8_t GetIOStandard() const { return m_IOStandard; }
    void SetPinIndex(int PinIndex);
    int GetPinIndex() const { return m_PinIndex; }
    void SetClock(uint8_t Clock);
    uint8_t GetClock() const { return static_cast<uint8_t>(m_Clock & 0xFF); }
    void SetClockPeriod(int Period);
    int GetClockPeriod() const { return m_ClockPeriod; }
    void SetClockFrequency(const std::string& Frequency);
    const std::string& GetClockFrequency() const { return m_ClockFrequency; }
    void SetBank(const std::string& Bank);
    const std::string& GetBank() const { return m_Bank; }
    // The I2C mark is given by the card-pin constructor and travels with copies.
    uint8_t GetI2CFlag() const { return m_I2CFlag; }

    bool IsUsed() const { return m_Direction != PIN_DIR_NONE; }
    // "inout ", "input " or "output"; any other direction is a consistency failure.
    std::string DirectionText() const;
    std::string PinIndexText() const;   // "%d" of the pin index
    std::string IOStandardText() const; // IOStandardName of the I/O standard
    // True when name and location both fit MaxTextLength.
    bool TextsFit() const;

private:
    std::string m_szName;
    std::string m_szLocation;
    uint8_t m_Direction = PIN_DIR_NONE;
    uint8_t m_IOStandard = IO_STD_3V3_LVTTL;
    uint8_t m_I2CFlag = 0;
    int32_t m_PinIndex = 0;
    int32_t m_Clock = 0;
    int32_t m_ClockPeriod = 0;
    std::string m_ClockFrequency;
    std::string m_Bank;
};
