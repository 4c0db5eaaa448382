/*
 * Builds a board page's form from tables of component, slot and field rows, and keeps its controls
 * in step with a fixed-layout settings record. BuildPage creates the controls and three binding
 * lists (m_Flags, m_Slots, m_Fields) whose indexes match the rows they came from. Construct must
 * run afterwards: it fills the card combos, loads the default file or the defaults, and shows the
 * result. FormToRecord and RecordToForm copy values between controls and record bytes at the
 * offsets the rows give, and AttachSlotCards turns a record into attached cards and memory modules
 * on a board. Generate validates the input, builds the board, checks its pin names, asks for the
 * project file, writes it and warns about shared pins; BatchGenerate repeats the writing once per
 * card row. The empty hook methods here give pages a place for their own checks, notices and
 * shapes.
 */
#include "generator/core/Ui_BoardPage.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <set>
#include <utility>

#include "generator/core/DaughterBoard.h"
#include "generator/core/SharedPins.h"
#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/LogoPictures.h"
#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Format.h"
#include "platform/base/Paths.h"
#include "platform/base/System.h"

namespace {
// The project name's text field starts 8 bytes into the record; each text field is kTextField
// bytes wide, and at most kMaxText of them hold characters, so a NUL byte always follows the text.
constexpr std::size_t kProjectNameOffset = 8;
constexpr std::size_t kTextField = 128;
constexpr int kMaxText = 127;
const char* const kDefaultFile = "default.cfg";
const char* const kSettingsFilter = "Board Configuration Files (*.cfg)|*.CFG";

// strnlen stops at the first NUL or after 128 bytes, so a field with no NUL yields all 128
// characters rather than reading past the field.
std::string ReadText(const uint8_t* Field)
{
    const char* text = reinterpret_cast<const char*>(Field);
    return std::string(text, strnlen(text, kTextField));
}

// Writes Text NUL-terminated and clears the rest of the field, so that no
// earlier text stays behind its end.
void WriteText(uint8_t* Field, const std::string& Text)
{
    // Only the first 127 characters are copied and byte 127 stays zero; a 200-character text keeps
    // its first 127 characters.
    std::memset(Field, 0, kTextField);
    std::memcpy(Field, Text.data(), std::min<std::size_t>(Text.size(), kMaxText));
}

// ASCII only, whatever the user's locale counts as a letter: the names end up
// in Verilog identifiers and folder names.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsWordCharacter(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

// A prefix starts the identifiers it goes in front of: a letter or an
// underscore first, then word characters only (or nothing at all).
bool IsPrefix(const std::string& Text)
{
    // Longer text is refused here rather than cut, because WriteText would silently keep only its
    // first 127 characters.
    if (Text.size() > static_cast<std::size_t>(kMaxText))
        return false;
    // Empty text passes, so an empty prefix is accepted; "_a1" passes, "1a" fails here, and "a-b"
    // fails in the loop below.
    if (!Text.empty() && !IsLetter(Text[0]) && Text[0] != '_')
        return false;
    for (char c : Text)
        if (!IsWordCharacter(c))
            return false;
    return true;
}

// Format joins the folder and the file name with nothing between them, so the folder string
// supplies any separator.
std::string DefaultFilePath() { return Format("%s%s", ProgramFolder().c_str(), kDefaultFile); }

// Every settings dialog starts afresh: in Folder, with the settings filter
// and no file name (the dialog objects are shared with the project dialog,
// whose .qpf path must not become the proposed settings file).
void PrepareSettingsDialog(TOpenDialog* Dialog, const std::string& Folder)
{
    Dialog->InitialDir = Folder;
    Dialog->Filter = kSettingsFilter;
    // Selects the first description/pattern pair of kSettingsFilter, which is also the only one.
    Dialog->FilterIndex = 1;
    Dialog->DefaultExt = "cfg";
    Dialog->FileName.clear();
}

// Card 0 stands for no card and is tested first, so BoardConnectorType is never called with it.
// AttachSlotCards attaches a spanning card chosen on both headers once, to both.
bool IsSpanningCard(uint8_t Card) { return Card != 0 && BoardConnectorType(Card) == CONNECTOR_GPIO80; }
}  // namespace

// The logo resources are registered before any bitmap is loaded by resource name; all three images
// size themselves to their bitmaps and are drawn transparent.
void ShowPageImages(TImage* VendorLogo, TImage* MakerLogo, TImage* Board, const std::string& BoardPicture)
{
    RegisterLogoPictures();
    for (TImage* image : {VendorLogo, MakerLogo, Board}) {
        image->SetAutoSize(true);
        image->SetTransparent(true);
    }
    VendorLogo->Picture()->Bitmap()->LoadFromResourceName("VENDOR_LOGO_BITMAP");
    MakerLogo->Picture()->Bitmap()->LoadFromResourceName("NORVALE_LOGO_BITMAP");
    Board->Picture()->Bitmap()->LoadFromResourceName(BoardPicture);
}

// The board word serves as both the project folder and the proposed project name; such pages save
// in their destructor and show no success box. The other settings keep TBoardPageSettings' initial
// values.
TBoardPageSettings OlderPageSettings(const std::string& BoardWord)
{
    TBoardPageSettings settings;
    settings.BoardFolder = BoardWord;
    settings.DefaultProjectName = BoardWord;
    settings.LightGrey = false;
    settings.Save = TSavePolicy::InDestructor;
    settings.SuccessBox = false;
    return settings;
}

// The public dialog pointers refer to this form's own dialog members, so they are valid for as
// long as the form exists.
TBoardPage::TBoardPage(TComponent* Owner) : TForm(Owner)
{
    OpenDialog = &m_OpenDialog;
    SaveDialog = &m_SaveDialog;
    SetBorderStyle(bsNone);
}

TBoardPage::~TBoardPage() = default;

// ------------------------------------------------------------- construction

namespace {
const TFont kPageFont{"MS Sans Serif", -16};
const TFont kTitleFont{"MS Sans Serif", -24, fsBold};
const TFont kSlotTitleFont{"MS Sans Serif", -16, fsBold};

// A clear brush leaves the board picture visible inside the frame; only the yellow outline is
// drawn, in the given width, dotted or solid.
void DrawAsFrame(TShape* Frame, int Pen, bool Dotted = false)
{
    Frame->SetBrush(TBrush{clWhite, bsClear});
    Frame->SetPen(Dotted ? TPen{clYellow, Pen, psDot} : TPen{clYellow, Pen, psSolid});
}

// Index 0 gets no number and later indexes are numbered from 2: ("Shape", "Sd", 0) gives
// "ShapeSd", index 1 gives "ShapeSd2", index 2 gives "ShapeSd3".
std::string Named(const char* Kind, const char* Key, std::size_t Index = 0)
{
    return Index == 0 ? Format("%s%s", Kind, Key) : Format("%s%s%d", Kind, Key, static_cast<int>(Index + 1));
}
}  // namespace

