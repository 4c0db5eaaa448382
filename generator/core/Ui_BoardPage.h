#pragma once
// The board page base: what every board page does, written once.
//
// A board page is a borderless form hosted by the main form. It shows the
// board picture with a highlight frame per chosen component and connector, a
// check box per on-board component, per expansion connector a card combo box,
// a prefix edit and the card's picture, the project name, and the buttons
// Save Setting, Load Setting, Generate, Exit and Change Main Board (and on
// some pages Default Setting). It keeps the board's configuration record in
// Config, remembers it in "default.cfg" beside the program, and on Generate
// turns a record into a board model, attaches the chosen cards and writes the
// project.
//
// A page class derives from TBoardPageOf<its record> and describes itself:
// - BuildPage with its layout (caption, board title, picture, places that
//   differ from the template's) and its rows (generator/boards/BoardRows.h):
//   the common controls, a check box and frames per component row and the
//   controls of each slot row are created under the names the page template
//   uses (CheckBox<Key>, Shape<Key>, ComboBox<Key>, EditPrefix<Key>, ...);
// - TBoardPageSettings: what differs between pages (board folder, default
//   project name, colour, when default.cfg is saved, what Change Main Board
//   does, boxes after Load and Generate, the record Generate works on, the
//   GPIO header pair, the hidden batch);
// and then calls Construct(). A page keeps only the controls that are its own
// and the virtual hooks (checks, attach steps, warnings, extra record fields
// and refreshes).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "generator/boards/BoardRows.h"
#include "generator/core/ConfigBase.h"
#include "generator/core/MainBoard.h"
#include "generator/core/Pinwright.h"
#include "platform/base/FileDialog.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"

// When a page writes its record to "default.cfg".
enum class TSavePolicy { OnClose, InDestructor, Never };
// Header fields (BoardId, Size) that FormToConfig writes.
enum class TRecordHeader { BoardIdAndSize, SizeOnly, None };

// The light grey of most pages; the others keep the button-face colour.
constexpr TColor kPageLightGrey = 0xEDE9EB;

// One loop of the hidden batch: a project per row of a slot's card list from
// FirstRow on, named by Name with the card's short name. The loop's slot
// takes each card while the other slots keep theirs and every prefix stays
// as typed (HeaderPair: every slot takes the card, with its BatchPrefix, as
// on a GPIO header pair); a failed project ends the batch.
struct TBatchLoop {
    std::size_t Slot = 0;
    std::string Name;
    int FirstRow = 1;
    bool HeaderPair = false;
};

struct TBoardPageSettings {
    std::string BoardFolder;          // folder below CodeGenerated ("TRESSOLIN")
    std::string DefaultProjectName;   // project name of the defaults
    bool LightGrey = true;
    TSavePolicy Save = TSavePolicy::OnClose;
    bool ReadsDefaultFile = true;     // false: the page always starts from its defaults
    bool ChangeBoardPosts = true;     // false: Change Main Board does nothing
    // "Failed to load setting" also after a cancelled load (every page shows
    // it when the chosen file is refused).
    bool LoadFailureBox = false;
    bool SuccessBox = true;           // the success box after Generate
    bool GenerateFromCopy = true;     // false: Generate fills and uses Config itself
    // None: the board is built from the Size field as loaded, so a loaded
    // record must hold its own size there (LoadedSizeField).
    TRecordHeader Header = TRecordHeader::BoardIdAndSize;
    // Card slots 0 and 1 are two 40-pin headers that can carry one 80-pin card.
    bool LinkedGpioPair = false;
    // Showing a record (at start, after Load and Default Setting) couples the
    // pair as the cards it shows ask. false: the pair is shown uncoupled, both
    // headers' controls enabled, until a header's card is chosen.
    bool LinkPairOnShow = true;
    // The default card on both headers without prefixes names its pins after
    // the headers (GPIO_0[..], GPIO_1[..]) and skips the prefix check.
    bool NameDefaultPair = false;
    // Hidden batch on Generate with the left Ctrl key: one project per card of
    // slot 0's list, named by this format with the card's short name
    // ("TRESSOLIN_GPIO_%s"). Empty: no batch.
    std::string BatchName;
    // Further loops of the hidden batch (after BatchName's), each over the
    // card rows of one slot: see TBatchLoop.
    std::vector<TBatchLoop> BatchLoops = {};
    // A prefix clash is told even when the project name is empty, in place
    // of the project name's message (the older pages check so).
    bool PrefixClashOverName = false;
    // The page has the Default Setting button (placed by TPageLayout).
    bool DefaultSettingButton = false;
    // The page's warnings (GenerateWarnings) are shown after a successful
    // Generate.
    bool WarningsBox = true;
};

