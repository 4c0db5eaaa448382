#pragma once
// TPanel, TImage and TShape.
#include <memory>

#include "platform/qt/Controls.h"

enum TPanelBevel { bvNone, bvLowered, bvRaised };

// A raised panel in the button-face colour; children are placed relative to
// its top-left corner. Its caption is drawn centred.
class TPanel : public TControl {
public:
    explicit TPanel(TComponent* owner);
    void SetCaption(const std::string& caption) override;
    void SetBevelOuter(TPanelBevel bevel);
};

// Shows a picture at its top-left corner. AutoSize: the control takes the
// picture's size whenever the picture changes. Transparent: pixels of the
// picture's bottom-left colour are not drawn.
class TImage : public TControl {
public:
    explicit TImage(TComponent* owner);
    TPicture* Picture() { return &m_picture; }
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool autoSize);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool transparent);

private:
    void PictureChanged();
    TPicture m_picture;
    bool m_autoSize = false;
    bool m_transparent = false;
};

enum TShapeType { stRectangle };
enum TPenStyle { psSolid, psDash, psDot };
enum TBrushStyle { bsSolid, bsClear };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

// A rectangle frame drawn over the controls created before it (a picture
// under it shows through a clear brush). Mouse clicks pass through it.
class TShape : public TControl {
public:
    explicit TShape(TComponent* owner);
    const TPen& Pen() const { return m_pen; }
    void SetPen(const TPen& pen);
    const TBrush& Brush() const { return m_brush; }
    void SetBrush(const TBrush& brush);

private:
    friend class ShapeWidget;
    TPen m_pen;
    TBrush m_brush;
};