// Afterwards m_Flags[i] belongs to Components[i], m_Slots[i] to Slots[i] and m_Fields[i] to
// Fields[i]; the other methods look up rows by these indexes.
void TBoardPage::BuildPage(const TPageLayout& Layout, std::span<const TComponentRow> Components,
                           std::span<const TSlotRow> Slots, std::span<const TFieldRow> Fields)
{
    RegisterLogoPictures();
    SetCaption(Layout.Caption);
    SetClientWidth(Layout.ClientWidth);
    SetClientHeight(Layout.ClientHeight);
    SetFont(kPageFont);

    // Layout.Picture is dereferenced without a check, so every layout must point it at a picture.
    const TBoardPicture& picture = *Layout.Picture;
    const TPlace& panel = Layout.Panel;
    BuildComponents({
        TComponentDesc(ImageAltera, "ImageAltera", Layout.VendorLogo.Left, Layout.VendorLogo.Top,
                       Layout.VendorLogo.Width, Layout.VendorLogo.Height),
        TComponentDesc(ImageNorvale, "ImageNorvale", Layout.MakerLogo.Left, Layout.MakerLogo.Top,
                       Layout.MakerLogo.Width, Layout.MakerLogo.Height),
        TComponentDesc(Panel1, "Panel1", panel.Left, panel.Top, panel.Width, panel.Height),
        TComponentDesc(LabelBoardName, "LabelBoardName", 8, 8, panel.Width - 16, 29)
            .Parent("Panel1").Caption(Layout.BoardTitle).Font(kTitleFont),
        TComponentDesc(ImageBoard, "ImageBoard", picture.Left, picture.Top, picture.Width, picture.Height)
            .Parent("Panel1"),
    });

    // The frames lie over the picture: components first, then the slots.
    m_Flags.clear();
    for (const TComponentRow& row : Components) {
        // The check box is left null here and filled in later by the reading-order loop; each
        // frame of the row is collected so that UpdateShapes can show them while the box is
        // checked.
        TFlagBinding flag{nullptr, row.Flag, row.Default, {}, row.Module};
        for (std::size_t i = 0; i < row.Frames.size(); ++i) {
            const TPlace& f = row.Frames[i];
            TShape* frame = nullptr;
            BuildComponents({TComponentDesc(frame, Named("Shape", row.Key, i).c_str(), f.Left, f.Top, f.Width,
                                            f.Height).Parent("Panel1")});
            // Dotted frames are always drawn with a 1-pixel pen, whatever the layout's frame pen
            // is.
            DrawAsFrame(frame, row.DottedFrames ? 1 : Layout.FramePen, row.DottedFrames);
            flag.Frames.push_back(frame);
        }
        for (const TNamedFrame& named : row.NamedFrames) {
            const TPlace& f = named.Place;
            TShape* frame = nullptr;
            BuildComponents({TComponentDesc(frame, named.Name, f.Left, f.Top, f.Width, f.Height).Parent("Panel1")});
            DrawAsFrame(frame, row.DottedFrames ? 1 : Layout.FramePen, row.DottedFrames);
            flag.Frames.push_back(frame);
        }
        m_Flags.push_back(flag);
    }
    // Marks are not kept in any binding, so UpdateShapes leaves them as they were created.
    for (const TMarkRow& mark : picture.Marks) {
        const TPlace& f = mark.Place;
        TShape* outline = nullptr;
        BuildComponents({TComponentDesc(outline, mark.Name, f.Left, f.Top, f.Width, f.Height).Parent("Panel1")});
        DrawAsFrame(outline, mark.Pen, true);
    }
    std::vector<TShape*> slotFrames;
    for (const TSlotRow& row : Slots) {
        TShape* frame = nullptr;
        // A slot whose frame width is 0 gets no frame, but a null entry is still pushed so that
        // slotFrames[i] keeps matching Slots[i]; UpdateShapes skips null frames.
        if (row.Frame.Width > 0) {
            BuildComponents({TComponentDesc(frame, Named("Shape", row.Key).c_str(), row.Frame.Left, row.Frame.Top,
                                            row.Frame.Width, row.Frame.Height).Parent("Panel1")});
            DrawAsFrame(frame, Layout.FramePen);
        }
        slotFrames.push_back(frame);
    }

    // Save and Load form the first column, Generate and Exit the second, 18 pixels to the right;
    // the two rows of buttons are 48 pixels apart.
    const int buttons = Layout.ButtonsTop, left = Layout.ButtonsLeft, width = Layout.ButtonWidth;
    const TPlace& group = Layout.Group;
    // The place is kept because the Default Setting button is only created later, in Construct,
    // and only when the page's settings ask for it.
    m_DefaultSettingPlace = Layout.DefaultSetting;
    BuildComponents({
        TComponentDesc(ButtonSave, "ButtonSave", left, buttons, width, 35)
            .Caption("Save Setting").Cursor(crHandPoint).OnClick(Event(&TBoardPage::ButtonSaveClick)),
        TComponentDesc(ButtonLoad, "ButtonLoad", left, buttons + 48, width, 35)
            .Caption("Load Setting").Cursor(crHandPoint).OnClick(Event(&TBoardPage::ButtonLoadClick)),
        TComponentDesc(ButtonGen, "ButtonGen", left + width + 18, buttons, width, 35)
            .Caption("Generate").Cursor(crHandPoint).OnClick(Event(&TBoardPage::ButtonGenClick)),
        TComponentDesc(ButtonExit, "ButtonExit", left + width + 18, buttons + 48, width, 35)
            .Caption("Exit").Cursor(crHandPoint).OnClick(Event(&TBoardPage::ButtonExitClick)),
        TComponentDesc(ButtonMainBoardSelect, "ButtonMainBoardSelect", Layout.ChangeBoard.Left, Layout.ChangeBoard.Top,
                       Layout.ChangeBoard.Width, Layout.ChangeBoard.Height)
            .Caption("Change Main Board").Cursor(crHandPoint).OnClick(Event(&TBoardPage::ButtonMainBoardSelectClick)),
        TComponentDesc(GroupBox1, "GroupBox1", group.Left, group.Top, group.Width, group.Height)
            .Caption("System Configuration"),
        TComponentDesc(Label3, "Label3", 16, 32).Parent("GroupBox1").Caption("Project Name:"),
        TComponentDesc(EditProjectName, "EditProjectName", 16, 56, group.Width - 27, 28).Parent("GroupBox1"),
    });
    NameAfterLabels(EditProjectName, {Label3});

    // Check boxes in reading order, so that the tab key walks them as seen.
    std::vector<std::size_t> order(Components.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Sorts indexes by (top, left), and stable_sort keeps table order for equal positions. Boxes
    // at (40, 200), (40, 16) and (80, 16) are created second, first, third. m_Flags is still
    // indexed by the table position i, not by creation order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::pair(Components[a].BoxTop, Components[a].BoxLeft) <
               std::pair(Components[b].BoxTop, Components[b].BoxLeft);
    });
    for (std::size_t i : order) {
        const TComponentRow& row = Components[i];
        BuildComponents({TComponentDesc(m_Flags[i].Box, Named("CheckBox", row.Key).c_str(), row.BoxLeft, row.BoxTop,
                                        Layout.BoxWidth, Layout.BoxHeight)
                             .Parent("GroupBox1").Caption(row.Caption).Cursor(crHandPoint)
                             .OnClick(Event(&TBoardPage::CheckBoxClick))});
    }

    m_Slots.clear();
    for (std::size_t i = 0; i < Slots.size(); ++i) {
        const TSlotRow& row = Slots[i];
        // The slot keeps its own copy of the row, which SetSlotVoltage later changes. The list
        // assigned here is not filled yet: FillComboBoxes builds it in Construct.
        TCardSlot slot{row, nullptr, nullptr, nullptr, slotFrames[i], CardListFor(row)};
        TLabel* title = nullptr;
        TLabel* prefixLabel = nullptr;
        BuildComponents({
            TComponentDesc(title, row.TitleName, row.TitleLeft, row.TitleTop)
                .Parent(row.Parent).Caption(row.Title).Font(kSlotTitleFont),
            TComponentDesc(slot.Combo, Named("ComboBox", row.Key).c_str(), row.ComboLeft, row.ComboTop,
                           row.ComboWidth, row.ComboHeight).Parent(row.Parent).Cursor(crHandPoint)
                .OnClick(Event(&TBoardPage::ComboBoxCardChange)),
            TComponentDesc(slot.Image, row.ImageName ? row.ImageName : Named("Image", row.Key).c_str(), row.ImageLeft,
                           row.ImageTop, 80, 80).Parent(row.Parent),
            TComponentDesc(prefixLabel, row.PrefixLabelName, row.PrefixLabelLeft, row.PrefixLabelTop)
                .Parent(row.Parent).Caption("Prefix Name:"),
            TComponentDesc(slot.Prefix, row.PrefixEditName ? row.PrefixEditName : Named("EditPrefix", row.Key).c_str(),
                           row.PrefixEdit.Left, row.PrefixEdit.Top, row.PrefixEdit.Width, row.PrefixEdit.Height)
                .Parent(row.Parent)
                .OnChange(Event(&TBoardPage::EditPrefixChange)),
        });
        slot.Image->SetTransparent(true);
        // A title beside the card picture ends before it: a longer one is
        // shown up to the last letter that fits, then "…".
        const bool besideImage = row.TitleTop < row.ImageTop + 80 && row.TitleTop + title->Height() > row.ImageTop &&
                                 row.TitleLeft < row.ImageLeft;
        // For example, with TitleLeft 10, ImageLeft 200 and a title 220 wide, the title would end
        // at 230, past 198, so it is fixed at 188 pixels and stops 2 pixels short of the picture.
        if (besideImage && title->Left() + title->Width() > row.ImageLeft - 2) {
            title->SetAutoSize(false);
            title->SetWidth(row.ImageLeft - 2 - row.TitleLeft);
        }
        // A slot without a title of its own (one in a group box of its name,
        // or one under another slot's title) is read out under its name.
        NameAfterLabels(slot.Prefix, {title, prefixLabel}, row.Title && *row.Title ? "" : row.Label);
        m_Slots.push_back(slot);
    }

    m_Fields.clear();
    for (const TFieldRow& row : Fields) {
        TFieldCombo field{row, nullptr};
        if (row.LabelName) {
            TLabel* label = nullptr;
            BuildComponents({TComponentDesc(label, row.LabelName, row.LabelLeft, row.LabelTop)
                                 .Parent(row.Parent).Caption(row.Label)
                                 .Font(row.BoldLabel ? kSlotTitleFont : kPageFont)});
        }
        BuildComponents({TComponentDesc(field.Combo, Named("ComboBox", row.Key).c_str(), row.Combo.Left,
                                        row.Combo.Top, row.Combo.Width, row.Combo.Height)
                             .Parent(row.Parent).Cursor(crHandPoint).OnClick(Event(&TBoardPage::ComboBoxFieldChange))});
        for (const char* item : row.Items)
            field.Combo->Items()->Add(item);
        // kControlDropDownCount leaves the combo's own count; a positive count is used as given,
        // and 0 or less shows every item, so 5 items with 0 give a drop-down of 5.
        if (row.DropDownCount != kControlDropDownCount)
            field.Combo->SetDropDownCount(row.DropDownCount > 0 ? row.DropDownCount
                                                                : static_cast<int>(row.Items.size()));
        field.Combo->SetItemIndex(row.Default);
        if (row.RowPictureName) {
            TImage* image = nullptr;
            const TPlace& p = row.RowPicturePlace;
            BuildComponents({TComponentDesc(image, row.RowPictureName, p.Left, p.Top, p.Width, p.Height)
                                 .Parent(row.RowFrameParent)});
            image->SetTransparent(true);
            image->Picture()->Bitmap()->LoadFromResourceName(row.RowPicture);
        }
        // One lime frame per combo row; UpdateShapes shows only the frame whose index equals the
        // selected row.
        for (const TRowFrame& f : row.RowFrames) {
            TShape* frame = nullptr;
            BuildComponents({TComponentDesc(frame, Named("Shape", f.Key).c_str(), f.Place.Left, f.Place.Top,
                                            f.Place.Width, f.Place.Height).Parent(row.RowFrameParent)});
            frame->SetBrush(TBrush{clWhite, bsClear});
            frame->SetPen(TPen{clLime, 2, psSolid});
            field.RowFrames.push_back(frame);
        }
        // Slots are built before fields, so the slot named by VoltageOf can be found here. If no
        // key matches, VoltageSlot keeps its initial value; if several match, the last one wins.
        for (std::size_t i = 0; row.VoltageOf && i < m_Slots.size(); ++i)
            if (std::strcmp(m_Slots[i].Row.Key, row.VoltageOf) == 0)
                field.VoltageSlot = static_cast<int>(i);
        m_Fields.push_back(field);
    }

    // Runs after the check boxes were created, so these positions override creation order. Each
    // name must denote a control placed directly in GroupBox1, or ASSERT_ALWAYS fires.
    for (std::size_t i = 0; i < Layout.GroupTabOrder.size(); ++i) {
        auto* control = dynamic_cast<TControl*>(FindComponent(Layout.GroupTabOrder[i]));
        ASSERT_ALWAYS(control && control->Parent() == GroupBox1);
        control->SetTabOrder(static_cast<int>(i));
    }

    ShowPageImages(ImageAltera, ImageNorvale, ImageBoard, picture.Resource);
}

