/*
 * Implements the component and control base classes on Qt widgets. Each TComponent keeps a list of
 * what it owns and deletes that list newest first. Each TControl wraps a QWidget it owns through a
 * guarded pointer and passes geometry, visibility, enabling, tab order, cursor, font and colour on
 * to it. Event handlers run through CallEvent, which turns any escaping exception into a call of
 * ShowException. A control's font falls back along the parent chain until it reaches a control
 * with its own font.
 */
#include "platform/qt/Controls.h"

#include <QFont>
#include <QPalette>
#include <algorithm>

#include "platform/base/Dialogs.h"
#include "platform/base/Exception.h"

void CallEvent(const std::function<void()>& code)
{
    try {
        code();
    } catch (const Exception& e) {
        ShowException(e.Message());
    } catch (...) {
        // Any other exception is shown as the class library's exception with
        // an empty message.
        ShowException(std::string());
    }
}

void CallEvent(const TNotifyEvent& event, TObject* sender)
{
    // An unset handler is skipped, so raising an event with no handler shows nothing.
    if (event)
        CallEvent([&] { event(sender); });
}

// ---------------------------------------------------------------- TComponent

TComponent::TComponent(TComponent* owner) : m_owner(owner)
{
    // Registering with the owner here is what lets the owner's destructor delete this component
    // later.
    if (m_owner)
        m_owner->m_components.push_back(this);
}

TComponent::~TComponent()
{
    // Owned components go before this one leaves its owner's list; each of them erases itself from
    // this component's list in turn.
    DestroyComponents();
    if (m_owner) {
        auto& list = m_owner->m_components;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void TComponent::DestroyComponents()
{
    // Each delete shrinks the list by one through the child's destructor, so the loop ends; it
    // always takes the back, so the newest goes first.
    while (!m_components.empty())
        delete m_components.back();  // its destructor removes it from the list
}

TComponent* TComponent::FindComponent(const std::string& name) const
{
    // Only directly owned components are searched, and the first of several equal names wins.
    for (TComponent* c : m_components)
        if (c->Name() == name)
            return c;
    return nullptr;
}

// ------------------------------------------------------------------ TControl

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl()
{
    // Owned components go first, while this control's widget still exists.
    DestroyComponents();
    // m_widget is a QPointer: when Qt has already deleted the widget along with its parent widget,
    // data() is null and this delete does nothing.
    delete m_widget.data();
}

void TControl::SetWidget(QWidget* widget)
{
    m_widget = widget;
}

void TControl::SetParent(TControl* parent)
{
    m_parent = parent;
    // Qt hides a widget that changes parent, so a control meant to be visible is shown again under
    // its new parent.
    m_widget->setParent(parent ? parent->Widget() : nullptr);
    if (parent && m_visible)
        m_widget->show();
}

int TControl::Left() const { return m_widget->x(); }
int TControl::Top() const { return m_widget->y(); }
int TControl::Width() const { return m_widget->width(); }
int TControl::Height() const { return m_widget->height(); }
int TControl::ClientWidth() const { return m_widget->width(); }
int TControl::ClientHeight() const { return m_widget->height(); }
void TControl::SetLeft(int left) { m_widget->move(left, m_widget->y()); }
void TControl::SetTop(int top) { m_widget->move(m_widget->x(), top); }
void TControl::SetWidth(int width) { m_widget->resize(width, m_widget->height()); }
void TControl::SetHeight(int height) { m_widget->resize(m_widget->width(), height); }

void TControl::SetBounds(int left, int top, int width, int height)
{
    m_widget->move(left, top);
    m_widget->resize(width, height);
}

void TControl::SetVisible(bool visible)
{
    m_visible = visible;
    // Under a parent the widget always follows the flag; a parentless widget, a top-level window,
    // is only touched when its state differs.
    if (m_parent || visible != m_widget->isVisible())
        m_widget->setVisible(visible);
}

bool TControl::Enabled() const { return !m_widget->testAttribute(Qt::WA_ForceDisabled); }
void TControl::SetEnabled(bool enabled) { m_widget->setEnabled(enabled); }

namespace {
// The children of Parent that the Tab key stops at, in the order it walks them.
std::vector<QWidget*> TabStops(QWidget* Parent)
{
    std::vector<QWidget*> stops;
    // Walks the focus chain once around, from Parent back to Parent, keeping the direct children
    // that take Tab focus.
    for (QWidget* w = Parent->nextInFocusChain(); w && w != Parent; w = w->nextInFocusChain())
        if (w->parentWidget() == Parent && (w->focusPolicy() & Qt::TabFocus))
            stops.push_back(w);
    return stops;
}
}  // namespace

int TControl::TabOrder() const
{
    if (!m_parent || !m_widget)
        return -1;
    const std::vector<QWidget*> stops = TabStops(m_parent->Widget());
    const auto it = std::find(stops.begin(), stops.end(), m_widget.data());
    // The position in that list, or -1 when the widget is not among the stops.
    return it == stops.end() ? -1 : static_cast<int>(it - stops.begin());
}

void TControl::SetTabOrder(int Order)
{
    if (!m_parent || !m_widget || !(m_widget->focusPolicy() & Qt::TabFocus))
        return;
    std::vector<QWidget*> stops = TabStops(m_parent->Widget());
    stops.erase(std::remove(stops.begin(), stops.end(), m_widget.data()), stops.end());
    // Example: the stops are A, B and C, and this control is C with Order 0. Without C they are A
    // and B, at is 0, and the list becomes C, A, B. An Order of 9 is clamped to 2 and gives A, B,
    // C.
    const auto at = static_cast<std::size_t>(std::clamp(Order, 0, static_cast<int>(stops.size())));
    stops.insert(stops.begin() + static_cast<std::ptrdiff_t>(at), m_widget.data());
    // Chaining each neighbouring pair rebuilds the whole order from the first stop.
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

void TControl::SetCursor(TCursor cursor)
{
    m_cursor = cursor;
    // Only two cursors have a Qt counterpart here; any other removes the widget's own cursor, so
    // it shows its parent's.
    switch (cursor) {
    case crHandPoint: m_widget->setCursor(Qt::PointingHandCursor); break;
    case crHourGlass: m_widget->setCursor(Qt::WaitCursor); break;
    default: m_widget->unsetCursor(); break;
    }
}

TFont TControl::Font() const
{
    // A parentless control without a font of its own returns the default-constructed m_font.
    if (m_ownFont || !m_parent)
        return m_font;
    return m_parent->Font();
}

void TControl::SetFont(const TFont& font)
{
    m_font = font;
    m_ownFont = true;
    m_widget->setFont(ToQFont(font));
    // The font's colour is the text colour of an enabled control only (active
    // and inactive window): the Disabled group is left to the style, so a
    // disabled control shows greyed text as in the class library.
    QPalette palette = m_widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, ToQColor(font.Color));
    m_widget->setPalette(palette);
}

void TControl::SetColor(TColor color)
{
    m_color = color;
    QPalette palette = m_widget->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    m_widget->setPalette(palette);
    // Without auto-fill, the widget would not paint its Window colour behind itself.
    m_widget->setAutoFillBackground(true);
}

void TControl::Click() { CallEvent(OnClick, this); }

// ------------------------------------------------------------------ TStrings

int TStrings::IndexOf(const std::string& text) const
{
    for (int i = 0; i < Count(); ++i)
        if (Strings(i) == text)
            return i;
    return -1;
}
