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
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "generator/boards/BoardPinTable.h"

class TMainBoard;

struct TPlace {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

// What a board picture draws. Jumper: Count shunt positions of two pins
// each, side by side along the longer edge; DipSwitch: Count levers, up when
// On; Silk: the label alone, printed on the board; Plate: a light silkscreen
// area under texts the page prints over the picture.
enum class TPartKind : uint8_t {
    Fpga, Chip, Sodimm, Gpio, Hsmc, Fmc, Kobrenn, Leds, Seg7, Switches, Keys, Lcd,
    Jack, Usb, Ethernet, Vga, Hdmi, Audio, SdCard, Ps2, Sma, Power, Osc, Fan, Jumper, DipSwitch, Silk, Plate, None,
};

struct TPicturePart {
    TPartKind Kind = TPartKind::None;
    const char* Label = "";
    int Count = 0;  // LEDs, digits, switches, keys, jumper positions
    bool On = false;  // DipSwitch: the levers in the on position
};

// A frame over the picture with a name of its own and the part drawn under it.
struct TNamedFrame {
    const char* Name;                 // "ShapeHpsDDR3"
    TPlace Place;
    TPicturePart Picture = {};
};

// An outline over the picture that no control drives: always shown, a dotted
// yellow pen of Pen pixels, in panel pixels like the frames.
struct TMarkRow {
    const char* Name;                 // "ShapeKOBRENN23"
    TPlace Place;
    int Pen = 1;
    TPicturePart Picture = {};        // drawn under it
};

// A memory module the page mounts while a component's flag is set: the
// component is the module's socket, whose master connector the definition
// adds (its row names no connector of its own).
enum class TModuleKind : uint8_t { None, Ddr2, Ddr3, Ddr3LowerCase };

struct TMemoryModule {
    TModuleKind Kind = TModuleKind::None;
    int MasterId = 0;                 // the socket's master connector
    uint8_t Differential = 0;
    uint8_t IOStandard = 0, IOStandard2 = 0;
    const char* Prefix = "mem_";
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
    TMemoryModule Module = {};        // mounted while the flag is set
    // Frames with names and parts of their own (ShapeHpsDDR3, ShapeArduino_1,
    // ...), shown with the others while the flag is set.
    std::vector<TNamedFrame> NamedFrames = {};
    bool DottedFrames = false;        // every frame of the row: a dotted pen 1 pixel wide
    // The I/O standard of the group's pins where the board's differs
    // (-1: the one AddComponentConnectors is given); a pin row may still
    // give its own.
    int IOStandard = -1;
};

// The prefix check a card slot takes part in. Kobrenn: the slots of that
// check are compared pairwise and a clash is told with their labels.
enum class TPrefixCheck { None, Gpio, Hsmc, Kobrenn };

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
    const char* BatchPrefix = "";     // prefix of the batch projects ("GPIO_0_"); null: the user's prefix
    TPlace Frame = {};                // over the picture; no frame when 0 wide
    TPicturePart Picture = {};
    // Controls in the configuration group: the bold title label, the combo,
    // the card picture, the "Prefix Name:" label and the prefix edit.
    const char* TitleName;            // "Label1"
    const char* Title;                // "GPIO-0 Header"
    int TitleLeft = 0, TitleTop = 0;
    int ComboLeft = 0, ComboTop = 0, ComboWidth = 0;
    int ComboHeight = 0;              // 0: the combo's own
    int ImageLeft = 0, ImageTop = 0;
    const char* PrefixLabelName;      // "Label4"
    int PrefixLabelLeft = 0, PrefixLabelTop = 0;
    TPlace PrefixEdit = {};
    uint8_t IdBytes = 1;              // the card id: a byte, or 4 for a little-endian int32
    // Control names where the page's own differ from EditPrefix<Key> and
    // Image<Key>.
    const char* PrefixEditName = nullptr;
    const char* ImageName = nullptr;
    // A connector whose FPGA pins an on-board option shares: in use only
    // while the flag byte at InUseFlag is InUseValue (-1: always in use); the
    // byte is a check box's or, as 0 or 1, a field combo's row.
    // Out of use, the record keeps card 0 and an empty prefix for it, its
    // frame and picture are hidden and the checks pass it over.
    int InUseFlag = -1;
    uint8_t InUseValue = 0;
    // The prefix given to the cards DefaultPrefixCards (0: none) when the
    // prefix edit is empty: default cards whose pin names need one.
    const char* DefaultPrefix = "";
    uint8_t DefaultPrefixCards[2] = {};
    // The group box that holds the slot's controls.
    const char* Parent = "GroupBox1";
    // Cards the list offers after those BuildCardList finds (cards of other
    // voltages that the connector takes all the same), in this order.
    std::span<const uint8_t> ExtraCards = {};
    // Out of use (InUseFlag), the record still keeps the card and prefix the
    // controls show, and a loaded record shows them, ready for when the
    // connector is in use again.
    bool KeepsCardOutOfUse = false;
    // A loaded card the list does not offer leaves the prefix edit as it was
    // too (otherwise it shows the record's prefix beside the card the combo
    // keeps).
    bool UnlistedCardKeepsPrefix = false;
};