// Slots with equal connector type, transceiver choice, voltage and extra cards share one list, so
// two such slots are served by a single built list; the first match is returned, and otherwise a
// new list is made and owned by m_CardLists.
TCardList* TBoardPage::CardListFor(const TSlotRow& Row)
{
    for (const auto& list : m_CardLists)
        if (list->ConnectorType == Row.ListType && list->AllowTransceiver == Row.AllowTransceiver &&
            list->Voltage == Row.Voltage && std::ranges::equal(list->Extra, Row.ExtraCards))
            return list.get();
    auto list = std::make_unique<TCardList>();
    list->ConnectorType = Row.ListType;
    list->AllowTransceiver = Row.AllowTransceiver;
    list->Voltage = Row.Voltage;
    list->Extra = Row.ExtraCards;
    // The first list is the one the page's configuration keeps.
    if (m_CardLists.empty())
        ConfigCardBuffer(list->Count, list->Ids);
    m_CardLists.push_back(std::move(list));
    return m_CardLists.back().get();
}

// BuildCardList fills Ids and Count, and the row's extra cards are appended after them. A list
// already marked Built is returned as it is, so a shared list is built and extended only once per
// FillComboBoxes.
const TCardList* TBoardPage::BuiltCardList(const TSlotRow& Row)
{
    TCardList* list = CardListFor(Row);
    if (!list->Built) {
        ::BuildCardList(list->Ids, *list->Count, list->ConnectorType, list->AllowTransceiver, list->Voltage);
        for (uint8_t card : list->Extra)
            list->Ids[(*list->Count)++] = card;
    }
    list->Built = true;
    return list;
}

