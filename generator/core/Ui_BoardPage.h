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
// A page class derives from TBoardPageOf<its record>, builds its controls,
// then describes them to the base:
// - TBoardPageSettings: what differs between pages (board folder, default
//   project name, colour, when default.cfg is saved, what Change Main Board
//   does, boxes after Load and Generate, the record Generate works on, the
//   GPIO header pair, the hidden batch);
// - flag bindings: each component check box with its record flag, default
//   and highlight frames;
// - card slots: each expansion connector's combo, prefix edit, card picture,
//   frame, card list and the offsets of its card id and prefix in the record;
// and then calls Construct(). Virtual hooks take what a page adds of its own
// (checks, attach steps, warnings, extra record fields and refreshes).
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// A card list of one connector type, kept by a TConfigBase member.
struct TCardList {
    int32_t* Count;
    uint8_t* Ids;
    uint8_t ConnectorType;
    bool AllowTransceiver;
    uint8_t Voltage;
};

struct TCardSlot {
    TComboBox* Combo;
    TEdit* Prefix;
    TImage* Image;
    TShape* Frame;                   // visible while a card is chosen (may be null)
    const TCardList* List;
    std::size_t IdOffset;            // card id byte in the record
    std::size_t PrefixOffset;        // char[128] prefix in the record
    std::string Label;               // "GPIO-0": the connector in messages
    std::string HeaderName;          // "GPIO_0": pin names of the default pair
    int MasterId;                    // master connector the card is attached to
    TPrefixCheck Check = TPrefixCheck::Gpio;
    std::string BatchPrefix;         // prefix of the batch projects ("GPIO_0_")
};

class TBoardPage : public TForm {
public:
    // Common controls; the page creates them and sets these pointers.
    TEdit* EditProjectName = nullptr;
    TButton* ButtonMainBoardSelect = nullptr;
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

    // The card id on the row a slot's combo shows.
    uint8_t SlotCard(int Slot);
    const std::vector<TCardSlot>& Slots() const { return m_Slots; }
    const TBoardPageSettings& Settings() const { return m_Settings; }

protected:
    // Steps 2 to 11 of building a page, after the controls exist and the
    // settings, bindings and slots are given.
    void Construct();

    // Byte-level halves of the record operations.
    void DefaultRecord(uint8_t* Record, std::size_t Size);
    void FormToRecord(uint8_t* Record);
    void RecordToForm(const uint8_t* Record);
    // Attaches the cards of the slots (the GPIO pair as one 80-pin card, the
    // default pair named after the headers) to their masters.
    void AttachSlotCards(TMainBoard* pBoard, const uint8_t* Record);

    // Record operations of the page's record type (TBoardPageOf).
    virtual void SetDefaultsOfConfig() = 0;
    virtual bool LoadConfig(const std::string& FileName) = 0;
    virtual bool SaveConfig(const std::string& FileName) = 0;
    virtual void FormToPageConfig() = 0;
    virtual void PageConfigToForm() = 0;
    // Folder of the last settings file (Config.m_LastDir).
    virtual std::string& LastDir() = 0;

    // Hooks of a page.
    virtual bool PageChecks(bool ForGenerate, std::string& Message);
    virtual bool ConfirmBeforeGenerate();
    // Warnings shown in one information box after a successful Generate.
    virtual std::string GenerateWarnings();
    // The page's notice after the success box.
    virtual void AfterGenerateNotice();
    // Frames a page shows besides those of its bindings (end of UpdateShapes).
    virtual void UpdatePageShapes();

    void SaveDefaultFile();

    TBoardPageSettings m_Settings;
    std::vector<TFlagBinding> m_Flags;
    std::vector<TCardSlot> m_Slots;

private:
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
    bool LoadConfig(const std::string& FileName) override { return Config.Load(&Config.Config, FileName); }
    bool SaveConfig(const std::string& FileName) override { return Config.Save(&Config.Config, FileName); }
    void FormToPageConfig() override { FormToConfig(&Config.Config); }
    void PageConfigToForm() override { ConfigToForm(&Config.Config); }
    std::string& LastDir() override { return Config.m_LastDir; }

    static uint8_t* Bytes(T* pConfig) { return reinterpret_cast<uint8_t*>(pConfig); }
    static const uint8_t* Bytes(const T* pConfig) { return reinterpret_cast<const uint8_t*>(pConfig); }

    // The card list of Config for the slots of one connector type.
    TCardList ConfigCardList(uint8_t ConnectorType, bool AllowTransceiver, uint8_t Voltage)
    {
        return TCardList{&Config.m_nDaughterNum, Config.m_DaughterId, ConnectorType, AllowTransceiver, Voltage};
    }

private:
    BoardDefinition m_Define;
};
