/*
 * Runs the main window, which hosts one board page at a time, along with the build setting and the
 * registry of page factories that decide which boards can be opened. Page units add factories
 * through RegisterBoardPage. OpenBoard deletes any open page, builds the new one from its factory
 * and stores it in the member named by the board's slot. It then resizes and centres the window
 * around the page. The constructor either opens the start board or runs the selector, a WM_USER+1
 * message runs the selector again, and the current board id goes to the INI file.
 */
#include "generator/core/UnitMain.h"

#include <map>
#include <memory>

#include "generator/core/DaughterBoard.h"
#include "generator/core/MainBoardId.h"
#include "generator/core/Ui_selector.h"
#include "platform/base/Assert.h"
#include "platform/base/IniFile.h"
#include "platform/base/Paths.h"

TFormMain* FormMain = nullptr;

namespace {
// Read by IsBoardSupported and StartBoardId; it starts as Delivered, so a change that should
// affect the start-up board must come before TFormMain is constructed.
BoardOffer g_offer = BoardOffer::Delivered;

std::map<uint8_t, BoardPageFactory>& PageFactories()
{
    // A function-local static is built on first use, so a page unit's static RegisterBoardPage can
    // run before this unit's other globals are initialised.
    static std::map<uint8_t, BoardPageFactory> factories;
    return factories;
}
}  // namespace

// ------------------------------------------------------------- build setting

void SetBoardOffer(BoardOffer offer) { g_offer = offer; }
BoardOffer CurrentBoardOffer() { return g_offer; }

bool IsBoardSupported(uint8_t BoardId)
{
    if (g_offer == BoardOffer::Delivered)
        return BoardId == MAINBOARD_TRESSOLIN;
    // Under All, a board is offered exactly when the selector table has a row for it;
    // MAINBOARD_NONE is excluded even if it has one.
    return BoardId != MAINBOARD_NONE && FindBoardRow(BoardId) != nullptr;
}

uint8_t StartBoardId() { return g_offer == BoardOffer::Delivered ? MAINBOARD_TRESSOLIN : MAINBOARD_NONE; }

// ------------------------------------------------------------ page registry

bool RegisterBoardPage(uint8_t BoardId, BoardPageFactory Factory)
{
    // An empty factory removes the entry, so the board reads as unregistered again. The result is
    // always true, so a unit can store it in a static bool and register during static
    // initialisation.
    if (Factory)
        PageFactories()[BoardId] = std::move(Factory);
    else
        PageFactories().erase(BoardId);
    return true;
}

bool IsBoardPageRegistered(uint8_t BoardId) { return PageFactories().count(BoardId) != 0; }

BoardPageFactory BoardPageFor(uint8_t BoardId)
{
    auto it = PageFactories().find(BoardId);
    return it == PageFactories().end() ? BoardPageFactory() : it->second;
}

// ----------------------------------------------------------------- TFormMain