// Must follow BuildPage: it uses m_Slots, m_DefaultSettingPlace and the edit controls that
// BuildPage creates. The null check keeps a second call from creating a second Default Setting
// button.
void TBoardPage::Construct()
{
    if (m_Settings.DefaultSettingButton && !ButtonDefaultSetting) {
        const TPlace& place = m_DefaultSettingPlace;
        BuildComponents({TComponentDesc(ButtonDefaultSetting, "ButtonDefaultSetting", place.Left, place.Top,
                                        place.Width, place.Height)
                             .Caption("Default Setting").Cursor(crHandPoint)
                             .OnClick(Event(&TBoardPage::ButtonDefaultSettingClick))});
    }
    if (m_Settings.LightGrey)
        SetColor(kPageLightGrey);
    // The edits accept no more characters than WriteText keeps, so typed text is never cut when it
    // is stored.
    EditProjectName->SetMaxLength(kMaxText);
    for (TCardSlot& slot : m_Slots)
        slot.Prefix->SetMaxLength(kMaxText);
    // The slot lists must be built before any record is shown, because ListedRow and SlotCard read
    // them.
    FillComboBoxes();
    LastDir() = ProgramFolder();
    const std::string path = DefaultFilePath();
    // Thanks to short-circuit evaluation, LoadConfig is only tried when the page reads the default
    // file and the file exists; a missing or refused file leads to the defaults.
    if (!(m_Settings.ReadsDefaultFile && FileExists(path) && LoadConfig(path)))
        SetDefaultsOfConfig();
    PageConfigToForm();
    // LinkedGpioPair pages must have at least two slots: index 0 is used here and both 0 and 1
    // elsewhere.
    if (m_Settings.LinkedGpioPair && m_Settings.LinkPairOnShow)
        LinkGpioCombos(m_Slots[0].Combo);
    // Only this policy saves the default file when the form closes, through FormClose.
    if (m_Settings.Save == TSavePolicy::OnClose)
        OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
}

// ------------------------------------------------------------------ record

namespace {
// A one-byte field reads as 0 to 255; any other width is read as a 4-byte integer in native byte
// order. memcpy lets the offset be unaligned.
int ReadField(const uint8_t* Record, const TFieldRow& Row)
{
    if (Row.Bytes == 1)
        return Record[Row.Offset];
    int32_t value;
    std::memcpy(&value, Record + Row.Offset, sizeof value);
    return value;
}

void WriteField(uint8_t* Record, const TFieldRow& Row, int Value)
{
    if (Row.Bytes == 1) {
        // Only the low byte is kept, so an ItemIndex of -1 (no selection) is stored as 255.
        Record[Row.Offset] = static_cast<uint8_t>(Value);
    } else {
        const int32_t value = Value;
        std::memcpy(Record + Row.Offset, &value, sizeof value);
    }
}
}  // namespace

// Same layout rule as ReadField: a one-byte id or a native 4-byte integer at IdOffset.
int TBoardPage::RecordCard(const uint8_t* Record, std::size_t Slot) const
{
    const TSlotRow& row = m_Slots[Slot].Row;
    if (row.IdBytes == 1)
        return Record[row.IdOffset];
    int32_t card;
    std::memcpy(&card, Record + row.IdOffset, sizeof card);
    return card;
}

// A negative InUseFlag means the slot is always in use. Otherwise the flag byte's being nonzero
// must match InUseValue's being nonzero, so with InUseValue 0 the slot is in use only while the
// flag byte is 0.
bool TBoardPage::SlotInUse(const uint8_t* Record, std::size_t Slot) const
{
    const TSlotRow& row = m_Slots[Slot].Row;
    return row.InUseFlag < 0 || (Record[row.InUseFlag] != 0) == (row.InUseValue != 0);
}

// Reads the controls rather than a record: first a check box bound to the flag's offset, then a
// field combo at that offset (any row but 0 counts as set). If no control sits there, the slot
// counts as in use.
bool TBoardPage::SlotInUse(std::size_t Slot)
{
    const TSlotRow& row = m_Slots[Slot].Row;
    if (row.InUseFlag < 0)
        return true;
    for (const TFlagBinding& flag : m_Flags)
        if (flag.Offset == static_cast<std::size_t>(row.InUseFlag))
            return flag.Box->Checked() == (row.InUseValue != 0);
    // An option chosen by a field combo: its row is the flag.
    for (const TFieldCombo& field : m_Fields)
        if (field.Row.Offset == static_cast<std::size_t>(row.InUseFlag))
            return (field.Combo->ItemIndex() != 0) == (row.InUseValue != 0);
    return true;
}

// Zeroing first leaves every slot id at 0 (no card) and every prefix empty. Size must cover every
// offset the rows use.
void TBoardPage::DefaultRecord(uint8_t* Record, std::size_t Size)
{
    std::memset(Record, 0, Size);
    WriteText(Record + kProjectNameOffset, m_Settings.DefaultProjectName);
    for (const TFlagBinding& flag : m_Flags)
        Record[flag.Offset] = flag.Default;
    for (const TFieldCombo& field : m_Fields)
        WriteField(Record, field.Row, field.Row.Default);
}

bool TBoardPage::RecordInRange(const uint8_t* Record)
{
    for (const TFieldCombo& field : m_Fields) {
        const int value = ReadField(Record, field.Row);
        // Flag-byte fields are not range-checked, because RecordToForm maps any nonzero value to
        // row 1; every other field must name an existing combo row.
        if (!field.Row.FlagByte && (value < 0 || value >= field.Combo->Items()->Count()))
            return false;
    }
    return PageRecordInRange(Record);
}

bool TBoardPage::PageRecordInRange(const uint8_t*) { return true; }

// Linear search for the first row holding Card; -1 when the list does not offer it.
int TBoardPage::ListedRow(std::size_t Slot, int Card) const
{
    const TCardList* list = m_Slots[Slot].List;
    for (int row = 0; row < *list->Count; ++row)
        if (list->Ids[row] == Card)
            return row;
    return -1;
}

void TBoardPage::FieldChanged(TComboBox*) {}
void TBoardPage::FlagChanged(TCheckBox*) {}

void TBoardPage::ComboBoxFieldChange(TObject* Sender)
{
    // The voltage is applied before the page hook, which therefore sees the refilled slot combo;
    // the images and frames are refreshed last, so they show the final state.
    for (const TFieldCombo& field : m_Fields)
        if (field.Combo == Sender)
            ApplyFieldVoltage(field);
    FieldChanged(static_cast<TComboBox*>(Sender));
    UpdateCardImages();
    UpdateShapes();
}

void TBoardPage::ApplyFieldVoltage(const TFieldCombo& Field)
{
    const int row = Field.Combo->ItemIndex();
    // Nothing happens for a field tied to no slot, for no selection, or for a row without a
    // voltage entry. Otherwise SetSlotVoltage refills the slot's combo, which puts it back on row
    // 0.
    if (Field.VoltageSlot < 0 || row < 0 || row >= static_cast<int>(Field.Row.Voltages.size()))
        return;
    const TVoltageRow& voltage = Field.Row.Voltages[static_cast<std::size_t>(row)];
    SetSlotVoltage(static_cast<std::size_t>(Field.VoltageSlot), voltage.Voltage, voltage.IOStandard);
}