// Shows the two logos and the board picture BoardPicture in their images,
// each sized by its picture and drawn without its bottom-left colour, as
// every board page shows them.
void ShowPageImages(TImage* VendorLogo, TImage* MakerLogo, TImage* Board, const std::string& BoardPicture);

// The settings of the older page template (boards 1 to 4, 11 and 50): the
// button-face colour; "default.cfg" written when the page is destroyed, so
// whenever the program ends or another board is opened; no success box and
// no hidden batch after Generate. BoardWord names the board folder below
// CodeGenerated and is the default project name. A page adds what is its own
// (the GPIO header pair).
TBoardPageSettings OlderPageSettings(const std::string& BoardWord);
// The older template's frames: a yellow pen of 4 pixels (TPageLayout::FramePen).
constexpr int kOlderPageFramePen = 4;

struct TFlagBinding {
    TCheckBox* Box;
    std::size_t Offset;              // flag byte in the record
    uint8_t Default;                 // 1: ticked in the defaults
    std::vector<TShape*> Frames;     // visible while the box is ticked
    TMemoryModule Module = {};       // mounted while the box is ticked
};

// The card list of one connector type, transceiver choice and voltage. The
// first list of a page is the one its TConfigBase keeps; others keep their
// own ids.
struct TCardList {
    uint8_t ConnectorType = 0;
    bool AllowTransceiver = false;
    uint8_t Voltage = 0;
    int32_t OwnCount = 0;
    uint8_t OwnIds[256] = {};
    int32_t* Count = &OwnCount;
    uint8_t* Ids = OwnIds;
    bool Built = false;
    std::span<const uint8_t> Extra;  // appended to what BuildCardList finds
};

// An expansion connector of the page: its row and its controls.
// A combo box bound to a record field, made by BuildPage.
struct TFieldCombo {
    TFieldRow Row;
    TComboBox* Combo;
    std::vector<TShape*> RowFrames = {};
    int VoltageSlot = -1;            // the slot whose cards follow the row (-1: none)
};

struct TCardSlot {
    TSlotRow Row;
    TComboBox* Combo;
    TEdit* Prefix;
    TImage* Image;
    TShape* Frame;                   // visible while a card is chosen (may be null)
    const TCardList* List;
};

// One of two 40-pin headers that can carry one card spanning both: its card
// combo and its prefix edit.
struct THeaderControls {
    TComboBox* Combo;
    TEdit* Prefix;
};
// The coupling of such a pair after the card of Changed changed (Spans:
// whether a header shows an 80-pin card): a spanning card on Changed is shown
// on Other too, with Changed's prefix, and Other is locked; otherwise Other is
// unlocked and loses a spanning card it still shows.
void LinkHeaderPair(const THeaderControls& Changed, bool ChangedSpans, const THeaderControls& Other, bool OtherSpans);
// While Changed's spanning card locks Other, Other's prefix follows the
// prefix typed on Changed (the card is generated with one of the two).
void FollowHeaderPrefix(const THeaderControls& Changed, bool ChangedSpans, const THeaderControls& Other);

// The template's common controls, by default in the places of the Tressolin
// page.
struct TPageLayout {
    std::string Caption;
    std::string BoardTitle;          // the bold title over the picture
    const TBoardPicture* Picture = nullptr;
    int ClientWidth = 793, ClientHeight = 536;
    TPlace Panel{8, 64, 417, 370};
    TPlace Group{432, 9, 353, 516};
    int ButtonsTop = 447;            // Save and Generate; Load and Exit 48 lower
    // Save and Load at ButtonsLeft, Generate and Exit 18 pixels right of them.
    int ButtonsLeft = 16, ButtonWidth = 190;
    // Default Setting, on the pages that have it: below Load Setting.
    TPlace DefaultSetting{16, ButtonsTop + 96, 190, 35};
    int FramePen = 3;                // width of the frames' yellow pen
    int BoxWidth = 160, BoxHeight = 17;  // size of the component check boxes
    // The two logos and Change Main Board, where a page has them elsewhere.
    TPlace VendorLogo{10, 7, 103, 50};
    TPlace MakerLogo{120, 11, 93, 46};
    TPlace ChangeBoard{224, 22, 185, 35};
    // The controls of the configuration group (by name) in the order the Tab
    // key walks them, where a page gives one; else the order they are made in.
    std::vector<const char*> GroupTabOrder = {};
};

