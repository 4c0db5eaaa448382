#pragma once
// A board described by rows: what its page, its definition and its picture
// read alike.
//
// - TComponentRow: one on-board component: the check box (CheckBox<Key>) with
//   its caption, place, record flag and default; its highlight frames
//   (Shape<Key>, Shape<Key>2, ...) over the board picture, with the part the
//   picture draws under them; the connector the definition adds while the
//   flag is set, from its pin table.
// - TSlotRow: one expansion connector: its kind, the combo box, prefix edit,
//   card picture, frame and labels (ComboBox<Key>, EditPrefix<Key>,
//   Image<Key>, Shape<Key>), the card list it offers, the record fields of its
//   card id and prefix, and the master connector its card is attached to.
// - TBoardPicture: the picture's frame and the parts not under any frame.
//
// Places are in pixels: frames in the board panel, check boxes and slot
// controls in the configuration group box. The board picture lies at
// TBoardPicture::Left/Top of the panel; what it draws under a frame lies
// inside the frame's yellow pen.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "generator/boards/BoardPinTable.h"

class TMainBoard;

struct TPlace {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

// What a board picture draws.
enum class TPartKind : uint8_t {
    Fpga, Chip, Sodimm, Gpio, Hsmc, Fmc, Kobrenn, Leds, Seg7, Switches, Keys, Lcd,
    Jack, Usb, Ethernet, Vga, Hdmi, Audio, SdCard, Ps2, Sma, Power, Osc, Fan, None,
};

struct TPicturePart {
    TPartKind Kind = TPartKind::None;
    const char* Label = "";
    int Count = 0;  // LEDs, digits, switches, keys
};

struct TComponentRow {
    const char* Key;
    const char* Caption;
    std::size_t Flag;                 // flag byte in the record
    uint8_t Default = 1;
    int BoxLeft = 0, BoxTop = 0;
    std::vector<TPlace> Frames = {};
    TPicturePart Picture = {};        // drawn under each frame
    const char* Connector = nullptr;  // null: the definition adds nothing of its own for it
    BoardPinTable Pins = {};
};

// The prefix check a card slot takes part in.
enum class TPrefixCheck { None, Gpio, Hsmc };

// How a slot's card is attached to its master connector.
enum class TSlotKind : uint8_t { Gpio, Hsmc, Kobrenn, Fmc };

struct TSlotRow {
    const char* Key;                  // "Gpio0"
    const char* Label;                // "GPIO-0": the connector in messages
    std::size_t IdOffset;             // card id byte in the record
    std::size_t PrefixOffset;         // char[128] prefix in the record
    int MasterId;                     // master connector the card is attached to
    TSlotKind Kind = TSlotKind::Gpio;
    int Port = 0;                     // HSMC: the port the card's naming depends on
    uint8_t IOStandard = 8;           // HSMC: the standard the card's pins take ("3.3-V LVTTL")
    // The card list: BuildCardList's connector type, transceivers, voltage.
    uint8_t ListType;
    bool AllowTransceiver = false;
    uint8_t Voltage = 2;
    TPrefixCheck Check = TPrefixCheck::Gpio;
    const char* HeaderName = "";      // "GPIO_0": pin names of the default pair
    const char* BatchPrefix = "";     // prefix of the batch projects ("GPIO_0_")
    TPlace Frame = {};                // over the picture; no frame when 0 wide
    TPicturePart Picture = {};
    // Controls in the configuration group: the bold title label, the combo,
    // the card picture, the "Prefix Name:" label and the prefix edit.
    const char* TitleName;            // "Label1"
    const char* Title;                // "GPIO-0 Header"
    int TitleLeft, TitleTop;
    int ComboLeft, ComboTop, ComboWidth;
    int ImageLeft, ImageTop;
    const char* PrefixLabelName;      // "Label4"
    int PrefixLabelLeft, PrefixLabelTop;
    TPlace PrefixEdit;
};

// A combo box whose row is a record field: a byte or a 32-bit integer
// (voltage, board type, PLL or oscillator rows). A loaded record whose field
// is not a row of the list is refused.
struct TFieldRow {
    const char* Key;                  // ComboBox<Key>
    std::size_t Offset;               // the field in the record
    uint8_t Bytes = 1;                // 1, or 4 for a little-endian int32
    std::vector<const char*> Items = {};
    int Default = 0;                  // the row of the defaults
    TPlace Combo = {};                // in Parent; height 0: the combo's own
    const char* Parent = "GroupBox1";
    const char* LabelName = nullptr;  // a label before it, when given
    const char* Label = nullptr;
    int LabelLeft = 0, LabelTop = 0;
};

struct TPlacedPart {
    TPlace Place;
    TPicturePart Part;
};

struct TBoardPicture {
    const char* Resource;             // "TRESSOLIN_BITMAP"
    const char* Title;
    uint32_t Mask;                    // solder-mask colour, 0xRRGGBB
    int Width, Height;
    TPlace Outline;                   // the board's edge within the picture
    int Left, Top;                    // the picture's place in the board panel
    std::vector<TPlacedPart> Parts;   // parts under no frame, in picture pixels
};

// Header indexes of a pair of 40-pin GPIO headers in a record
// (nGpioDaughterId, szGpioPrefixName).
enum { GPIO_0 = 0, GPIO_1 = 1 };
constexpr int GPIO_PIN_NUM = 40;

// The place a part drawn under Frame takes in the picture.
TPlace PartUnderFrame(const TBoardPicture& Picture, const TPlace& Frame);

// Adds, in row order, the connector of every component row whose flag is set
// in Record (pins of IOStandard unless a pin row gives its own).
void AddComponentConnectors(TMainBoard* pBoard, std::span<const TComponentRow> Rows, const void* Record,
                            uint8_t IOStandard);

// The master connectors of a pair of 40-pin headers (Headers: the FPGA
// locations of each header's positions 1 to 40): one 80-position connector
// "GPIO_0_1" (MASTER_GPIO_0_1) when header 0 carries an 80-pin card (the
// definition checks first that header 1 carries it too); otherwise "GPIO_0" (MASTER_GPIO_0) and "GPIO_1"
// (MASTER_GPIO_1) for each header with a card. Fixed positions count from
// position 1 of the connector made.
void AddGpioHeaderMasters(TMainBoard* pBoard, const uint8_t (&Cards)[2], const char* const (&Headers)[2],
                          std::span<const FixedPosition> Fixed = {});