// Only bytes at the rows' offsets and the text fields are written; other bytes of Record keep
// their previous contents.
void TBoardPage::FormToRecord(uint8_t* Record)
{
    WriteText(Record + kProjectNameOffset, EditProjectName->Text());
    for (const TFlagBinding& flag : m_Flags)
        Record[flag.Offset] = flag.Box->Checked() ? 1 : 0;
    for (const TFieldCombo& field : m_Fields)
        WriteField(Record, field.Row, field.Combo->ItemIndex());
    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        const TSlotRow& row = m_Slots[i].Row;
        // A slot out of use stores card 0 and an empty prefix, unless its row keeps its card while
        // out of use.
        const bool used = SlotInUse(i) || row.KeepsCardOutOfUse;
        const int32_t card = used ? SlotCard(static_cast<int>(i)) : 0;
        if (row.IdBytes == 1)
            Record[row.IdOffset] = static_cast<uint8_t>(card);
        else
            std::memcpy(Record + row.IdOffset, &card, sizeof card);
        WriteText(Record + row.PrefixOffset, used ? m_Slots[i].Prefix->Text() : std::string());
    }
}

void TBoardPage::RecordToForm(const uint8_t* Record)
{
    EditProjectName->SetText(ReadText(Record + kProjectNameOffset));
    for (const TFlagBinding& flag : m_Flags)
        flag.Box->SetChecked(Record[flag.Offset] != 0);
    for (const TFieldCombo& field : m_Fields) {
        const int value = ReadField(Record, field.Row);
        // A flag-byte field shows row 1 for any nonzero byte, so a stored 7 selects row 1. The
        // voltage is applied before the slots below are read, because it can replace the list that
        // the card lookup searches.
        field.Combo->SetItemIndex(field.Row.FlagByte ? (value != 0 ? 1 : 0) : value);
        ApplyFieldVoltage(field);
    }
    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        // A slot the record's options take out of use keeps what it shows
        // (the records the page writes hold card 0 for it), unless it keeps
        // its card out of use too.
        const TCardSlot& slot = m_Slots[i];
        if (!SlotInUse(Record, i) && !slot.Row.KeepsCardOutOfUse)
            continue;
        // A card the list does not offer leaves the combo on its row, and
        // on some connectors the prefix edit as it was.
        const int row = ListedRow(i, RecordCard(Record, i));
        if (row >= 0)
            slot.Combo->SetItemIndex(row);
        else if (slot.Row.UnlistedCardKeepsPrefix)
            continue;
        // Row 0 gets an empty prefix, whatever the record holds at PrefixOffset.
        slot.Prefix->SetText(slot.Combo->ItemIndex() != 0 ? ReadText(Record + slot.Row.PrefixOffset) : std::string());
    }
    // Without recoupling on show, both header controls are enabled again, so that a state disabled
    // by earlier linking does not stay after a load.
    if (m_Settings.LinkedGpioPair && m_Settings.LinkPairOnShow) {
        LinkGpioCombos(m_Slots[0].Combo);
    } else if (m_Settings.LinkedGpioPair) {
        for (std::size_t i : {0, 1}) {
            m_Slots[i].Combo->SetEnabled(true);
            m_Slots[i].Prefix->SetEnabled(true);
        }
    }
    UpdateCardImages();
    UpdateShapes();
}

// Combo row i corresponds to Ids[i], because FillSlotCombo adds names in list order; no selection
// or a row beyond the list gives 0.
uint8_t TBoardPage::SlotCard(int Slot)
{
    const TCardSlot& slot = m_Slots[static_cast<std::size_t>(Slot)];
    const int row = slot.Combo->ItemIndex();
    return row >= 0 && row < *slot.List->Count ? slot.List->Ids[row] : 0;
}

// Works from the record, not the controls. Slots out of use, and ids outside 1 to 255, count as
// card 0, which is never attached.
void TBoardPage::AttachSlotCards(TMainBoard* pBoard, const uint8_t* Record)
{
    auto card = [&](std::size_t i) {
        const int id = SlotInUse(Record, i) ? RecordCard(Record, i) : 0;
        return static_cast<uint8_t>(id > 0 && id < 256 ? id : 0);
    };
    auto prefix = [&](std::size_t i) {
        const TSlotRow& row = m_Slots[i].Row;
        const char* text = reinterpret_cast<const char*>(Record + row.PrefixOffset);
        const uint8_t* defaults = row.DefaultPrefixCards;
        // An empty prefix is replaced by the row's default prefix only for the two cards listed in
        // DefaultPrefixCards, so that pointer must cover two bytes.
        if (!*text && card(i) != 0 && std::find(defaults, defaults + 2, card(i)) != defaults + 2)
            return row.DefaultPrefix;
        return text;
    };
    std::size_t first = 0;
    if (m_Settings.LinkedGpioPair) {
        const uint8_t c0 = card(0), c1 = card(1);
        // The same spanning card on both headers is attached once to MASTER_GPIO_0_1 with slot 0's
        // prefix. Two default cards with empty prefixes on a NameDefaultPair page are attached one
        // by one under their header names. In both cases first = 2 keeps the loop below from
        // attaching slots 0 and 1 again.
        if (c0 == c1 && IsSpanningCard(c0)) {
            TConfigSteps::AttachGpioBoard(pBoard, c0, MASTER_GPIO_0_1, nullptr, prefix(0));
            first = 2;
        } else if (m_Settings.NameDefaultPair && c0 == DAUGHTER_GPIO_DEFAULT && c1 == DAUGHTER_GPIO_DEFAULT &&
                   !*prefix(0) && !*prefix(1)) {
            for (std::size_t i : {0, 1})
                TConfigSteps::AttachGpioBoard(pBoard, card(i), m_Slots[i].Row.MasterId, m_Slots[i].Row.HeaderName,
                                              nullptr);
            first = 2;
        }
    }
    for (std::size_t i = first; i < m_Slots.size(); ++i) {
        const TSlotRow& row = m_Slots[i].Row;
        if (card(i) == 0)
            continue;
        switch (row.Kind) {
        case TSlotKind::Gpio: TConfigSteps::AttachGpioBoard(pBoard, card(i), row.MasterId, nullptr, prefix(i)); break;
        case TSlotKind::Hsmc: {
            // A slot whose cards follow a voltage row builds them with that row's standard.
            const TVoltageRow* voltage = RecordVoltage(Record, i);
            TConfigSteps::AttachHsmcBoard(pBoard, card(i), row.MasterId, row.Port,
                                          voltage ? voltage->IOStandard : row.IOStandard, prefix(i));
            break;
        }
        case TSlotKind::Kobrenn: TConfigSteps::AttachKobrennBoard(pBoard, card(i), row.MasterId, prefix(i)); break;
        case TSlotKind::Fmc: TConfigSteps::AttachFmcBoard(pBoard, card(i), row.MasterId, prefix(i)); break;
        }
    }
    // Flags are read from the record; a module is attached only while its flag byte is nonzero,
    // and TModuleKind::None adds nothing.
    for (const TFlagBinding& flag : m_Flags) {
        const TMemoryModule& m = flag.Module;
        if (!Record[flag.Offset])
            continue;
        switch (m.Kind) {
        case TModuleKind::None: break;
        case TModuleKind::Ddr2:
            TConfigSteps::AttachDdr2Sodimm(pBoard, m.MasterId, m.Prefix, m.Differential, m.IOStandard, m.IOStandard2);
            break;
        case TModuleKind::Ddr3:
            TConfigSteps::AttachDdr3Sodimm(pBoard, m.MasterId, m.Prefix, m.Differential, m.IOStandard, m.IOStandard2);
            break;
        case TModuleKind::Ddr3LowerCase:
            TConfigSteps::AttachDdr3SodimmLowerCase(pBoard, m.MasterId, m.Prefix, m.Differential, m.IOStandard,
                                                    m.IOStandard2);
            break;
        }
    }
}

