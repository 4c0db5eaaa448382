#include "generator/core/Ui_BoardPage.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <set>
#include <utility>

#include "generator/core/DaughterBoard.h"
#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/LogoPictures.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Format.h"
#include "platform/base/Paths.h"
#include "platform/base/System.h"

namespace {
constexpr std::size_t kProjectNameOffset = 8;
constexpr std::size_t kTextField = 128;
constexpr int kMaxText = 127;
const char* const kDefaultFile = "default.cfg";
const char* const kSettingsFilter = "Board Configuration Files (*.cfg)|*.CFG";

std::string ReadText(const uint8_t* Field)
{
    const char* text = reinterpret_cast<const char*>(Field);
    return std::string(text, strnlen(text, kTextField));
}

// Writes Text NUL-terminated and clears the rest of the field, so that no
// earlier text stays behind its end.
void WriteText(uint8_t* Field, const std::string& Text)
{
    std::memset(Field, 0, kTextField);
    std::memcpy(Field, Text.data(), std::min<std::size_t>(Text.size(), kMaxText));
}

// ASCII only, whatever the user's locale counts as a letter: the names end up
// in Verilog identifiers and folder names.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsWordCharacter(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

// A prefix goes in front of identifiers: word characters only (or nothing).
bool IsPrefix(const std::string& Text)
{
    if (Text.size() > static_cast<std::size_t>(kMaxText))
        return false;
    for (char c : Text)
        if (!IsWordCharacter(c))
            return false;
    return true;
}

std::string DefaultFilePath() { return Format("%s%s", ProgramFolder().c_str(), kDefaultFile); }

// Every settings dialog starts afresh: in Folder, with the settings filter
// and no file name (the dialog objects are shared with the project dialog,
// whose .qpf path must not become the proposed settings file).
void PrepareSettingsDialog(TOpenDialog* Dialog, const std::string& Folder)
{
    Dialog->InitialDir = Folder;
    Dialog->Filter = kSettingsFilter;
    Dialog->FilterIndex = 1;
    Dialog->DefaultExt = "cfg";
    Dialog->FileName.clear();
}

bool IsSpanningCard(uint8_t Card) { return Card != 0 && BoardConnectorType(Card) == CONNECTOR_GPIO80; }
}  // namespace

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

void DrawAsFrame(TShape* Frame)
{
    Frame->SetBrush(TBrush{clWhite, bsClear});
    Frame->SetPen(TPen{clYellow, 3, psSolid});
}

std::string Named(const char* Kind, const char* Key, std::size_t Index = 0)
{
    return Index == 0 ? Format("%s%s", Kind, Key) : Format("%s%s%d", Kind, Key, static_cast<int>(Index + 1));
}
}  // namespace