class TBoardPage : public TForm {
public:
    // The template's controls, made by BuildPage.
    TImage* ImageAltera = nullptr;
    TImage* ImageNorvale = nullptr;
    TPanel* Panel1 = nullptr;
    TLabel* LabelBoardName = nullptr;
    TImage* ImageBoard = nullptr;
    TButton* ButtonSave = nullptr;
    TButton* ButtonLoad = nullptr;
    TButton* ButtonGen = nullptr;
    TButton* ButtonExit = nullptr;
    TButton* ButtonMainBoardSelect = nullptr;
    TButton* ButtonDefaultSetting = nullptr;  // only where the settings ask for it
    TGroupBox* GroupBox1 = nullptr;
    TLabel* Label3 = nullptr;
    TEdit* EditProjectName = nullptr;
    TOpenDialog* OpenDialog = nullptr;
    TSaveDialog* SaveDialog = nullptr;

    explicit TBoardPage(TComponent* Owner);
    ~TBoardPage() override;

    // Refreshes.
    void FillComboBoxes();
    void UpdateShapes();
    void UpdateCardImages();
    void LinkGpioCombos(TObject* Sender);
    bool IsDefaultGpioPair();

    // Checks the controls: project name, prefixes, the page's own checks.
    // Shows the first failure in an error box and returns false.
    bool ValidateInput(bool ForGenerate = false);
    // Generate's steps. BuildGenerateBoard builds the board the controls
    // describe from a copy of the page's record, which does not change;
    // KeepGenerateRecord makes that copy the page's record where Generate
    // uses the record itself (GenerateFromCopy false).
    virtual std::unique_ptr<TMainBoard> BuildGenerateBoard() = 0;
    virtual void KeepGenerateRecord() = 0;
    // Writes the project of a board that Writer has accepted
    // (TPinwright::CheckPinNames).
    virtual bool WriteProject(TPinwright& Writer, TMainBoard* pBoard, const std::string& FileName);
    // The board built once, its pin names checked (with their error box) and
    // its project written: one project of the hidden batch.
    bool BuildAndGenerate(const std::string& FileName);
    void BatchGenerate();

    // Handlers.
    void FormClose(TObject* Sender, TCloseAction& Action);
    void ButtonSaveClick(TObject* Sender);
    void ButtonLoadClick(TObject* Sender);
    void ButtonGenClick(TObject* Sender);
    void ButtonExitClick(TObject* Sender);
    void ButtonMainBoardSelectClick(TObject* Sender);
    void ButtonDefaultSettingClick(TObject* Sender);
    void CheckBoxClick(TObject* Sender);
    // The change handler of every card combo box.
    void ComboBoxCardChange(TObject* Sender);
    // The change handler of every prefix edit: a header coupled to this one
    // by an 80-pin card shows its prefix.
    void EditPrefixChange(TObject* Sender);
    // The change handler of the field combos: a voltage row's slot offers the
    // cards of the new row, then FieldChanged, the card pictures and frames.
    void ComboBoxFieldChange(TObject* Sender);

    // The card id on the row a slot's combo shows.
    uint8_t SlotCard(int Slot);
    // Whether a slot is in use with the options the check boxes show (a slot
    // without an option always is).
    bool SlotInUse(std::size_t Slot);
    const std::vector<TCardSlot>& Slots() const { return m_Slots; }
    const TBoardPageSettings& Settings() const { return m_Settings; }
    // The loops of the hidden batch, BatchName's first (none: no batch).
    std::vector<TBatchLoop> BatchLoops() const;

protected:
    // Creates the template's controls and those of the rows.
    void BuildPage(const TPageLayout& Layout, std::span<const TComponentRow> Components,
                   std::span<const TSlotRow> Slots, std::span<const TFieldRow> Fields = {});
    // Steps 2 to 11 of building a page, after BuildPage and the settings.
    void Construct();