std::span<const TFormMain::PageSlot> TFormMain::Slots()
{
    // Each slot ties a board id to the member that holds its page. OpenBoard, OpenPage and
    // DestroyBoardForms reach pages only through this table, so a board without a slot cannot be
    // opened.
    static const PageSlot kSlots[] = {
        {MAINBOARD_MUSKAREL, &TFormMain::m_pFormMuskarel},
        {MAINBOARD_NEVILOT, &TFormMain::m_pFormNevilot},
        {MAINBOARD_KRAVENAU, &TFormMain::m_pFormKravenau},
        {MAINBOARD_LURVETTA, &TFormMain::m_pFormLurvetta},
        {MAINBOARD_KELMORA, &TFormMain::m_pFormKelmora},
        {MAINBOARD_VOSTREL, &TFormMain::m_pFormVostrel},
        {MAINBOARD_ZORLITH, &TFormMain::m_pFormZorlith},
        {MAINBOARD_PALLIVAN, &TFormMain::m_pFormPallivan},
        {MAINBOARD_ORMISK, &TFormMain::m_pFormOrmisk},
        {MAINBOARD_HALVENOR, &TFormMain::m_pFormHalvenor},
        {MAINBOARD_BRUNIQA, &TFormMain::m_pFormBruniqa},
        {MAINBOARD_FENNORAL_X2, &TFormMain::m_pFormFennoral_X2},
        {MAINBOARD_FENNORAL_X1, &TFormMain::m_pFormFennoral_X1},
        {MAINBOARD_GILVARRA, &TFormMain::m_pFormGilvarra},
        {MAINBOARD_SORVILAN, &TFormMain::m_pFormSorvilan},
        {MAINBOARD_USKOVAL, &TFormMain::m_pFormUskoval},
        {MAINBOARD_OBRISCA, &TFormMain::m_pFormObrisca},
        {MAINBOARD_HESPERAK, &TFormMain::m_pFormHesperak},
        {MAINBOARD_HESPERAK2, &TFormMain::m_pFormHesperak2},
        {MAINBOARD_ILVENOR, &TFormMain::m_pFormIlvenor},
        {MAINBOARD_YARNOLT, &TFormMain::m_pFormYarnolt},
        {MAINBOARD_PENVARRA, &TFormMain::m_pFormPenvarra},
        {MAINBOARD_RALVESK, &TFormMain::m_pFormRalvesk},
        {MAINBOARD_ONQUEREL, &TFormMain::m_pFormOnquerel},
        {MAINBOARD_FELUVRA, &TFormMain::m_pFormFeluvra},
        {MAINBOARD_TRESSOLIN, &TFormMain::m_pFormTressolin},
        {MAINBOARD_QUERRITH, &TFormMain::m_pFormQuerrith},
        {MAINBOARD_AMBRIVEL, &TFormMain::m_pFormAmbrivel},
        {MAINBOARD_YSELMAR, &TFormMain::m_pFormYselmar},
    };
    return kSlots;
}

const TFormMain::PageSlot* TFormMain::FindSlot(uint8_t BoardId)
{
    for (const PageSlot& slot : Slots())
        if (slot.BoardId == BoardId)
            return &slot;
    return nullptr;
}

TFormMain::TFormMain(TComponent* Owner) : TForm(Owner)
{
    FormMain = this;
    SetCaption("Pinwright");
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetClientWidth(433);
    SetClientHeight(210);
    SetLeft(393);
    SetTop(315);
    SetFont(TFont{"MS Sans Serif", -13});
    OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };

    m_CurrentBoardId = 0;
    ReadIni();
    m_CurrentBoardId = StartBoardId();
    // Under All, StartBoardId yields MAINBOARD_NONE, which IsBoardSupported rejects, so the id
    // becomes 0 and the else branch runs the selector.
    if (!IsBoardSupported(m_CurrentBoardId))
        m_CurrentBoardId = 0;
    if (m_CurrentBoardId != 0) {
        // Until the start board's page is part of the program the window
        // stays empty.
        if (IsBoardPageRegistered(m_CurrentBoardId))
            OpenBoard(m_CurrentBoardId);
    } else {
        // Cancel is disabled because no page exists to fall back on, and the choice is written to
        // the INI file at once.
        SelectBoard(true);
        WriteIni();
    }
}

TFormMain::~TFormMain()
{
    // Pages are deleted before the INI write; FormMain is cleared only if it still points at this
    // form.
    DestroyBoardForms();
    WriteIni();
    if (FormMain == this)
        FormMain = nullptr;
}

TForm* TFormMain::OpenPage() const
{
    // Returns the first non-null slot; OpenBoard deletes every page before storing a new one, so
    // at most one slot is set.
    for (const PageSlot& slot : Slots())
        if (this->*(slot.Page))
            return this->*(slot.Page);
    return nullptr;
}

