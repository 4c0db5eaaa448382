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
    TRecordHeader Header = TRecordHeader::BoardIdAndSize;
    // Card slots 0 and 1 are two 40-pin headers that can carry one 80-pin card.
    bool LinkedGpioPair = false;
    // The default card on both headers without prefixes names its pins after
    // the headers (GPIO_0[..], GPIO_1[..]) and skips the prefix check.
    bool NameDefaultPair = false;
    // Hidden batch on Generate with the left Ctrl key: one project per card of
    // slot 0's list, named by this format with the card's short name
    // ("TRESSOLIN_GPIO_%s"). Empty: no batch.
    std::string BatchName;
};

struct TFlagBinding {
    TCheckBox* Box;
    std::size_t Offset;              // flag byte in the record
    uint8_t Default;                 // 1: ticked in the defaults
    std::vector<TShape*> Frames;     // visible while the box is ticked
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
};

// An expansion connector of the page: its row and its controls.
// A combo box bound to a record field, made by BuildPage.
struct TFieldCombo {
    TFieldRow Row;
    TComboBox* Combo;
};

struct TCardSlot {
    TSlotRow Row;
    TComboBox* Combo;
    TEdit* Prefix;
    TImage* Image;
    TShape* Frame;                   // visible while a card is chosen (may be null)
    const TCardList* List;
};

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
    virtual bool BuildAndGenerate(const std::string& FileName) = 0;
    // The pin-name checks of the project writer (TPinwright::CheckPinNames)
    // on the board the controls describe, with their error box.
    virtual bool CheckBoardPinNames() = 0;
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
    // The change handler of the field combos: FieldChanged, then the frames.
    void ComboBoxFieldChange(TObject* Sender);

    // The card id on the row a slot's combo shows.
    uint8_t SlotCard(int Slot);
    const std::vector<TCardSlot>& Slots() const { return m_Slots; }
    const TBoardPageSettings& Settings() const { return m_Settings; }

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
    // Attaches the cards of the slots to their masters, each by its kind (the
    // GPIO pair as one 80-pin card, the default pair named after the headers).
    void AttachSlotCards(TMainBoard* pBoard, const uint8_t* Record);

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

    // Hooks of a page.
    virtual bool PageChecks(bool ForGenerate, std::string& Message);
    virtual bool ConfirmBeforeGenerate();
    // Warnings shown in one information box after a successful Generate.
    virtual std::string GenerateWarnings();
    // The page's notice after the success box.
    virtual void AfterGenerateNotice();
    // Frames a page shows besides those of its bindings (end of UpdateShapes).
    virtual void UpdatePageShapes();
    // A field combo's row changed (before the frames are refreshed).
    virtual void FieldChanged(TComboBox* Combo);
    // A loaded record is shown only when every field is in range: each card
    // id is 0 or one the slot's list offers, each field combo's value is one
    // of its rows, and the page's own fields pass this hook.
    bool RecordInRange(const uint8_t* Record);
    virtual bool PageRecordInRange(const uint8_t* Record);

    void SaveDefaultFile();

    TBoardPageSettings m_Settings;
    std::vector<TFlagBinding> m_Flags;
    std::vector<TCardSlot> m_Slots;
    std::vector<TFieldCombo> m_Fields;

private:
    const TCardList* CardListFor(const TSlotRow& Row);

    std::vector<std::unique_ptr<TCardList>> m_CardLists;
    TOpenDialog m_OpenDialog;
    TSaveDialog m_SaveDialog;
};

template <class T>
class TBoardPageOf : public TBoardPage {
public:
    using BoardDefinition = void (*)(TMainBoard* pBoard, const T& Config);

    TConfigBase<T> Config;

    TBoardPageOf(TComponent* Owner, BoardDefinition Define) : TBoardPage(Owner), m_Define(Define) {}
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

    bool BuildAndGenerate(const std::string& FileName) override
    {
        T Local;
        T* pRecord = &Config.Config;
        if (m_Settings.GenerateFromCopy) {
            Local = Config.Config;
            pRecord = &Local;
        }
        TMainBoard Board;
        BuildBoard(&Board, pRecord);
        TPinwright Writer;
        return Writer.Build(&Board, FileName);
    }

    bool CheckBoardPinNames() override
    {
        T Local = Config.Config;  // checking never changes the page's record
        TMainBoard Board;
        BuildBoard(&Board, &Local);
        TPinwright Writer;
        return Writer.CheckPinNames(&Board);
    }

protected:
    // The controls into *pRecord, then the board it describes with its cards.
    void BuildBoard(TMainBoard* pBoard, T* pRecord)
    {
        FormToConfig(pRecord);
        m_Define(pBoard, *pRecord);
        AttachCards(pBoard, *pRecord);
    }

    // The attach steps; pages with other connectors override it.
    virtual void AttachCards(TMainBoard* pBoard, const T& Record) { AttachSlotCards(pBoard, Bytes(&Record)); }

    void SetDefaultsOfConfig() override { SetDefaultConfig(&Config.Config); }
    // A file is taken only whole: of this board and size, every field in range.
    bool LoadConfig(const std::string& FileName) override
    {
        T Loaded;
        if (!Config.Load(&Loaded, FileName) || !RecordInRange(Bytes(&Loaded)))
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
};