    // Byte-level halves of the record operations.
    void DefaultRecord(uint8_t* Record, std::size_t Size);
    void FormToRecord(uint8_t* Record);
    void RecordToForm(const uint8_t* Record);
    // Attaches the cards of the slots in use to their masters, each by its
    // kind (the GPIO pair as one 80-pin card, the default pair named after
    // the headers; a default card without prefix takes the slot's default
    // prefix), then the memory modules of the ticked components.
    void AttachSlotCards(TMainBoard* pBoard, const uint8_t* Record);
    // The card id a record holds for a slot, and whether the record's options
    // leave the slot in use.
    int RecordCard(const uint8_t* Record, std::size_t Slot) const;
    bool SlotInUse(const uint8_t* Record, std::size_t Slot) const;
    // Offers a slot the cards of a voltage class, built with IOStandard: its
    // combo is filled anew and shows "None" (what a voltage row does).
    void SetSlotVoltage(std::size_t Slot, uint8_t Voltage, uint8_t IOStandard);
    // Offers a voltage row's slot the cards of the row the field shows.
    void ApplyFieldVoltage(const TFieldCombo& Field);

    // Record operations of the page's record type (TBoardPageOf).
    virtual void SetDefaultsOfConfig() = 0;
    virtual bool LoadConfig(const std::string& FileName) = 0;
    virtual bool SaveConfig(const std::string& FileName) = 0;
    virtual void FormToPageConfig() = 0;
    virtual void PageConfigToForm() = 0;
    // Folder of the last settings file (Config.m_LastDir).
    virtual std::string& LastDir() = 0;
    // The card list that Config keeps.
    virtual void ConfigCardBuffer(int32_t*& Count, uint8_t*& Ids) = 0;

    // A prefix can go in front of the card's signal names: word characters
    // only, at most 127; false, with Message naming the connector Label, when
    // not (for the prefixes a page keeps outside its slots).
    static bool CheckPrefixText(const char* Label, const std::string& Text, std::string& Message);

    // Hooks of a page.
    virtual bool PageChecks(bool ForGenerate, std::string& Message);
    virtual bool ConfirmBeforeGenerate();
    // Warnings shown in one information box after a successful Generate.
    virtual std::string GenerateWarnings();
    // The page's notice after the success box.
    virtual void AfterGenerateNotice();
    // The warning box of a board whose jumper sets a bank voltage that is not
    // the default: Text, then that the hardware could be damaged.
    static void ShowVoltageWarning(const std::string& Text);
    // Frames a page shows besides those of its bindings (end of UpdateShapes).
    virtual void UpdatePageShapes();
    // A field combo's row changed (before the frames are refreshed).
    virtual void FieldChanged(TComboBox* Combo);
    // A component check box was clicked (before the frames are refreshed).
    virtual void FlagChanged(TCheckBox* Box);
    // A loaded record is shown only when every field combo's value is one of
    // its rows (any value, for a field that is a flag byte) and the page's own
    // fields pass this hook. Any card id is shown (one the slot's list does
    // not offer leaves the combo on its row), and any flag byte (not 0 ticks
    // the box).
    bool RecordInRange(const uint8_t* Record);
    virtual bool PageRecordInRange(const uint8_t* Record);
    // What a loaded record's Size field must hold: a page whose FormToConfig
    // writes no Size builds its board from the field as loaded, which the
    // board definition asserts, so it takes only the record's own size; the
    // other pages write the field back before every save and Generate.
    TSizeField LoadedSizeField() const
    {
        return m_Settings.Header == TRecordHeader::None ? TSizeField::MustBeTheRecordSize : TSizeField::Ignored;
    }
    // The row of a slot's list that offers Card (the first), or -1 when the
    // list does not offer it.
    int ListedRow(std::size_t Slot, int Card) const;

    void SaveDefaultFile();

    // Keeps what a written project's board puts on shared FPGA pins
    // (FindSharedPins), each pin's sentence once, for the warning box that
    // ends the Generate or the batch.
    void NoteSharedPins(const TMainBoard& Board);

    TBoardPageSettings m_Settings;
    std::vector<TFlagBinding> m_Flags;
    std::vector<TCardSlot> m_Slots;
    std::vector<TFieldCombo> m_Fields;

private:
    TCardList* CardListFor(const TSlotRow& Row);
    const TCardList* BuiltCardList(const TSlotRow& Row);
    void FillSlotCombo(TCardSlot& Slot);
    // The voltage row of a slot, and the voltage a record gives it (null
    // when no field chooses the slot's voltage).
    const TFieldCombo* VoltageFieldOf(std::size_t Slot) const;
    const TVoltageRow* RecordVoltage(const uint8_t* Record, std::size_t Slot) const;
    // One project of the batch, below Base; false when it failed (told).
    bool GenerateBatchProject(const std::string& Base, const std::string& Name, TCreatedFolders& Created);
    // The warning box of the shared pins noted since the Generate or the
    // batch began, when there are any.
    void ShowSharedPinsWarning();