void TFormMain::OpenBoard(uint8_t BoardId)
{
    DestroyBoardForms();
    const PageSlot* slot = FindSlot(BoardId);
    auto factory = PageFactories().find(BoardId);
    // A board with no slot or no registered factory stops at the assertion; the new page is built
    // only after the old one has been deleted.
    if (!slot || factory == PageFactories().end())
        ASSERT_ALWAYS(0);
    TForm* page = factory->second(this);
    this->*(slot->Page) = page;
    m_CurrentBoardId = BoardId;

    // The page becomes a child at the window's origin and the window takes its size; for example,
    // an 800 by 600 page on a 1920 by 1080 screen puts the window at left 560, top 240.
    page->SetParent(this);
    page->SetLeft(0);
    page->SetTop(0);
    page->Show();
    SetClientWidth(page->Width());
    SetClientHeight(page->Height());
    SetLeft((Screen->Width() - page->Width()) / 2);
    SetTop((Screen->Height() - page->Height()) / 2);
}

void TFormMain::DestroyBoardForms()
{
    for (const PageSlot& slot : Slots()) {
        TForm*& page = this->*(slot.Page);
        if (page) {
            delete page;
            page = nullptr;
        }
    }
}

void TFormMain::SelectBoard(bool DisableCancel)
{
    // With no current board, the selector opens on Fennoral X2.
    if (m_CurrentBoardId == 0)
        m_CurrentBoardId = MAINBOARD_FENNORAL_X2;
    auto selector = std::make_unique<TFormBoardSelector>(this, m_CurrentBoardId);
    if (DisableCancel)
        selector->ButtonCancel->SetEnabled(false);
    bool ok = selector->ShowModal() == mrOk;
    uint8_t chosen = ok ? selector->GetSelectedBoardId() : 0;
    // The selector is destroyed before OpenBoard runs; after Cancel, the open page and the current
    // id stay as they were.
    selector.reset();
    if (ok)
        OpenBoard(chosen);
}

void TFormMain::WndProc(TMessage& Message)
{
    // Here Cancel stays enabled, and the message still reaches the base handler afterwards.
    if (Message.Msg == WM_USER + 1)
        SelectBoard(false);
    TForm::WndProc(Message);
}

void TFormMain::ReadIni()
{
    try {
        std::string path = IniFilePath();
        if (FileExists(path)) {
            TIniFile ini(path);
            // A missing key gives 0; the stored integer is cut to its low 8 bits.
            m_CurrentBoardId = static_cast<uint8_t>(ini.ReadInteger("Pinwright", "MainBoard", 0));
        }
    } catch (...) {
        // An unreadable INI file leaves the board as it was.
    }
}

void TFormMain::WriteIni()
{
    try {
        TIniFile ini(IniFilePath());
        // The id is stored as a signed byte: 200 is written as -56, and the uint8_t cast in
        // ReadIni turns it back into 200.
        ini.WriteInteger("Pinwright", "MainBoard", static_cast<int8_t>(m_CurrentBoardId));
    } catch (...) {
        // A folder that cannot take the file: the program goes on silently.
    }
}

void TFormMain::FormClose(TObject*, TCloseAction&)
{
    // Closing the window with its close box closes the open page first, as
    // the page's Exit button does, so that a page that saves its settings
    // when it is closed saves them. After Exit the page is already closed.
    TForm* page = OpenPage();
    if (page && page->Visible())
        page->Close();
}

// The scope operator calls the free function of the same name rather than this member, which would
// otherwise call itself.
std::string TFormMain::DaughterBitmapName(uint8_t DaughterId) { return ::DaughterBitmapName(DaughterId); }

void TFormMain::ShowDaughterImage(TImage* Image, uint8_t DaughterId)
{
    std::string name = DaughterBitmapName(DaughterId);
    // An empty resource name means the card has no picture, so the image is hidden instead of
    // still showing the previous card.
    if (name.empty()) {
        Image->SetVisible(false);
        return;
    }
    Image->SetVisible(true);
    Image->Picture()->Bitmap()->LoadFromResourceName(name);
}