void TBoardPage::BuildPage(const TPageLayout& Layout, std::span<const TComponentRow> Components,
                           std::span<const TSlotRow> Slots, std::span<const TFieldRow> Fields)
{
    RegisterLogoPictures();
    SetCaption(Layout.Caption);
    SetClientWidth(Layout.ClientWidth);
    SetClientHeight(Layout.ClientHeight);
    SetFont(kPageFont);

    const TBoardPicture& picture = *Layout.Picture;
    const TPlace& panel = Layout.Panel;
    BuildComponents({
        TComponentDesc(ImageAltera, "ImageAltera", 10, 7, 103, 50),
        TComponentDesc(ImageNorvale, "ImageNorvale", 120, 11, 93, 46),
        TComponentDesc(Panel1, "Panel1", panel.Left, panel.Top, panel.Width, panel.Height),
        TComponentDesc(LabelBoardName, "LabelBoardName", 8, 8, panel.Width - 16, 29)
            .Parent("Panel1").Caption(Layout.BoardTitle).Font(kTitleFont),
        TComponentDesc(ImageBoard, "ImageBoard", picture.Left, picture.Top, picture.Width, picture.Height)
            .Parent("Panel1"),
    });

    // The frames lie over the picture: components first, then the slots.
    m_Flags.clear();
    for (const TComponentRow& row : Components) {
        TFlagBinding flag{nullptr, row.Flag, row.Default, {}};
        for (std::size_t i = 0; i < row.Frames.size(); ++i) {
            const TPlace& f = row.Frames[i];
            TShape* frame = nullptr;
            BuildComponents({TComponentDesc(frame, Named("Shape", row.Key, i).c_str(), f.Left, f.Top, f.Width,
                                            f.Height).Parent("Panel1")});
            DrawAsFrame(frame);
            flag.Frames.push_back(frame);
        }
        m_Flags.push_back(flag);
    }
    std::vector<TShape*> slotFrames;
    for (const TSlotRow& row : Slots) {
        TShape* frame = nullptr;
        if (row.Frame.Width > 0) {
            BuildComponents({TComponentDesc(frame, Named("Shape", row.Key).c_str(), row.Frame.Left, row.Frame.Top,
                                            row.Frame.Width, row.Frame.Height).Parent("Panel1")});
            DrawAsFrame(frame);
        }
        slotFrames.push_back(frame);
    }

    const int buttons = Layout.ButtonsTop;
    const TPlace& group = Layout.Group;
    BuildComponents({
        TComponentDesc(ButtonSave, "ButtonSave", 16, buttons, 190, 35)
            .Caption("Save Setting").Cursor(crHandPoint).OnClick(Event(&TBoardPage::ButtonSaveClick)),
        TComponentDesc(ButtonLoad, "ButtonLoad", 16, buttons + 48, 190, 35)
            .Caption("Load Setting").Cursor(crHandPoint).OnClick(Event(&TBoardPage::ButtonLoadClick)),
        TComponentDesc(ButtonGen, "ButtonGen", 224, buttons, 190, 35)
            .Caption("Generate").Cursor(crHandPoint).OnClick(Event(&TBoardPage::ButtonGenClick)),
        TComponentDesc(ButtonExit, "ButtonExit", 224, buttons + 48, 190, 35)
            .Caption("Exit").Cursor(crHandPoint).OnClick(Event(&TBoardPage::ButtonExitClick)),
        TComponentDesc(ButtonMainBoardSelect, "ButtonMainBoardSelect", 224, 22, 185, 35)
            .Caption("Change Main Board").Cursor(crHandPoint).OnClick(Event(&TBoardPage::ButtonMainBoardSelectClick)),
        TComponentDesc(GroupBox1, "GroupBox1", group.Left, group.Top, group.Width, group.Height)
            .Caption("System Configuration"),
        TComponentDesc(Label3, "Label3", 16, 32).Parent("GroupBox1").Caption("Project Name:"),
        TComponentDesc(EditProjectName, "EditProjectName", 16, 56, group.Width - 27, 28).Parent("GroupBox1"),
    });

    // Check boxes in reading order, so that the tab key walks them as seen.
    std::vector<std::size_t> order(Components.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::pair(Components[a].BoxTop, Components[a].BoxLeft) <
               std::pair(Components[b].BoxTop, Components[b].BoxLeft);
    });
    for (std::size_t i : order) {
        const TComponentRow& row = Components[i];
        BuildComponents({TComponentDesc(m_Flags[i].Box, Named("CheckBox", row.Key).c_str(), row.BoxLeft, row.BoxTop,
                                        160, 17)
                             .Parent("GroupBox1").Caption(row.Caption).Cursor(crHandPoint)
                             .OnClick(Event(&TBoardPage::CheckBoxClick))});
    }

    m_Slots.clear();
    for (std::size_t i = 0; i < Slots.size(); ++i) {
        const TSlotRow& row = Slots[i];
        TCardSlot slot{row, nullptr, nullptr, nullptr, slotFrames[i], CardListFor(row)};
        TLabel* title = nullptr;
        TLabel* prefixLabel = nullptr;
        BuildComponents({
            TComponentDesc(title, row.TitleName, row.TitleLeft, row.TitleTop)
                .Parent("GroupBox1").Caption(row.Title).Font(kSlotTitleFont),
            TComponentDesc(slot.Combo, Named("ComboBox", row.Key).c_str(), row.ComboLeft, row.ComboTop,
                           row.ComboWidth).Parent("GroupBox1").Cursor(crHandPoint)
                .OnClick(Event(&TBoardPage::ComboBoxCardChange)),
            TComponentDesc(slot.Image, Named("Image", row.Key).c_str(), row.ImageLeft, row.ImageTop, 80, 80)
                .Parent("GroupBox1"),
            TComponentDesc(prefixLabel, row.PrefixLabelName, row.PrefixLabelLeft, row.PrefixLabelTop)
                .Parent("GroupBox1").Caption("Prefix Name:"),
            TComponentDesc(slot.Prefix, Named("EditPrefix", row.Key).c_str(), row.PrefixEdit.Left, row.PrefixEdit.Top,
                           row.PrefixEdit.Width, row.PrefixEdit.Height).Parent("GroupBox1")
                .OnChange(Event(&TBoardPage::EditPrefixChange)),
        });
        slot.Image->SetTransparent(true);
        m_Slots.push_back(slot);
    }

    m_Fields.clear();
    for (const TFieldRow& row : Fields) {
        TFieldCombo field{row, nullptr};
        if (row.LabelName) {
            TLabel* label = nullptr;
            BuildComponents({TComponentDesc(label, row.LabelName, row.LabelLeft, row.LabelTop)
                                 .Parent(row.Parent).Caption(row.Label)});
        }
        BuildComponents({TComponentDesc(field.Combo, Named("ComboBox", row.Key).c_str(), row.Combo.Left,
                                        row.Combo.Top, row.Combo.Width, row.Combo.Height)
                             .Parent(row.Parent).Cursor(crHandPoint).OnClick(Event(&TBoardPage::ComboBoxFieldChange))});
        for (const char* item : row.Items)
            field.Combo->Items()->Add(item);
        field.Combo->SetDropDownCount(static_cast<int>(row.Items.size()));
        field.Combo->SetItemIndex(row.Default);
        m_Fields.push_back(field);
    }

    for (TImage* image : {ImageAltera, ImageNorvale, ImageBoard}) {
        image->SetAutoSize(true);
        image->SetTransparent(true);
    }
    ImageAltera->Picture()->Bitmap()->LoadFromResourceName("VENDOR_LOGO_BITMAP");
    ImageNorvale->Picture()->Bitmap()->LoadFromResourceName("NORVALE_LOGO_BITMAP");
    ImageBoard->Picture()->Bitmap()->LoadFromResourceName(picture.Resource);
}