// -------------------------------------------------------------- refreshes

void TBoardPage::FillComboBoxes()
{
    // Each list is built afresh, once.
    for (auto& list : m_CardLists)
        list->Built = false;
    // With Built reset on every list, the first slot of each shared list rebuilds it and the later
    // slots reuse it.
    for (TCardSlot& slot : m_Slots) {
        slot.List = BuiltCardList(slot.Row);
        FillSlotCombo(slot);
    }
}

// Rows are added in list order so that the combo row index is the list index; the combo is left on
// row 0, with a drop-down as long as the list.
void TBoardPage::FillSlotCombo(TCardSlot& Slot)
{
    const TCardList* list = Slot.List;
    Slot.Combo->Items()->Clear();
    for (int row = 0; row < *list->Count; ++row)
        Slot.Combo->Items()->Add(BoardName(list->Ids[row]));
    Slot.Combo->SetItemIndex(0);
    Slot.Combo->SetDropDownCount(*list->Count);
}

void TBoardPage::SetSlotVoltage(std::size_t Slot, uint8_t Voltage, uint8_t IOStandard)
{
    TCardSlot& slot = m_Slots[Slot];
    // Changing the slot's own copy of the row lets CardListFor find or create the list matching
    // the new voltage. Refilling loses the previous selection.
    slot.Row.Voltage = Voltage;
    slot.Row.IOStandard = IOStandard;
    slot.List = BuiltCardList(slot.Row);
    FillSlotCombo(slot);
}

const TFieldCombo* TBoardPage::VoltageFieldOf(std::size_t Slot) const
{
    for (const TFieldCombo& field : m_Fields)
        if (field.VoltageSlot == static_cast<int>(Slot))
            return &field;
    return nullptr;
}

// Reads the voltage choice from a record, so AttachSlotCards uses what the record says rather than
// what the combo shows; null without a field or for an out-of-range row.
const TVoltageRow* TBoardPage::RecordVoltage(const uint8_t* Record, std::size_t Slot) const
{
    const TFieldCombo* field = VoltageFieldOf(Slot);
    if (!field)
        return nullptr;
    const int row = ReadField(Record, field->Row);
    const std::vector<TVoltageRow>& voltages = field->Row.Voltages;
    return row >= 0 && row < static_cast<int>(voltages.size()) ? &voltages[static_cast<std::size_t>(row)] : nullptr;
}

void TBoardPage::UpdateShapes()
{
    for (const TFlagBinding& flag : m_Flags)
        for (TShape* frame : flag.Frames)
            frame->SetVisible(flag.Box->Checked());
    for (std::size_t i = 0; i < m_Slots.size(); ++i)
        if (m_Slots[i].Frame)
            m_Slots[i].Frame->SetVisible(m_Slots[i].Combo->ItemIndex() != 0 && SlotInUse(i));
    for (const TFieldCombo& field : m_Fields)
        for (std::size_t row = 0; row < field.RowFrames.size(); ++row)
            field.RowFrames[row]->SetVisible(static_cast<int>(row) == field.Combo->ItemIndex());
    UpdatePageShapes();
}

void TBoardPage::UpdateCardImages()
{
    // Without a main form there is nowhere to fetch card pictures from, so the images are left
    // alone. Slots out of use show card 0.
    if (!FormMain)
        return;
    for (std::size_t i = 0; i < m_Slots.size(); ++i)
        if (m_Slots[i].Image)
            FormMain->ShowDaughterImage(m_Slots[i].Image, SlotInUse(i) ? SlotCard(static_cast<int>(i)) : 0);
}

void TBoardPage::LinkGpioCombos(TObject* Sender)
{
    // Only the pair's own combos couple them, and only while the pair is in use.
    if (!m_Settings.LinkedGpioPair || (Sender != m_Slots[0].Combo && Sender != m_Slots[1].Combo) || !SlotInUse(0))
        return;
    // a is the header whose combo changed and b the other one; LinkHeaderPair decides from whether
    // each currently holds a spanning card.
    const std::size_t a = Sender == m_Slots[0].Combo ? 0 : 1;
    const std::size_t b = 1 - a;
    LinkHeaderPair({m_Slots[a].Combo, m_Slots[a].Prefix}, IsSpanningCard(SlotCard(static_cast<int>(a))),
                   {m_Slots[b].Combo, m_Slots[b].Prefix}, IsSpanningCard(SlotCard(static_cast<int>(b))));
}

// Choosing a spanning card on one header copies the card and prefix to the other and disables it.
// Choosing any other card re-enables the other header, and clears it to row 0 with an empty prefix
// if it still showed a spanning card.
void LinkHeaderPair(const THeaderControls& Changed, bool ChangedSpans, const THeaderControls& Other, bool OtherSpans)
{
    if (ChangedSpans) {
        Other.Combo->SetItemIndex(Changed.Combo->ItemIndex());
        Other.Prefix->SetText(Changed.Prefix->Text());
        Other.Combo->SetEnabled(false);
        Other.Prefix->SetEnabled(false);
        return;
    }
    Other.Combo->SetEnabled(true);
    Other.Prefix->SetEnabled(true);
    if (OtherSpans) {
        Other.Combo->SetItemIndex(0);
        Other.Prefix->SetText("");
    }
}

void FollowHeaderPrefix(const THeaderControls& Changed, bool ChangedSpans, const THeaderControls& Other)
{
    // The prefix is copied only while the other header is disabled, that is, while it mirrors a
    // spanning card.
    if (ChangedSpans && !Other.Prefix->Enabled())
        Other.Prefix->SetText(Changed.Prefix->Text());
}

// True only when both headers hold the default GPIO card with empty prefixes, the case in which
// AttachSlotCards names them after their headers.
bool TBoardPage::IsDefaultGpioPair()
{
    return m_Settings.LinkedGpioPair && SlotCard(0) == DAUGHTER_GPIO_DEFAULT &&
           SlotCard(1) == DAUGHTER_GPIO_DEFAULT && m_Slots[0].Prefix->Text().empty() &&
           m_Slots[1].Prefix->Text().empty();
}

// -------------------------------------------------------------- checking

