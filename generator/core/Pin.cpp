/*
 * Implements TPin as a plain value holder: constructors pick the pin kind, each setter overwrites
 * one field, and the text helpers turn direction, pin index and I/O-standard code into the strings
 * the writers put into files. IOStandardName maps a code to its name through a table indexed by
 * the code itself.
 */
#include "generator/core/Pin.h"

#include "platform/base/Assert.h"
#include "platform/base/Format.h"
#include "platform/base/System.h"

namespace {
// Entry i is the name of code i, so the order must match IO_STANDARD_ID; for example, code 20 is
// "LVDS" and code 8 is "3.3-V LVTTL". The array is sized IO_STD_COUNT (49).
const char* const kIOStandardNames[IO_STD_COUNT] = {
    "1.5 V",
    "1.5-V HSTL Class I",
    "1.5-V HSTL Class II",
    "1.8 V",
    "1.8-V HSTL Class I",
    "1.8-V HSTL Class II",
    "2.5 V",
    "3.3-V LVCMOS",
    "3.3-V LVTTL",
    "Differential 1.5-V HSTL Class I",
    "Differential 1.5-V HSTL Class II",
    "Differential 1.5-V SSTL Class I",
    "Differential 1.5-V SSTL Class II",
    "Differential 1.8-V HSTL Class I",
    "Differential 1.8-V HSTL Class II",
    "Differential 1.8-V SSTL Class I",
    "Differential 1.8-V SSTL Class II",
    "Differential 2.5-V SSTL Class I",
    "Differential 2.5-V SSTL Class II",
    "Differential LVPECL",
    "LVDS",
    "LVDS_E_1R",
    "LVDS_E_3R",
    "mini-LVDS",
    "mini-LVDS_E_1R",
    "RSDS",
    "RSDS_E_1R",
    "SSTL-15 Class I",
    "SSTL-15 Class II",
    "SSTL-18 Class I",
    "SSTL-18 Class II",
    "SSTL-2 Class I",
    "SSTL-2 Class II",
    "1.4-V PCML",
    "1.5-V PCML",
    "HCSL",
    "3.0-V PCI",
    "3.0-V PCI-X",
    "1.2 V",
    "1.2-V HSTL Class I",
    "1.2-V HSTL Class II",
    "1.2-V HSUL",
    "Differential 1.2-V HSTL Class I",
    "Differential 1.2-V HSTL Class II",
    "Differential 1.2-V HSUL",
    "1.5 V Schmitt Trigger",
    "1.8 V Schmitt Trigger",
    "2.5 V Schmitt Trigger",
    "3.3 V Schmitt Trigger",
};
}  // namespace

std::string IOStandardName(uint8_t Code)
{
    if (Code < IO_STD_COUNT)
        return kIOStandardNames[Code];
    // An out-of-range code, such as 50 for a placeholder, gives an audible hint and the empty name
    // rather than an out-of-bounds read.
    MessageBeep(static_cast<unsigned>(-1));
    return std::string();
}

TPin::TPin() = default;

// Main-board pins leave the I2C flag at 0 and mark their pin index -1.
TPin::TPin(const std::string& Name, const std::string& Location, uint8_t Direction, uint8_t IOStandard)
    : m_szName(Name), m_szLocation(Location), m_Direction(Direction), m_IOStandard(IOStandard), m_PinIndex(-1)
{
}

// Card pins start with an empty location.
TPin::TPin(const std::string& Name, uint8_t Direction, uint8_t IOStandard, int PinIndex, uint8_t I2CFlag)
    : m_szName(Name), m_Direction(Direction), m_IOStandard(IOStandard), m_I2CFlag(I2CFlag), m_PinIndex(PinIndex)
{
}

void TPin::SetName(const std::string& Name)
{
    m_szName = Name;
}

void TPin::SetLocation(const std::string& Location)
{
    m_szLocation = Location;
}

void TPin::SetDirection(uint8_t Direction)
{
    m_Direction = Direction;
}

void TPin::SetIOStandard(uint8_t IOStandard)
{
    m_IOStandard = IOStandard;
}

void TPin::SetPinIndex(int PinIndex)
{
    m_PinIndex = PinIndex;
}

void TPin::SetClock(uint8_t Clock)
{
    m_Clock = Clock;
}

void TPin::SetClockPeriod(int Period)
{
    m_ClockPeriod = Period;
}

void TPin::SetClockFrequency(const std::string& Frequency)
{
    m_ClockFrequency = Frequency;
}

void TPin::SetBank(const std::string& Bank)
{
    m_Bank = Bank;
}

// The input and inout texts carry a trailing space, so all three are six characters wide and the
// port columns line up.
std::string TPin::DirectionText() const
{
    switch (m_Direction) {
    case PIN_DIR_INOUT:
        return "inout ";
    case PIN_DIR_INPUT:
        return "input ";
    case PIN_DIR_OUTPUT:
        return "output";
    default:
        ASSERT_ALWAYS(0);
        return std::string();
    }
}

std::string TPin::PinIndexText() const
{
    return Format("%d", m_PinIndex);
}

std::string TPin::IOStandardText() const
{
    return IOStandardName(m_IOStandard);
}

bool TPin::TextsFit() const
{
    // Both limits are inclusive: a 128-character name still fits, while a 129-character name does
    // not.
    return m_szName.size() <= MaxTextLength && m_szLocation.size() <= MaxTextLength;
}