const TCardList* TBoardPage::CardListFor(const TSlotRow& Row)
{
    for (const auto& list : m_CardLists)
        if (list->ConnectorType == Row.ListType && list->AllowTransceiver == Row.AllowTransceiver &&
            list->Voltage == Row.Voltage)
            return list.get();
    auto list = std::make_unique<TCardList>();
    list->ConnectorType = Row.ListType;
    list->AllowTransceiver = Row.AllowTransceiver;
    list->Voltage = Row.Voltage;
    // The first list is the one the page's configuration keeps.
    if (m_CardLists.empty())
        ConfigCardBuffer(list->Count, list->Ids);
    m_CardLists.push_back(std::move(list));
    return m_CardLists.back().get();
}

void TBoardPage::Construct()
{
    if (m_Settings.LightGrey)
        SetColor(kPageLightGrey);
    EditProjectName->SetMaxLength(kMaxText);
    for (TCardSlot& slot : m_Slots)
        slot.Prefix->SetMaxLength(kMaxText);
    FillComboBoxes();
    LastDir() = ProgramFolder();
    const std::string path = DefaultFilePath();
    if (!(m_Settings.ReadsDefaultFile && FileExists(path) && LoadConfig(path)))
        SetDefaultsOfConfig();
    PageConfigToForm();
    if (m_Settings.LinkedGpioPair)
        LinkGpioCombos(m_Slots[0].Combo);
    if (m_Settings.Save == TSavePolicy::OnClose)
        OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
}

// ------------------------------------------------------------------ record

namespace {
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
        Record[Row.Offset] = static_cast<uint8_t>(Value);
    } else {
        const int32_t value = Value;
        std::memcpy(Record + Row.Offset, &value, sizeof value);
    }
}
}  // namespace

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
    for (const TCardSlot& slot : m_Slots) {
        const uint8_t card = Record[slot.Row.IdOffset];
        const uint8_t* ids = slot.List->Ids;
        const uint8_t* end = ids + *slot.List->Count;
        if (card != 0 && std::find(ids, end, card) == end)
            return false;
    }
    for (const TFieldCombo& field : m_Fields) {
        const int value = ReadField(Record, field.Row);
        if (value < 0 || value >= field.Combo->Items()->Count())
            return false;
    }
    return PageRecordInRange(Record);
}

bool TBoardPage::PageRecordInRange(const uint8_t*) { return true; }
void TBoardPage::FieldChanged(TComboBox*) {}

void TBoardPage::ComboBoxFieldChange(TObject* Sender)
{
    FieldChanged(static_cast<TComboBox*>(Sender));
    UpdateShapes();
}

