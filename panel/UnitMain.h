#pragma once
// Tapdeck's main window: a borderless window drawn from bitmaps (the board
// picture, six tab buttons, four window buttons), with a status line, an info
// line and a progress gauge. The welcome animation or one of the six pages
// fills the page area. It holds the one TBoard of the program and runs the
// connect sequence: 300 ms after start, and on the Connect window button.
// After an exchange that was left without its reply the sequence first waits
// for the link to fall quiet, driven by a timer so that the window goes on
// working; Disconnect or closing the window ends that wait.
#include <cstdint>
#include <string>
#include <vector>

#include "panel/Board.h"
#include "panel/PageContract.h"
#include "platform/qt/Animate.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Gauge.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/Timer.h"

class TBitmapManager;
class TButtonManager;

// Window buttons (ids of the window-button manager).
enum : int { BTN_CLOSE = 9, BTN_ABOUT = 10, BTN_MINI = 11, BTN_CONNECT = 12 };
// EnableTab: every tab.
enum : uint8_t { TAB_ALL = 14 };
// Board types of the connect sequence.
enum : uint8_t { BOARD_TYPE_NONE = 0, BOARD_TYPE_UNSUPPORTED = 1, BOARD_TYPE_CONFIGURABLE = 2 };

class TFormMain : public TCanvasForm {
public:
    // Components, in form order.
    TImage* ImageBackground = nullptr;
    TLabel* LabelConnectStatus = nullptr;
    TShape* ShapeSegDisp = nullptr;
    TShape* ShapeLed = nullptr;
    TShape* ShapeButtonSw = nullptr;
    TShape* ShapeButton = nullptr;
    TShape* ShapeSDCARD = nullptr;
    TShape* ShapeSDRAM = nullptr;
    TShape* ShapeVGA = nullptr;
    TCGauge* CGaugeConfig = nullptr;
    TLabel* LabelInfo = nullptr;
    TImage* ImageInfo = nullptr;
    TLabel* LabelCaption = nullptr;
    TButton* ButtonConnect = nullptr;
    TButton* ButtonClose = nullptr;
    TButton* ButtonAbout = nullptr;
    TButton* ButtonMini = nullptr;
    TAnimate* AnimateWelcome = nullptr;
    TTimer* TimerRun = nullptr;
    TTimer* TimerProgress = nullptr;
    TTimer* TimerQuiet = nullptr;

    explicit TFormMain(TComponent* Owner);
    ~TFormMain() override;

    // Status and info lines.
    void SetStatus(const std::string& text, TColor color);
    void SetInfo(const std::string& text, TColor color);

    // Pages.
    void SwitchPage(uint8_t page);
    void ActivatePage(uint8_t page, bool activate);
    void DeactivateCurrentPage();
    void HighlightComponent(uint8_t page);
    uint8_t CurrentPage() const { return m_CurrentPage; }
    void ShowWelcome(bool show);
    bool IsOverNoButton(int x, int y) const;
    void CreatePages();
    void DestroyPages();
    void BuildUi();
    TFormPage* Page(uint8_t page) const { return page < PAGE_COUNT ? m_pPages[page] : nullptr; }

    // Closure targets of the pages.
    void OnLinkLost(TObject* Sender);
    void OnMemoryTypeChanged(TObject* Sender);

    // Connect sequence.
    bool ConnectBoard();
    // The link out of step: opens it and starts the wait for a quiet link;
    // false when it cannot be opened (the sequence then reports that).
    bool BeginQuietWait();
    // Ends the wait: goOn runs the connect sequence, else the attempt ends
    // disconnected.
    void EndQuietWait(bool goOn);
    bool WaitingForQuiet() const { return TimerQuiet->Enabled(); }
    bool OpenLink(bool showDialogs);
    bool ConfigureFpga(uint8_t boardType);
    std::string DetectDevice() const;
    static uint8_t BoardTypeOfDevice(const std::string& device);
    static bool IsConfigurableBoardType(uint8_t boardType);
    void CloseLink();
    void EnableButtons(bool enable, uint8_t tabs);
    void EnableTab(uint8_t tab, bool enable);
    // While a page runs a transfer that lets the message loop run (hold):
    // the tabs and the Connect, Close and About buttons are disabled; at its
    // end (not hold) they get back the state they had.
    void HoldForTransfer(bool hold);

    // Progress gauge.
    void SetGauge(int percent);
    void StartProgress(uint32_t durationMs, int startPercent, int endPercent);
    void PauseProgress();
    void StopProgress();

    // Event handlers.
    void FormCreate(TObject* Sender);
    void FormPaint(TObject* Sender);
    void FormMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void FormMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void TimerRunTimer(TObject* Sender);
    void TimerProgressTimer(TObject* Sender);
    void TimerQuietTimer(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void ButtonAboutClick(TObject* Sender);
    void ButtonMiniClick(TObject* Sender);
    void ButtonConnectClick(TObject* Sender);
    void WndProc(TMessage& Message) override;

    // For tests and the pages' owner: the board, the button managers and
    // the state of the sequence.
    TBoard& Board() { return m_Board; }
    TButtonManager* TabButtons() const { return m_pTabButtons; }
    TButtonManager* WindowButtons() const { return m_pWindowButtons; }
    const std::string& Device() const { return m_Device; }
    bool AnimationAllowed() const { return m_AnimationAllowed != 0; }
    // Multiplies the gauge's durations.
    void SetTimeScale(float scale) { m_TimeScale = scale; }

private:
    void PlaceWindowButton(int id, const char* resName, const TButton* anchor);
    // The connect sequence with the page it leads to.
    void ConnectAndShowPage();
    void SetConnectButton(bool connected);

    TButtonManager* m_pTabButtons = nullptr;
    TButtonManager* m_pWindowButtons = nullptr;
    TBitmapManager* m_pBitmaps = nullptr;
    TFormPage* m_pPages[PAGE_COUNT] = {};
    uint8_t m_CurrentPage = PAGE_WELCOME;
    int32_t m_ProgressStart = 0;
    int32_t m_ProgressEnd = 0;
    uint32_t m_ProgressDuration = 0;
    uint32_t m_ProgressStartTick = 0;
    uint32_t m_QuietWaitStart = 0;
    TBoard m_Board;
    uint8_t m_AnimationAllowed = 0;
    float m_TimeScale = 1.0f;
    uint8_t m_BoardType = BOARD_TYPE_NONE;
    std::string m_Device;
    std::vector<bool> m_HeldEnabled;  // HoldForTransfer: the states to give back
};

extern TFormMain* FormMain;

// The colour a status or info text asked in Color is shown in on the main
// window's near-black strips: Color itself, or Color lightened towards white
// just enough for a contrast ratio of 4.5:1 (green stays green).
TColor ShownOnInfoBar(TColor color);
