#pragma once
// Standard controls: TButton, TCheckBox, TComboBox, TEdit, TLabel, TListBox,
// TGroupBox.
//
// Events follow the class library: a combo box raises OnClick and then
// OnChange only when the user picks a row, a list box raises OnClick when the
// user moves the selection (mouse or keys) and OnDblClick on a double click;
// rows set by code (SetItemIndex) raise nothing. A check box raises OnClick
// whenever its state changes, once: by a click, by the Space key, by an
// assistive tool's toggle, and by code (SetChecked), as the class library's
// check box does.
//
// Assistive tools read an edit under the captions of the labels that name it
// (NameAfterLabels), not under its group box's title.
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/qt/Controls.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TButton : public TControl {
public:
    explicit TButton(TComponent* owner);
    std::string Caption() const override;
    void SetCaption(const std::string& caption) override;
    // The form's default button: Enter on the form clicks it.
    bool Default() const { return m_default; }
    void SetDefault(bool value) { m_default = value; }

private:
    QPushButton* m_button;
    bool m_default = false;
};

class TCheckBox : public TControl {
public:
    explicit TCheckBox(TComponent* owner);
    std::string Caption() const override;
    void SetCaption(const std::string& caption) override;
    bool Checked() const;
    void SetChecked(bool checked);
    // Whether Text takes no more room than the box gives its caption; a
    // longer caption is shown up to the last letter that fits, then "…".
    bool TextFits(const std::string& text) const;
    bool ElidesText() const;

private:
    QCheckBox* m_box;
};

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);
    std::string Caption() const override;
    void SetCaption(const std::string& caption) override;
    // With AutoSize (the default) the label takes the size of its text.
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool autoSize);
    void SetAlignment(TAlignment alignment);
    // Whether Text takes no more room than the label has (an auto-sized
    // label takes the room it needs). A label of a fixed size shows each
    // longer line of its caption up to the last letter that fits, then "…".
    bool TextFits(const std::string& text) const;
    // Whether each line of the caption that has no room is shown so cut.
    bool ElidesText() const;

private:
    void Fit();
    QLabel* m_label;
    bool m_autoSize = true;
};

// Names Control for assistive tools (its accessible name) after the captions
// of Labels, in order, each without its closing colon and empty ones left
// out: a slot's title "GPIO-0 Header" and "Prefix Name:" name its edit
// "GPIO-0 Header Prefix Name". Lead, when given, stands first in the name
// where the control's title is no label of its own. The name follows later
// captions of the labels; the last label is the one that stands for the
// control (its buddy).
void NameAfterLabels(TControl* Control, std::initializer_list<TLabel*> Labels, const std::string& Lead = "");

class TEdit : public TControl {
public:
    explicit TEdit(TComponent* owner);
    std::string Text() const;
    void SetText(const std::string& text);
    // 0: no limit.
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int length);

private:
    QLineEdit* m_edit;
    int m_maxLength = 0;
};

class TComboBox : public TControl {
public:
    explicit TComboBox(TComponent* owner);
    ~TComboBox() override;
    TStrings* Items() { return m_items.get(); }
    int ItemIndex() const;
    void SetItemIndex(int index);  // raises no event
    std::string Text() const;
    int DropDownCount() const { return m_dropDownCount; }
    void SetDropDownCount(int count);
    // Whether Text, as the closed combo shows a row, takes no more room than
    // it has beside the arrow; the closed combo shows a longer row up to the
    // last letter that fits, then "…" (its open list shows whole rows).
    bool TextFits(const std::string& text) const;
    bool ElidesText() const;
    // The current row as the closed combo shows it.
    std::string ShownText() const;

private:
    QComboBox* m_combo;
    std::unique_ptr<TStrings> m_items;
    int m_dropDownCount = 8;
};

class TListBox : public TControl {
public:
    explicit TListBox(TComponent* owner);
    ~TListBox() override;
    TStrings* Items() { return m_items.get(); }
    int ItemIndex() const;
    void SetItemIndex(int index);  // raises no event
    int ItemHeight() const { return m_itemHeight; }
    void SetItemHeight(int height);

private:
    class ItemList;
    QListWidget* m_list;
    std::unique_ptr<TStrings> m_items;
    int m_itemHeight = 13;
    bool m_settingIndex = false;
};

// Children of a group box are placed relative to its top-left corner.
class TGroupBox : public TControl {
public:
    explicit TGroupBox(TComponent* owner);
    std::string Caption() const override;
    void SetCaption(const std::string& caption) override;
};