void TBoardPage::FormToRecord(uint8_t* Record)
{
    WriteText(Record + kProjectNameOffset, EditProjectName->Text());
    for (const TFlagBinding& flag : m_Flags)
        Record[flag.Offset] = flag.Box->Checked() ? 1 : 0;
    for (const TFieldCombo& field : m_Fields)
        WriteField(Record, field.Row, field.Combo->ItemIndex());
    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        Record[m_Slots[i].Row.IdOffset] = SlotCard(static_cast<int>(i));
        WriteText(Record + m_Slots[i].Row.PrefixOffset, m_Slots[i].Prefix->Text());
    }
}

void TBoardPage::RecordToForm(const uint8_t* Record)
{
    EditProjectName->SetText(ReadText(Record + kProjectNameOffset));
    for (const TFlagBinding& flag : m_Flags)
        flag.Box->SetChecked(Record[flag.Offset] != 0);
    for (const TFieldCombo& field : m_Fields)
        field.Combo->SetItemIndex(ReadField(Record, field.Row));
    for (const TCardSlot& slot : m_Slots) {
        // A card the list does not offer leaves the combo on its row.
        const uint8_t card = Record[slot.Row.IdOffset];
        for (int row = 0; row < *slot.List->Count; ++row) {
            if (slot.List->Ids[row] == card) {
                slot.Combo->SetItemIndex(row);
                break;
            }
        }
        slot.Prefix->SetText(slot.Combo->ItemIndex() != 0 ? ReadText(Record + slot.Row.PrefixOffset) : std::string());
    }
    if (m_Settings.LinkedGpioPair)
        LinkGpioCombos(m_Slots[0].Combo);
    UpdateCardImages();
    UpdateShapes();
}

uint8_t TBoardPage::SlotCard(int Slot)
{
    const TCardSlot& slot = m_Slots[static_cast<std::size_t>(Slot)];
    const int row = slot.Combo->ItemIndex();
    return row >= 0 && row < *slot.List->Count ? slot.List->Ids[row] : 0;
}

void TBoardPage::AttachSlotCards(TMainBoard* pBoard, const uint8_t* Record)
{
    auto card = [&](std::size_t i) { return Record[m_Slots[i].Row.IdOffset]; };
    auto prefix = [&](std::size_t i) { return reinterpret_cast<const char*>(Record + m_Slots[i].Row.PrefixOffset); };
    std::size_t first = 0;
    if (m_Settings.LinkedGpioPair) {
        const uint8_t c0 = card(0), c1 = card(1);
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
        case TSlotKind::Hsmc:
            TConfigSteps::AttachHsmcBoard(pBoard, card(i), row.MasterId, row.Port, row.IOStandard, prefix(i));
            break;
        case TSlotKind::Kobrenn: TConfigSteps::AttachKobrennBoard(pBoard, card(i), row.MasterId, prefix(i)); break;
        case TSlotKind::Fmc: TConfigSteps::AttachFmcBoard(pBoard, card(i), row.MasterId, prefix(i)); break;
        }
    }
}

// -------------------------------------------------------------- refreshes

void TBoardPage::FillComboBoxes()
{
    std::set<const TCardList*> built;
    for (TCardSlot& slot : m_Slots) {
        const TCardList* list = slot.List;
        if (built.insert(list).second)
            ::BuildCardList(list->Ids, *list->Count, list->ConnectorType, list->AllowTransceiver, list->Voltage);
        slot.Combo->Items()->Clear();
        for (int row = 0; row < *list->Count; ++row)
            slot.Combo->Items()->Add(BoardName(list->Ids[row]));
        slot.Combo->SetItemIndex(0);
        slot.Combo->SetDropDownCount(*list->Count);
    }
}

void TBoardPage::UpdateShapes()
{
    for (const TFlagBinding& flag : m_Flags)
        for (TShape* frame : flag.Frames)
            frame->SetVisible(flag.Box->Checked());
    for (const TCardSlot& slot : m_Slots)
        if (slot.Frame)
            slot.Frame->SetVisible(slot.Combo->ItemIndex() != 0);
    UpdatePageShapes();
}

void TBoardPage::UpdateCardImages()
{
    if (!FormMain)
        return;
    for (std::size_t i = 0; i < m_Slots.size(); ++i)
        if (m_Slots[i].Image)
            FormMain->ShowDaughterImage(m_Slots[i].Image, SlotCard(static_cast<int>(i)));
}