// The cards a voltage row offers (BuildCardList's voltage class) and the I/O
// standard they are built with.
struct TVoltageRow {
    uint8_t Voltage;
    uint8_t IOStandard;
};

struct TRowFrame {
    const char* Key;
    TPlace Place;
};

// TFieldRow::DropDownCount of a combo whose open list keeps the control's
// own number of rows.
constexpr int kControlDropDownCount = -1;

// A combo box whose row is a record field: a byte or a 32-bit integer
// (voltage, board type, PLL or oscillator rows). A loaded record whose field
// is not a row of the list is refused, unless the field is a flag byte of a
// two-row combo: then any value but 0 shows row 1, as a check box's flag
// ticks its box, and the next save stores 1.
struct TFieldRow {
    const char* Key;                  // ComboBox<Key>
    std::size_t Offset;               // the field in the record
    uint8_t Bytes = 1;                // 1, or 4 for a little-endian int32
    std::vector<const char*> Items = {};
    int Default = 0;                  // the row of the defaults
    TPlace Combo = {};                // in Parent; height 0: the combo's own
    // Rows the open list shows at once: 0 every row, or kControlDropDownCount.
    int DropDownCount = 0;
    const char* Parent = "GroupBox1";
    const char* LabelName = nullptr;  // a label before it, when given
    const char* Label = nullptr;
    int LabelLeft = 0, LabelTop = 0;
    bool BoldLabel = false;           // the label as a slot's bold title
    bool FlagByte = false;            // a flag byte: row 1 for any value but 0
    // A voltage row: the card slot (by key) whose card list and card I/O
    // standard follow the field, with the voltage class and standard of each
    // row; a new row offers the slot the cards of its voltage, from "None".
    const char* VoltageOf = nullptr;
    std::vector<TVoltageRow> Voltages = {};
    // Frames (Shape<Key>, a lime pen) of which the one of the chosen row
    // shows: the jumper position that goes with the row.
    std::vector<TRowFrame> RowFrames = {};
    const char* RowFrameParent = "Panel1";
    // A picture under the row frames (a close-up of the jumper block): the
    // image's name, its place in RowFrameParent and its picture resource.
    const char* RowPictureName = nullptr;
    TPlace RowPicturePlace = {};
    const char* RowPicture = nullptr;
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
    std::vector<TMarkRow> Marks = {}; // always-shown outlines, with their parts
    // Where the board's name is printed, in picture pixels, right-aligned;
    // 0 wide: along the bottom edge, in the right corner.
    TPlace TitlePlace = {};
    // Frames the page draws over the picture of its own (not from rows), in
    // panel pixels: the labels keep clear of them as of the rows' frames.
    std::vector<TPlace> PageFrames = {};
};

// Header indexes of a pair of 40-pin GPIO headers in a record
// (nGpioDaughterId, szGpioPrefixName).
enum { GPIO_0 = 0, GPIO_1 = 1 };
constexpr int GPIO_PIN_NUM = 40;

// The place a part drawn under Frame takes in the picture.
TPlace PartUnderFrame(const TBoardPicture& Picture, const TPlace& Frame);

// The voltage rows of a bank whose voltage a jumper sets: 3.3 V, 2.5 V,
// 1.8 V and 1.5 V, each with its card voltage class and I/O standard.
std::vector<TVoltageRow> JumperVoltageRows();