bool TBoardPage::ValidateInput(bool ForGenerate)
{
    std::string message;
    // Prefixes are checked only once the project name passes, and message keeps the first failure
    // found.
    if (CheckProjectName(EditProjectName->Text(), message)) {
        for (std::size_t i = 0; i < m_Slots.size(); ++i)
            if (SlotInUse(i) && !CheckPrefixText(m_Slots[i].Row.Label, m_Slots[i].Prefix->Text(), message))
                break;
    }
    // Two connectors of one kind in use with the same card need different
    // prefixes. The first clash is told; on the pages that say so also in
    // place of the project name's message.
    std::string clash;
    // A default pair skips the GPIO clash check, since AttachSlotCards names those two headers
    // after themselves instead of by prefix.
    const bool defaultPair = m_Settings.NameDefaultPair && IsDefaultGpioPair();
    for (TPrefixCheck kind : {TPrefixCheck::Gpio, TPrefixCheck::Hsmc, TPrefixCheck::Kobrenn}) {
        if ((!message.empty() && !m_Settings.PrefixClashOverName) || !clash.empty() ||
            (kind == TPrefixCheck::Gpio && defaultPair))
            continue;
        std::vector<uint8_t> ids;
        std::vector<std::array<char, kTextField>> prefixes;
        std::vector<const char*> labels;
        for (std::size_t i = 0; i < m_Slots.size(); ++i) {
            if (m_Slots[i].Row.Check != kind || !SlotInUse(i))
                continue;
            ids.push_back(SlotCard(static_cast<int>(i)));
            // Each prefix goes into a zero-filled 128-byte array, so two equal texts give equal
            // arrays and the whole arrays can be compared below.
            std::array<char, kTextField> text{};
            WriteText(reinterpret_cast<uint8_t*>(text.data()), m_Slots[i].Prefix->Text());
            prefixes.push_back(text);
            labels.push_back(m_Slots[i].Row.Label);
        }
        // The vector of arrays is handed on as a pointer to char[128] rows, the form the GPIO and
        // HSMC check functions take.
        const auto* texts = reinterpret_cast<const char(*)[kTextField]>(prefixes.data());
        const int count = static_cast<int>(ids.size());
        if (kind == TPrefixCheck::Gpio)
            CheckGpioPrefixName(count, ids.data(), texts, clash);
        else if (kind == TPrefixCheck::Hsmc)
            CheckHsmcPrefixName(count, ids.data(), texts, clash);
        // For Kobrenn slots every pair is compared: slots with card 5 and prefix "A" on both
        // clash, while two slots with card 0 never do.
        for (std::size_t a = 0; kind == TPrefixCheck::Kobrenn && a < ids.size() && clash.empty(); ++a)
            for (std::size_t b = a + 1; b < ids.size() && clash.empty(); ++b)
                if (ids[a] != 0 && ids[a] == ids[b] && prefixes[a] == prefixes[b])
                    clash = Format("%s and %s cannot have the same prefix name when both connect to the same type "
                                   "of daughter boards.",
                                   labels[a], labels[b]);
    }
    if (!clash.empty())
        message = clash;
    // A card without a pin map cannot be attached: refused before anything
    // is built or written.
    for (std::size_t i = 0; i < m_Slots.size() && message.empty() && ForGenerate; ++i) {
        const uint8_t card = SlotInUse(i) ? SlotCard(static_cast<int>(i)) : 0;
        if (!CardHasPinMap(card))
            message = Format("The card \"%s\" on %s has no pin map, so no project can be generated with it.",
                             BoardName(card).c_str(), m_Slots[i].Row.Label);
    }
    // The page's own checks run last, only when everything else passed, and a single error box
    // shows whichever message was set.
    if (message.empty())
        PageChecks(ForGenerate, message);
    if (message.empty())
        return true;
    MessageDlg(message, mtError, mbOK);
    return false;
}

bool TBoardPage::CheckPrefixText(const char* Label, const std::string& Text, std::string& Message)
{
    if (IsPrefix(Text))
        return true;
    Message = Format("%s prefix name must start with a letter or underscore and contain only letters, digits and "
                     "underscores.",
                     Label);
    return false;
}

// The base page adds no checks, asks no confirmation, has no warnings and shows no notice after
// generating.
bool TBoardPage::PageChecks(bool, std::string&) { return true; }
bool TBoardPage::ConfirmBeforeGenerate() { return true; }
std::string TBoardPage::GenerateWarnings() { return std::string(); }
void TBoardPage::AfterGenerateNotice() {}

void TBoardPage::ShowVoltageWarning(const std::string& Text)
{
    MessageDlg(Text + "\n\nWanring:\nThe hardware could be damaged permanently without proper setting of voltage "
                      "level.",
               mtWarning, mbOK);
}
void TBoardPage::UpdatePageShapes() {}

// --------------------------------------------------------------- handlers

void TBoardPage::SaveDefaultFile()
{
    // The controls are copied into the page's configuration first, so the file holds what the form
    // shows.
    FormToPageConfig();
    SaveConfig(DefaultFilePath());
}

void TBoardPage::FormClose(TObject*, TCloseAction&) { SaveDefaultFile(); }

void TBoardPage::ButtonSaveClick(TObject*)
{
    // Validated without the Generate-only pin-map check; the configuration is taken from the form
    // before the dialog opens.
    if (!ValidateInput(false))
        return;
    FormToPageConfig();
    PrepareSettingsDialog(SaveDialog, LastDir());
    if (!SaveDialog->Execute())
        return;
    // LastDir follows the chosen file's folder only when the dialog was confirmed.
    LastDir() = ExtractFilePath(SaveDialog->FileName);
    SaveConfig(SaveDialog->FileName);
}

void TBoardPage::ButtonLoadClick(TObject*)
{
    PrepareSettingsDialog(OpenDialog, LastDir());
    const bool chosen = OpenDialog->Execute();
    bool ok = false;
    if (chosen) {
        // LastDir moves to the chosen folder even if the file is then refused.
        LastDir() = ExtractFilePath(OpenDialog->FileName);
        ok = LoadConfig(OpenDialog->FileName);
    }
    // A refused file (missing, unreadable, another size or board, a field
    // out of range, a Size field not the record's where the page keeps it)
    // is told on every page; the record and the controls stay as they were.
    if (ok)
        PageConfigToForm();
    else if (chosen || m_Settings.LoadFailureBox)
        MessageDlg("Failed to load setting", mtError, mbOK);
}

void TBoardPage::ButtonDefaultSettingClick(TObject*)
{
    SetDefaultsOfConfig();
    PageConfigToForm();
}

void TBoardPage::ButtonExitClick(TObject*)
{
    // Closes the page first, then the main form if there is one.
    Close();
    if (FormMain)
        FormMain->Close();
}

void TBoardPage::ButtonMainBoardSelectClick(TObject*)
{
    // PostMessage queues the message, so the main form handles it after this click handler has
    // returned.
    if (m_Settings.ChangeBoardPosts && FormMain)
        PostMessage(FormMain->Handle(), WM_USER + 1, 0, 0);
}

void TBoardPage::CheckBoxClick(TObject* Sender)
{
    // dynamic_cast gives null if Sender is not a check box, and the hook receives that null.
    FlagChanged(dynamic_cast<TCheckBox*>(Sender));
    UpdateShapes();
}

void TBoardPage::ComboBoxCardChange(TObject* Sender)
{
    // Linking runs first, so the images and frames show both headers after any mirrored change.
    LinkGpioCombos(Sender);
    UpdateCardImages();
    UpdateShapes();
}

void TBoardPage::EditPrefixChange(TObject* Sender)
{
    // Only a linked header pair mirrors prefixes; on other pages a prefix edit changes nothing
    // else.
    if (!m_Settings.LinkedGpioPair)
        return;
    for (std::size_t a : {0, 1}) {
        if (Sender == m_Slots[a].Prefix)
            FollowHeaderPrefix({m_Slots[a].Combo, m_Slots[a].Prefix}, IsSpanningCard(SlotCard(static_cast<int>(a))),
                               {m_Slots[1 - a].Combo, m_Slots[1 - a].Prefix});
    }
}