void TBoardPage::LinkGpioCombos(TObject* Sender)
{
    if (!m_Settings.LinkedGpioPair)
        return;
    const int a = Sender == m_Slots[0].Combo ? 0 : 1;
    const int b = 1 - a;
    TCardSlot& other = m_Slots[static_cast<std::size_t>(b)];
    if (IsSpanningCard(SlotCard(a))) {
        other.Combo->SetItemIndex(m_Slots[static_cast<std::size_t>(a)].Combo->ItemIndex());
        other.Prefix->SetText(m_Slots[static_cast<std::size_t>(a)].Prefix->Text());
        other.Combo->SetEnabled(false);
        other.Prefix->SetEnabled(false);
        return;
    }
    other.Combo->SetEnabled(true);
    other.Prefix->SetEnabled(true);
    if (IsSpanningCard(SlotCard(b))) {
        other.Combo->SetItemIndex(0);
        other.Prefix->SetText("");
    }
}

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
    if (CheckProjectName(EditProjectName->Text(), message)) {
        for (const TCardSlot& slot : m_Slots) {
            if (!IsPrefix(slot.Prefix->Text())) {
                message = Format("%s prefix name may contain only letters, digits and underscores.",
                                 slot.Row.Label);
                break;
            }
        }
    }
    // Two connectors of one kind with the same card need different prefixes.
    const bool defaultPair = m_Settings.NameDefaultPair && IsDefaultGpioPair();
    for (TPrefixCheck kind : {TPrefixCheck::Gpio, TPrefixCheck::Hsmc}) {
        if (!message.empty() || (kind == TPrefixCheck::Gpio && defaultPair))
            continue;
        std::vector<uint8_t> ids;
        std::vector<std::array<char, kTextField>> prefixes;
        for (std::size_t i = 0; i < m_Slots.size(); ++i) {
            if (m_Slots[i].Row.Check != kind)
                continue;
            ids.push_back(SlotCard(static_cast<int>(i)));
            std::array<char, kTextField> text{};
            WriteText(reinterpret_cast<uint8_t*>(text.data()), m_Slots[i].Prefix->Text());
            prefixes.push_back(text);
        }
        const auto* texts = reinterpret_cast<const char(*)[kTextField]>(prefixes.data());
        const int count = static_cast<int>(ids.size());
        if (kind == TPrefixCheck::Gpio)
            CheckGpioPrefixName(count, ids.data(), texts, message);
        else
            CheckHsmcPrefixName(count, ids.data(), texts, message);
    }
    // A card without a pin map cannot be attached: refused before anything
    // is built or written.
    for (std::size_t i = 0; i < m_Slots.size() && message.empty() && ForGenerate; ++i) {
        const uint8_t card = SlotCard(static_cast<int>(i));
        if (!CardHasPinMap(card))
            message = Format("The card \"%s\" on %s has no pin map, so no project can be generated with it.",
                             BoardName(card).c_str(), m_Slots[i].Row.Label);
    }
    if (message.empty())
        PageChecks(ForGenerate, message);
    if (message.empty())
        return true;
    MessageDlg(message, mtError, mbOK);
    return false;
}

bool TBoardPage::PageChecks(bool, std::string&) { return true; }
bool TBoardPage::ConfirmBeforeGenerate() { return true; }
std::string TBoardPage::GenerateWarnings() { return std::string(); }
void TBoardPage::AfterGenerateNotice() {}
void TBoardPage::UpdatePageShapes() {}

// --------------------------------------------------------------- handlers

void TBoardPage::SaveDefaultFile()
{
    FormToPageConfig();
    SaveConfig(DefaultFilePath());
}

void TBoardPage::FormClose(TObject*, TCloseAction&) { SaveDefaultFile(); }

void TBoardPage::ButtonSaveClick(TObject*)
{
    if (!ValidateInput(false))
        return;
    FormToPageConfig();
    PrepareSettingsDialog(SaveDialog, LastDir());
    if (!SaveDialog->Execute())
        return;
    LastDir() = ExtractFilePath(SaveDialog->FileName);
    SaveConfig(SaveDialog->FileName);
}

void TBoardPage::ButtonLoadClick(TObject*)
{
    PrepareSettingsDialog(OpenDialog, LastDir());
    const bool chosen = OpenDialog->Execute();
    bool ok = false;
    if (chosen) {
        LastDir() = ExtractFilePath(OpenDialog->FileName);
        ok = LoadConfig(OpenDialog->FileName);
    }
    // A refused file (missing, unreadable, another size or board) is told on
    // every page; the record and the controls stay as they were.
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
    Close();
    if (FormMain)
        FormMain->Close();
}

