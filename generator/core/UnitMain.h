#pragma once
// Pinwright's main window. It hosts one board page at a time as a child
// window filling its client area, remembers the last board in the program's
// INI file, and runs the board selector when a page asks for another board
// (a posted WM_USER+1).
//
// Board pages register themselves by board id in their own unit, so that the
// main window can open them without knowing their classes:
//
//   static const bool registered = RegisterBoardPage(MAINBOARD_TRESSOLIN,
//       [](TComponent* Owner) -> TForm* { return new TFormTressolin(Owner); });
//
// Opening a board whose page is not registered is the assertion "0".
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"

// The build setting: which boards the build offers and which one it opens at
// start-up. Delivered: board 24 alone, opened at start. All: every board,
// started with the board selector. The program sets it from PINWRIGHT_BOARDS.
enum class BoardOffer { Delivered, All };
void SetBoardOffer(BoardOffer offer);
BoardOffer CurrentBoardOffer();
bool IsBoardSupported(uint8_t BoardId);
uint8_t StartBoardId();

using BoardPageFactory = std::function<TForm*(TComponent* Owner)>;
// Registers the page class of a board (an empty factory removes it).
bool RegisterBoardPage(uint8_t BoardId, BoardPageFactory Factory);
bool IsBoardPageRegistered(uint8_t BoardId);
// The registered factory of a board (empty when none).
BoardPageFactory BoardPageFor(uint8_t BoardId);

class TFormMain : public TForm {
public:
    explicit TFormMain(TComponent* Owner);
    ~TFormMain() override;

    void OpenBoard(uint8_t BoardId);
    void DestroyBoardForms();
    void SelectBoard(bool DisableCancel);
    void ReadIni();
    void WriteIni();
    void WndProc(TMessage& Message) override;

    // Card pictures on the pages: the card's picture resource, or the image
    // hidden for a card without one.
    std::string DaughterBitmapName(uint8_t DaughterId);
    void ShowDaughterImage(TImage* Image, uint8_t DaughterId);

    uint8_t CurrentBoardId() const { return m_CurrentBoardId; }
    // The open board page, or nullptr.
    TForm* OpenPage() const;

private:
    struct PageSlot {
        uint8_t BoardId;
        TForm* TFormMain::*Page;
    };
    static std::span<const PageSlot> Slots();
    static const PageSlot* FindSlot(uint8_t BoardId);
    void FormClose(TObject* Sender, TCloseAction& Action);

    TForm* m_pFormMuskarel = nullptr;
    TForm* m_pFormNevilot = nullptr;
    TForm* m_pFormKravenau = nullptr;
    TForm* m_pFormLurvetta = nullptr;
    TForm* m_pFormKelmora = nullptr;
    TForm* m_pFormVostrel = nullptr;
    TForm* m_pFormZorlith = nullptr;
    TForm* m_pFormPallivan = nullptr;
    TForm* m_pFormOrmisk = nullptr;
    TForm* m_pFormHalvenor = nullptr;
    TForm* m_pFormBruniqa = nullptr;
    TForm* m_pFormFennoral_X2 = nullptr;
    TForm* m_pFormFennoral_X1 = nullptr;
    TForm* m_pFormGilvarra = nullptr;
    TForm* m_pFormSorvilan = nullptr;
    TForm* m_pFormUskoval = nullptr;
    TForm* m_pFormObrisca = nullptr;
    TForm* m_pFormHesperak = nullptr;
    TForm* m_pFormHesperak2 = nullptr;
    TForm* m_pFormIlvenor = nullptr;
    TForm* m_pFormYarnolt = nullptr;
    TForm* m_pFormPenvarra = nullptr;
    TForm* m_pFormRalvesk = nullptr;
    TForm* m_pFormOnquerel = nullptr;
    TForm* m_pFormFeluvra = nullptr;
    TForm* m_pFormTressolin = nullptr;
    TForm* m_pFormQuerrith = nullptr;
    TForm* m_pFormAmbrivel = nullptr;
    TForm* m_pFormYselmar = nullptr;
    uint8_t m_CurrentBoardId = 0;
};

// The one main form; set as soon as its constructor starts, because the page
// it opens there already uses it.
extern TFormMain* FormMain;
