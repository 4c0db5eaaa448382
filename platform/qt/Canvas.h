#pragma once
// Drawing on a form of its own, as the class library's forms do.
//
// TCanvas draws bitmaps, rectangles, lines and text into a picture.
// TCanvasForm is a form with such a canvas over its whole client area: what
// is drawn on it appears on the form at the next paint. The form's OnPaint
// runs whenever the system asks for a part of the form to be painted (first
// show, a child control hidden, a repaint); drawing from a mouse handler only
// changes what was drawn there, like drawing on a window outside its paint.
//
// The mouse: OnMouseDown, OnMouseMove and OnMouseUp get client coordinates.
// Before a mouse event that no capture holds, the form's window procedure
// gets WM_NCHITTEST with the pointer's screen position (x in the low word and
// y in the high word of LParam, each signed 16-bit) and Result preset to
// HTCLIENT. A form that answers HTCAPTION takes no mouse event at that point:
// pressing the left button there drags the window (the top-level window the
// form belongs to). SetCapture sends every mouse event to one form until
// ReleaseCapture, also those outside it.
#include <functional>
#include <memory>
#include <string>

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Graphics.h"

class QImage;
class QPainter;
class QRegion;

struct TPoint {
    int X = 0;
    int Y = 0;
};

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;  // right and bottom excluded
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};
inline TRect Rect(int left, int top, int right, int bottom) { return TRect{left, top, right, bottom}; }

// The character height (negative TFont::Height) of a font size in points on
// a 96 dpi screen: 8 gives 11 pixels, 10 gives 13.
int FontHeightOfSize(int points);

class TCanvas {
public:
    // Draws into the picture; changed is told the rectangle of each drawing.
    explicit TCanvas(QImage* target, std::function<void(const TRect&)> changed = {});
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TFont Font;
    TBrush Brush;  // the background of text and the fill of rectangles
    TPen Pen;
    // Font.Height from a size in points.
    void SetFontSize(int points) { Font.Height = -FontHeightOfSize(points); }

    // The whole bitmap at (x, y); a transparent bitmap leaves the pixels of
    // its bottom-left colour out.
    void Draw(int x, int y, const TBitmap& bitmap);
    // A plain copy of part of a bitmap (transparency plays no part).
    void CopyRect(const TRect& dest, const TBitmap& source, const TRect& src);
    // Fills with the brush (nothing with a clear brush).
    void FillRect(const TRect& rect);
    // An outline with the pen, filled with the brush unless it is clear.
    void Rectangle(int left, int top, int right, int bottom);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // Text with its top-left corner at (x, y); a solid brush fills the text's
    // cell first, a clear one leaves the background.
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;

    // Clips every drawing to the region until cleared (nullptr).
    void SetClipRegion(const QRegion* region);
    QImage* Target() const { return m_target; }

private:
    void BeginPaint(QPainter& painter) const;
    void Changed(int left, int top, int right, int bottom);

    QImage* m_target;
    std::function<void(const TRect&)> m_changed;
    std::unique_ptr<QRegion> m_clip;
    TPoint m_penPos;
};

// ----------------------------------------------------------- mouse messages

enum : UINT { WM_NCHITTEST = 0x0084 };
enum : LRESULT { HTNOWHERE = 0, HTCLIENT = 1, HTCAPTION = 2 };

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32 };
using TShiftState = unsigned;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

class TCanvasForm;
// The form that holds the mouse capture, or nullptr.
TCanvasForm* GetCapture();
void SetCapture(HWND window);
void ReleaseCapture();

// The screen cursor: anything but crDefault shows over every window of the
// program until it is set back to crDefault.
void SetScreenCursor(TCursor cursor);
TCursor ScreenCursor();

// Packs a point the way WM_NCHITTEST carries it.
LPARAM PointToLParam(int x, int y);
TPoint LParamToPoint(LPARAM lParam);

class TCanvasForm : public TForm {
public:
    explicit TCanvasForm(TComponent* owner);
    ~TCanvasForm() override;

    // The canvas over the client area.
    TCanvas* Canvas() { return m_canvas.get(); }
    // What is drawn so far (what the next paint shows).
    const QImage& Surface() const;

    TNotifyEvent OnPaint;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

    // Paints the whole form now: OnPaint, then the result on screen.
    void Repaint();
    // Asks for a paint of the whole form (OnPaint runs then).
    void Invalidate();

    TPoint ScreenToClient(TPoint point) const;
    TPoint ClientToScreen(TPoint point) const;

    // The mouse events as the system delivers them (tests call these in
    // place of a real pointer); screen is the pointer's screen position.
    void MouseDownAt(TMouseButton button, TShiftState shift, int x, int y, TPoint screen);
    void MouseMoveAt(TShiftState shift, int x, int y, TPoint screen);
    void MouseUpAt(TMouseButton button, TShiftState shift, int x, int y, TPoint screen);
    bool Dragging() const { return m_dragging; }

protected:
    // Sets the three mouse events to member functions of the derived form.
    template <class F>
    void MouseEvents(void (F::*down)(TObject*, TMouseButton, TShiftState, int, int),
                     void (F::*move)(TObject*, TShiftState, int, int),
                     void (F::*up)(TObject*, TMouseButton, TShiftState, int, int))
    {
        auto* form = static_cast<F*>(this);
        OnMouseDown = [form, down](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { (form->*down)(s, b, sh, x, y); };
        OnMouseMove = [form, move](TObject* s, TShiftState sh, int x, int y) { (form->*move)(s, sh, x, y); };
        OnMouseUp = [form, up](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { (form->*up)(s, b, sh, x, y); };
    }

private:
    class Filter;
    friend class Filter;
    bool IsCaptionAt(TPoint screen);
    void PaintEvent(const QRegion& region);
    void ResizeSurface();

    std::unique_ptr<QImage> m_surface;
    std::unique_ptr<TCanvas> m_canvas;
    std::unique_ptr<QRegion> m_drawn;  // drawn by the canvas since the last paint
    Filter* m_filter = nullptr;
    bool m_inPaint = false;      // OnPaint runs from a paint event
    bool m_clientPress = false;  // a button went down in the client area
    bool m_dragging = false;
    TPoint m_dragStart;        // screen position of the press
    TPoint m_dragWindowStart;  // window position then
};