void TBoardPage::ButtonGenClick(TObject*)
{
    if (!ValidateInput(true))
        return;
    if (!BatchLoops().empty()) {
        // Only the left Ctrl key counts; either of two readings will do.
        const bool first = GetKeyState(VK_LCONTROL) < 0;
        const bool second = GetKeyState(VK_LCONTROL) < 0;
        if (first || second) {
            BatchGenerate();
            return;
        }
    }
    // The board the controls describe, built once: pin names that clash or
    // are too long are found on it before the dialog creates any folder, and
    // its project is written.
    const std::unique_ptr<TMainBoard> pBoard = BuildGenerateBoard();
    TPinwright Writer;
    if (!Writer.CheckPinNames(pBoard.get()))
        return;
    if (!ConfirmBeforeGenerate())
        return;
    TCreatedFolders created;  // those no project filled are removed again
    const std::string path =
        TConfigSteps::SelectProjectFile(SaveDialog, m_Settings.BoardFolder, EditProjectName->Text(), &created);
    if (path.empty())
        return;
    // The names written into the files come from the chosen file.
    std::string message;
    // The name comes from the chosen file without folder and extension: "C:/work/Demo.qpf" is
    // checked as "Demo".
    if (!CheckProjectName(ChangeFileExt(ExtractFileName(path), ""), message)) {
        created.RemoveEmpty();
        MessageDlg(message, mtError, mbOK);
        return;
    }
    // Shared pins are collected afresh for this project and only after a successful write, so a
    // failed project adds no warning.
    m_SharedPins.clear();
    KeepGenerateRecord();
    const bool ok = WriteProject(Writer, pBoard.get(), path);
    if (ok)
        NoteSharedPins(*pBoard);
    // Empty folders are removed on both paths, before any error box is shown.
    created.RemoveEmpty();
    if (!ok) {
        MessageDlg(Format("Failed to generate Quartus project: %s.", ExtractFileName(path).c_str()), mtError, mbOK);
        return;
    }
    // The built board stays until the end of this handler, for the checks
    // of what was generated.
    const std::string warnings = m_Settings.WarningsBox ? GenerateWarnings() : std::string();
    if (!warnings.empty())
        MessageDlg(warnings, mtInformation, mbOK);
    ShowSharedPinsWarning();
    if (m_Settings.SuccessBox)
        MessageDlg(Format("Generate Quartus Project successfully.\r\nThe project is located in the folder:\r\n%s",
                          ExtractFilePath(path).c_str()),
                   mtInformation, mbOK);
    AfterGenerateNotice();
}

bool TBoardPage::WriteProject(TPinwright& Writer, TMainBoard* pBoard, const std::string& FileName)
{
    return Writer.WriteChecked(pBoard, FileName);
}

// Builds from the current controls, as ButtonGenClick does, but without dialogs; shared pins found
// are added to those of earlier batch projects.
bool TBoardPage::BuildAndGenerate(const std::string& FileName)
{
    const std::unique_ptr<TMainBoard> pBoard = BuildGenerateBoard();
    KeepGenerateRecord();
    TPinwright Writer;
    if (!Writer.CheckPinNames(pBoard.get()) || !WriteProject(Writer, pBoard.get(), FileName))
        return false;
    NoteSharedPins(*pBoard);
    return true;
}

void TBoardPage::BatchGenerate()
{
    // The beep signals that batch mode was chosen; one dialog then picks the base folder for all
    // the projects.
    MessageBeep(MB_OK_BEEP);
    TCreatedFolders created;  // those no project filled are removed at the end
    const std::string path =
        TConfigSteps::SelectProjectFile(SaveDialog, m_Settings.BoardFolder, EditProjectName->Text(), &created);
    if (path.empty())
        return;
    const std::string base = ExtractFilePath(path);
    m_SharedPins.clear();

    struct Kept {
        int row;
        std::string prefix;
    };
    std::vector<Kept> kept;
    // Each slot's row and prefix, and the project name, are kept here and restored after the
    // loops, so the form looks as it did before the batch.
    for (const TCardSlot& slot : m_Slots)
        kept.push_back({slot.Combo->ItemIndex(), slot.Prefix->Text()});
    const std::string projectName = EditProjectName->Text();

    bool ok = true;
    for (const TBatchLoop& loop : BatchLoops()) {
        const TCardSlot& walked = m_Slots[loop.Slot];
        // The && ok condition stops this loop at the first failed project, and every later loop
        // then makes no project either.
        for (int row = loop.FirstRow; row < walked.Combo->Items()->Count() && ok; ++row) {
            // Bounded by the combo's item count, which FillSlotCombo made equal to the list's
            // count.
            const uint8_t card = walked.List->Ids[row];
            if (!loop.HeaderPair) {
                walked.Combo->SetItemIndex(row);
            } else {
                for (const TCardSlot& slot : m_Slots) {
                    // A header-pair loop puts every slot on the same row; a spanning card clears
                    // the prefixes that the rows give, because it covers both headers.
                    slot.Combo->SetItemIndex(row);
                    if (slot.Row.BatchPrefix)  // null: the prefix the user typed stays
                        slot.Prefix->SetText(IsSpanningCard(card) ? std::string() : std::string(slot.Row.BatchPrefix));
                }
            }
            // loop.Name is used as a format with one %s: "DE_%s" with short name "XYZ" gives a
            // project in Base + "DE_XYZ" named DE_XYZ.qpf.
            ok = GenerateBatchProject(base, Format(loop.Name.c_str(), BoardShortName(card).c_str()), created);
        }
        // Resetting the walked slot to row 0 keeps its last card out of the next loop's projects.
        if (!loop.HeaderPair)
            walked.Combo->SetItemIndex(0);
    }

    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        m_Slots[i].Combo->SetItemIndex(kept[i].row);
        m_Slots[i].Prefix->SetText(kept[i].prefix);
    }
    EditProjectName->SetText(projectName);
    // One warning box covers every project in the batch, since NoteSharedPins collected their
    // sentences without repeats.
    ShowSharedPinsWarning();
}

bool TBoardPage::GenerateBatchProject(const std::string& Base, const std::string& Name, TCreatedFolders& Created)
{
    // The edit holds the batch name while the board is built; BatchGenerate restores the user's
    // name afterwards.
    EditProjectName->SetText(Name);
    const std::string folder = Format("%s%s", Base.c_str(), Name.c_str());
    Created.Create(folder);
    const std::string file = Format("%s/%s.qpf", folder.c_str(), Name.c_str());
    if (BuildAndGenerate(file))
        return true;
    // Each failed project is reported before the batch ends.
    MessageDlg(Format("Failed to generate Quartus project: %s.", ExtractFileName(file).c_str()), mtError, mbOK);
    return false;
}

void TBoardPage::NoteSharedPins(const TMainBoard& Board)
{
    // Sentences already noted are skipped, so a pin shared in several batch projects is told once,
    // in the order first met.
    for (const TSharedPin& pin : FindSharedPins(Board)) {
        std::string sentence = SharedPinSentence(pin);
        if (std::find(m_SharedPins.begin(), m_SharedPins.end(), sentence) == m_SharedPins.end())
            m_SharedPins.push_back(std::move(sentence));
    }
}

void TBoardPage::ShowSharedPinsWarning()
{
    if (!m_SharedPins.empty())
        MessageDlg(SharedPinsWarning(m_SharedPins), mtWarning, mbOK);
}

std::vector<TBatchLoop> TBoardPage::BatchLoops() const
{
    std::vector<TBatchLoop> loops;
    // A non-empty BatchName puts first a header-pair loop on slot 0 that starts at row 1, skipping
    // row 0; the page's own loops follow in their order.
    if (!m_Settings.BatchName.empty())
        loops.push_back({.Slot = 0, .Name = m_Settings.BatchName, .FirstRow = 1, .HeaderPair = true});
    loops.insert(loops.end(), m_Settings.BatchLoops.begin(), m_Settings.BatchLoops.end());
    return loops;
}