// Adds, in row order, the connector of every component row whose flag is set
// in Record (pins of the row's IOStandard, else of IOStandard, unless a pin
// row gives its own or names one of Banks, IoStdOfBank).
void AddComponentConnectors(TMainBoard* pBoard, std::span<const TComponentRow> Rows, const void* Record,
                            uint8_t IOStandard, std::span<const uint8_t> Banks = {});

// The master connectors of a pair of 40-pin headers (Headers: the FPGA
// locations of each header's positions 1 to 40): one 80-position connector
// "GPIO_0_1" (MASTER_GPIO_0_1) when header 0 carries an 80-pin card (the
// definition checks first that header 1 carries it too); otherwise "GPIO_0" (MASTER_GPIO_0) and "GPIO_1"
// (MASTER_GPIO_1) for each header with a card. Fixed positions count from
// position 1 of the connector made. A 40-position master is described as
// "GPIO_<header> connect to <card>", or without NamedHeader as "GPIO connect
// to <card>".
void AddGpioHeaderMasters(TMainBoard* pBoard, const uint8_t (&Cards)[2], const char* const (&Headers)[2],
                          std::span<const FixedPosition> Fixed = {}, bool NamedHeader = true);

// The slot of header GPIO_0 or GPIO_1 of a page with the template's pair of
// GPIO headers, in the template's places: the card list of 40- and 80-pin
// cards, the labels "GPIO-0 Header" / "GPIO-1 Header" and "Prefix Name:"
// (Label1, Label4 / Label2, Label5), the header name and batch prefix
// ("GPIO_0", "GPIO_0_"). The page gives the record fields and its frame.
TSlotRow TemplateGpioSlot(int Header, std::size_t IdOffset, std::size_t PrefixOffset, TPlace Frame,
                          TPicturePart Picture);

// The slots "Gpio0" and "Gpio1" of a pair of 40-pin headers as
// TemplateGpioSlot makes them, for a record whose nGpioDaughterId[2] and
// szGpioPrefixName[2][128] start at IdOffset and PrefixOffset: Frames over
// the picture, and the controls in the configuration group Down pixels lower
// than the template's (a page with more or fewer check boxes above them), the
// card combos ComboHeight high (0: the combo's own height).
std::array<TSlotRow, 2> TemplateGpioPair(std::size_t IdOffset, std::size_t PrefixOffset, const TPlace (&Frames)[2],
                                         int Down = 0, int ComboHeight = 0);

// As AddComponentConnectors, with a bus that several components share after
// the connectors of the first Before rows: the connector SharedName of
// SharedPins, none when SharedName is empty.
void AddComponentsWithSharedBus(TMainBoard* pBoard, std::span<const TComponentRow> Rows, const void* Record,
                                uint8_t IOStandard, std::size_t Before, const std::string& SharedName,
                                BoardPinTable SharedPins);

// The master connector Name of one expansion connector, added only when Card
// is not 0: described "<Name> connect to <card>", of Type and ConnectorId,
// with the positions of Header (FPGA locations of positions 1 to
// PositionCount, "-" for an empty one) and the board's Fixed positions.
void AddCardMaster(TMainBoard* pBoard, uint8_t Card, const char* Name, uint8_t Type, int ConnectorId,
                   int PositionCount, const char* Header, std::span<const FixedPosition> Fixed = {});

// Row with its controls in the configuration group in the template's
// arrangement below its bold title at Top: the combo box under the title,
// the card picture right of it, "Prefix Name:" and the prefix edit below.
TSlotRow SlotControlsAt(TSlotRow Row, int Top);

// The frame a page draws around a part that lies at Part in the picture, the
// picture being placed at (PictureLeft, PictureTop) of the board panel: the
// place PartUnderFrame gives back as Part.
constexpr TPlace FrameOverPart(int PictureLeft, int PictureTop, TPlace Part)
{
    return TPlace{Part.Left + PictureLeft - 4, Part.Top + PictureTop - 4, Part.Width + 8, Part.Height + 8};
}

// The rows from the one keyed First to the one keyed Last, both included, for
// a definition that adds some groups of its own between its rows' groups. A
// key that is not there, or Last before First, fails a consistency check.
std::span<const TComponentRow> RowsFromTo(std::span<const TComponentRow> Rows, const char* First, const char* Last);

// Whether the cards of a pair of 40-pin headers can be generated: an 80-pin
// card on either header is on the other one too (what the pages' coupling of
// the two headers keeps; a record from a file may not).
bool GpioPairConsistent(const uint8_t (&Cards)[2]);
