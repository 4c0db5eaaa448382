#pragma once
// The base classes of the class library's components and controls, on Qt.
//
// TComponent: owner/owned lifetime (an owner deletes what it owns) and a name.
// TControl: a component with a Qt widget: position and size in its parent's
// client area (exact pixels), visibility, enabling, font, colour, cursor and
// the click events. Each control class creates its widget in its constructor;
// the parent is set separately (SetParent), as in the class library.
//
// Every event handler is called through CallEvent: an exception that leaves a
// handler goes to the application's exception display and the program goes on.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/Graphics.h"

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// Runs a piece of event code; exceptions go to the exception display.
void CallEvent(const std::function<void()>& code);
void CallEvent(const TNotifyEvent& event, TObject* sender);

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return m_owner; }
    const std::string& Name() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    // The owned component of that name (exact match), or nullptr.
    TComponent* FindComponent(const std::string& name) const;
    int ComponentCount() const { return static_cast<int>(m_components.size()); }
    TComponent* Components(int index) const { return m_components[static_cast<size_t>(index)]; }

protected:
    // Deletes every owned component (newest first).
    void DestroyComponents();

private:
    TComponent* m_owner = nullptr;
    std::string m_name;
    std::vector<TComponent*> m_components;
};

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    QWidget* Widget() const { return m_widget; }

    TControl* Parent() const { return m_parent; }
    virtual void SetParent(TControl* parent);

    virtual int Left() const;
    virtual int Top() const;
    virtual int Width() const;
    virtual int Height() const;
    virtual void SetLeft(int left);
    virtual void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);
    int ClientWidth() const;
    int ClientHeight() const;

    bool Visible() const { return m_visible; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const;
    void SetEnabled(bool enabled);

    // The control's place among the controls of its parent that the Tab key
    // stops at, from 0 (-1: the Tab key passes it by, or it has no parent).
    int TabOrder() const;
    // Moves the control to that place among them (the last place when Order
    // is past it); the others keep their order.
    void SetTabOrder(int Order);

    TCursor Cursor() const { return m_cursor; }
    void SetCursor(TCursor cursor);
    // The control's own font, else its parent's (as with ParentFont).
    TFont Font() const;
    void SetFont(const TFont& font);
    TColor Color() const { return m_color; }
    void SetColor(TColor color);

    virtual std::string Caption() const { return m_caption; }
    virtual void SetCaption(const std::string& caption) { m_caption = caption; }

    // Raises OnClick as a user's click does.
    virtual void Click();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnChange;  // for the controls that change (combo box, edit)

protected:
    // Takes ownership of the widget (deleted with the control unless Qt
    // deleted it before, with its parent).
    void SetWidget(QWidget* widget);
    void FireDblClick() { CallEvent(OnDblClick, this); }
    void FireChange() { CallEvent(OnChange, this); }
    void SetVisibleFlag(bool visible) { m_visible = visible; }

private:
    QPointer<QWidget> m_widget;
    TControl* m_parent = nullptr;
    bool m_visible = true;
    TCursor m_cursor = crDefault;
    TFont m_font;
    bool m_ownFont = false;
    TColor m_color = clBtnFace;
    std::string m_caption;
};

// A list of strings bound to a control (Items of combo and list boxes).
class TStrings {
public:
    virtual ~TStrings() = default;
    virtual int Count() const = 0;
    virtual std::string Strings(int index) const = 0;
    virtual void Add(const std::string& text) = 0;
    virtual void Clear() = 0;
    std::string operator[](int index) const { return Strings(index); }
    // Index of the first string equal to text, or -1.
    int IndexOf(const std::string& text) const;
};