void TBoardPage::ButtonMainBoardSelectClick(TObject*)
{
    if (m_Settings.ChangeBoardPosts && FormMain)
        PostMessage(FormMain->Handle(), WM_USER + 1, 0, 0);
}

void TBoardPage::CheckBoxClick(TObject*) { UpdateShapes(); }

void TBoardPage::ComboBoxCardChange(TObject* Sender)
{
    LinkGpioCombos(Sender);
    UpdateCardImages();
    UpdateShapes();
}

void TBoardPage::EditPrefixChange(TObject* Sender)
{
    if (!m_Settings.LinkedGpioPair)
        return;
    for (std::size_t a : {0, 1}) {
        TCardSlot& other = m_Slots[1 - a];
        if (Sender == m_Slots[a].Prefix && IsSpanningCard(SlotCard(static_cast<int>(a))) && !other.Prefix->Enabled())
            other.Prefix->SetText(m_Slots[a].Prefix->Text());
    }
}

void TBoardPage::ButtonGenClick(TObject*)
{
    if (!ValidateInput(true))
        return;
    if (!m_Settings.BatchName.empty()) {
        // Only the left Ctrl key counts; either of two readings will do.
        const bool first = GetKeyState(VK_LCONTROL) < 0;
        const bool second = GetKeyState(VK_LCONTROL) < 0;
        if (first || second) {
            BatchGenerate();
            return;
        }
    }
    // Pin names that clash or are too long are found on the board the
    // controls describe, before the dialog creates any folder.
    if (!CheckBoardPinNames())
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
    if (!CheckProjectName(ChangeFileExt(ExtractFileName(path), ""), message)) {
        created.RemoveEmpty();
        MessageDlg(message, mtError, mbOK);
        return;
    }
    const bool ok = BuildAndGenerate(path);
    created.RemoveEmpty();
    if (!ok) {
        MessageDlg(Format("Failed to generate Quartus project: %s.", ExtractFileName(path).c_str()), mtError, mbOK);
        return;
    }
    const std::string warnings = GenerateWarnings();
    if (!warnings.empty())
        MessageDlg(warnings, mtInformation, mbOK);
    if (m_Settings.SuccessBox)
        MessageDlg(Format("Generate Quartus Project successfully.\r\nThe project is located in the folder:\r\n%s",
                          ExtractFilePath(path).c_str()),
                   mtInformation, mbOK);
    AfterGenerateNotice();
}

void TBoardPage::BatchGenerate()
{
    MessageBeep(MB_OK_BEEP);
    TCreatedFolders created;  // those no project filled are removed at the end
    const std::string path =
        TConfigSteps::SelectProjectFile(SaveDialog, m_Settings.BoardFolder, EditProjectName->Text(), &created);
    if (path.empty())
        return;
    const std::string base = ExtractFilePath(path);

    struct Kept {
        int row;
        std::string prefix;
    };
    std::vector<Kept> kept;
    for (const TCardSlot& slot : m_Slots)
        kept.push_back({slot.Combo->ItemIndex(), slot.Prefix->Text()});
    const std::string projectName = EditProjectName->Text();

    const TCardSlot& lead = m_Slots[0];
    bool ok = true;
    for (int row = 1; row < lead.Combo->Items()->Count() && ok; ++row) {
        const uint8_t card = lead.List->Ids[row];
        for (const TCardSlot& slot : m_Slots) {
            slot.Combo->SetItemIndex(row);
            slot.Prefix->SetText(IsSpanningCard(card) ? std::string() : std::string(slot.Row.BatchPrefix));
        }
        const std::string name = Format(m_Settings.BatchName.c_str(), BoardShortName(card).c_str());
        EditProjectName->SetText(name);
        const std::string folder = Format("%s%s", base.c_str(), name.c_str());
        created.Create(folder);
        const std::string file = Format("%s/%s.qpf", folder.c_str(), name.c_str());
        ok = BuildAndGenerate(file);
        // Each failed project is reported before the batch ends.
        if (!ok)
            MessageDlg(Format("Failed to generate Quartus project: %s.", ExtractFileName(file).c_str()), mtError,
                       mbOK);
    }

    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        m_Slots[i].Combo->SetItemIndex(kept[i].row);
        m_Slots[i].Prefix->SetText(kept[i].prefix);
    }
    EditProjectName->SetText(projectName);
}