    std::vector<std::unique_ptr<TCardList>> m_CardLists;
    TOpenDialog m_OpenDialog;
    TSaveDialog m_SaveDialog;
    TPlace m_DefaultSettingPlace;
    std::vector<std::string> m_SharedPins;
};

template <class T>
class TBoardPageOf : public TBoardPage {
public:
    // The board definition: a function of the record, or of more that the page
    // knows (the FPGA a page of several shows).
    using BoardDefinition = std::function<void(TMainBoard* pBoard, const T& Config)>;

    TConfigBase<T> Config;

    TBoardPageOf(TComponent* Owner, BoardDefinition Define) : TBoardPage(Owner), m_Define(std::move(Define)) {}
    ~TBoardPageOf() override
    {
        // The controls still exist here (the form deletes them later). Only
        // the bindings are read: a page that overrides FormToConfig and saves
        // in its destructor calls SaveDefaultFile from its own destructor.
        if (m_Settings.Save == TSavePolicy::InDestructor)
            SaveDefaultFile();
    }

    // The board's defaults: all bytes 0, BoardId, Size, the default project
    // name, the default flags; no cards, empty prefixes.
    virtual void SetDefaultConfig(T* pConfig)
    {
        DefaultRecord(Bytes(pConfig), sizeof(T));
        pConfig->BoardId = ConfigRecord<T>::BoardId;
        pConfig->Size = sizeof(T);
    }

    // The controls into a record; bytes without a control keep their value.
    virtual bool FormToConfig(T* pConfig)
    {
        if (m_Settings.Header == TRecordHeader::BoardIdAndSize)
            pConfig->BoardId = ConfigRecord<T>::BoardId;
        if (m_Settings.Header != TRecordHeader::None)
            pConfig->Size = sizeof(T);
        FormToRecord(Bytes(pConfig));
        return true;
    }

    // A record onto the controls, then the refreshes.
    virtual void ConfigToForm(T* pConfig) { RecordToForm(Bytes(pConfig)); }

    std::unique_ptr<TMainBoard> BuildGenerateBoard() override
    {
        m_GenerateRecord = Config.Config;
        auto pBoard = std::make_unique<TMainBoard>();
        BuildBoard(pBoard.get(), &m_GenerateRecord);
        return pBoard;
    }

    void KeepGenerateRecord() override
    {
        if (!m_Settings.GenerateFromCopy)
            Config.Config = m_GenerateRecord;
    }

protected:
    // The controls into *pRecord, then the board it describes with its cards.
    void BuildBoard(TMainBoard* pBoard, T* pRecord)
    {
        FormToConfig(pRecord);
        T Built = *pRecord;
        PrepareBoardRecord(Built);
        m_Define(pBoard, Built);
        AttachCards(pBoard, Built);
    }

    // What the page changes in the record a board is built from, before the
    // definition reads it (a card the page puts on a connector by itself);
    // the record the page keeps or saves does not change.
    virtual void PrepareBoardRecord(T&) {}

    // The attach steps; pages with other connectors override it.
    virtual void AttachCards(TMainBoard* pBoard, const T& Record) { AttachSlotCards(pBoard, Bytes(&Record)); }

    void SetDefaultsOfConfig() override { SetDefaultConfig(&Config.Config); }
    // A file is taken only whole: of this board and size, every field in
    // range, and with its own size in its Size field where the page keeps
    // that field as loaded.
    bool LoadConfig(const std::string& FileName) override
    {
        T Loaded;
        if (!Config.Load(&Loaded, FileName, LoadedSizeField()) || !RecordInRange(Bytes(&Loaded)))
            return false;
        Config.Config = Loaded;
        return true;
    }
    bool SaveConfig(const std::string& FileName) override { return Config.Save(&Config.Config, FileName); }
    void FormToPageConfig() override { FormToConfig(&Config.Config); }
    void PageConfigToForm() override { ConfigToForm(&Config.Config); }
    std::string& LastDir() override { return Config.m_LastDir; }
    void ConfigCardBuffer(int32_t*& Count, uint8_t*& Ids) override
    {
        Count = &Config.m_nDaughterNum;
        Ids = Config.m_DaughterId;
    }

    static uint8_t* Bytes(T* pConfig) { return reinterpret_cast<uint8_t*>(pConfig); }
    static const uint8_t* Bytes(const T* pConfig) { return reinterpret_cast<const uint8_t*>(pConfig); }

private:
    BoardDefinition m_Define;
    T m_GenerateRecord{};  // the record the last board for Generate was built from
};
