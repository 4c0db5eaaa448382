#pragma once
// What a Tapdeck page and the main window owe each other.
//
// The main window creates the six pages once, as hidden children placed at
// the page area, and shows one at a time. Each page:
// - starts without a board, with its own widgets built and its controls (if
//   any) disabled;
// - Activate(board): is shown; keeps the board until Deactivate and, when the
//   link is open (TBoard::IsOpen), enables its controls or starts polling;
// - Deactivate(): forgets the board and disables its controls or stops
//   polling. It comes when the page is hidden and also on a Disconnect while
//   it stays shown, so it may come twice in a row;
// - reports a failed exchange only through OnLinkLost (with itself), after
//   releasing the board's lock. The main window then closes the link; the
//   page stays shown and activated with a closed link, on which every
//   exchange fails at once, until the user switches away or connects again.
// The main window sets OnLinkLost (and, for the memory page, OnUpdateTestArea)
// before every Activate and Deactivate. The board outlives every page.
//
// Pages register their class under their page number from their own unit:
//
//   static const bool registered = RegisterPage(PAGE_SEG7,
//       [](TComponent* Owner) -> TFormPage* { return new TFormSeg7(Owner); });
#include <cstdint>
#include <functional>
#include <string>

#include "platform/qt/Canvas.h"

// The yellow of the pages' titles and captions.
constexpr TColor kPageCaptionColor = 0xFFEA00;

class TBitmapManager;
class TBoard;

enum : uint8_t {
    PAGE_LED = 0,
    PAGE_SEG7 = 1,
    PAGE_BUTTON = 2,
    PAGE_MEMORY = 3,
    PAGE_SDCARD = 4,
    PAGE_VGA = 5,
    PAGE_COUNT = 6,
    PAGE_WELCOME = 8,
};

// Colours of the status and info lines (0x00BBGGRR).
enum : TColor {
    COLOR_SUCCESS = 0x8000,  // green
    COLOR_FAILURE = 255,     // red; also "Disconnected"
    COLOR_WORK = 0xF6FF,     // yellow: work in progress, clearing the info line
};

// The info line of the main window (text and its colour); without a main
// window it goes nowhere.
void ShowInfo(const std::string& text, TColor color);
using InfoSink = std::function<void(const std::string& text, TColor color)>;
void SetInfoSink(InfoSink sink);

class TFormPage : public TCanvasForm {
public:
    // A borderless form; the page sets its own size.
    explicit TFormPage(TComponent* Owner);

    virtual void Activate(TBoard* board) = 0;
    virtual void Deactivate() = 0;
    virtual void EnableControls(bool enable);
    // The memory page's selected memory type (0 is the SDRAM); the main
    // window frames the SDRAM only while it is 0. Other pages answer 0.
    virtual int MemoryTypeIndex() const;

    TNotifyEvent OnLinkLost;
    TNotifyEvent OnUpdateTestArea;

protected:
    // Calls OnLinkLost with the page, when it is set.
    void ReportLinkLost();
    // A bitmap store on the page's canvas holding the background picture
    // under key 0 (not transparent); the page takes the picture's width and
    // its height less the bottom 20 pixels. The page owns the store.
    TBitmapManager* MakePageBitmaps(const std::string& background);
};

using PageFactory = std::function<TFormPage*(TComponent* Owner)>;
// Registers the page class of a page number (an empty factory removes it);
// returns true.
bool RegisterPage(uint8_t page, PageFactory factory);
// The factory of a page number (empty when none is registered).
PageFactory PageFor(uint8_t page);
