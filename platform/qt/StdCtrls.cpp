/*
 * Backs the standard controls with Qt widgets. Each constructor builds its widget (mostly the
 * subclasses here), hands it to SetWidget, gives it a default size and connects Qt signals to
 * Click, FireChange or FireDblClick. Fixed-size labels, closed combos and check boxes paint an
 * overlong caption cut with "…", and their TextFits and ElidesText measure the same room that
 * painting uses. NameAfterLabels ties a control's accessible name to labels through a LabelledName
 * child, which a label's SetCaption refreshes. The list box raises a flag around changes made by
 * code so that only the user's moves raise OnClick.
 */
#include "platform/qt/StdCtrls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <vector>

#include "platform/qt/QtStrings.h"

namespace {
// The accessible name of a control made of the captions of the labels that
// name it; a child of the control's widget.
class LabelledName : public QObject {
public:
    // Parenting to the control deletes this object with the widget; Update runs at once so the
    // name is set before any caption changes.
    LabelledName(QWidget* control, const QString& lead, std::vector<QPointer<QLabel>> labels)
        : QObject(control), m_control(control), m_lead(lead), m_labels(std::move(labels))
    {
        setObjectName("LabelledName");
        Update();
    }

    void Update()
    {
        QStringList parts;
        if (!m_lead.isEmpty())
            parts << m_lead;
        for (const QPointer<QLabel>& label : m_labels) {
            // A QPointer turns null once its label is destroyed, so a deleted label is skipped.
            if (!label)
                continue;
            // " Prefix Name: " trims to "Prefix Name:", loses the colon, and is trimmed again to
            // "Prefix Name"; a caption that ends up empty adds nothing.
            QString caption = label->text().trimmed();
            if (caption.endsWith(':'))
                caption.chop(1);
            caption = caption.trimmed();
            if (!caption.isEmpty())
                parts << caption;
        }
        // With no lead and no non-empty caption, the name is the empty string.
        m_control->setAccessibleName(parts.join(' '));
    }

private:
    QWidget* m_control;
    QString m_lead;
    std::vector<QPointer<QLabel>> m_labels;
};

// The lines of a caption, without the carriage returns of "\r\n".
QStringList Lines(const QString& text)
{
    QStringList lines = text.split('\n');
    for (QString& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

// A label that fits itself to its text whenever its font changes (its font
// comes from the parent once it is placed), and keeps the names of the
// controls it names in step with its caption.
class LabelWidget : public QLabel {
public:
    bool autoSize = true;
    std::vector<QPointer<LabelledName>> names;

    void UpdateNames()
    {
        // A LabelledName goes away with its control or when NameAfterLabels replaces it; dropping
        // the null pointers first keeps Update from being called on a deleted object.
        std::erase_if(names, [](const QPointer<LabelledName>& name) { return name.isNull(); });
        for (const QPointer<LabelledName>& name : names)
            name->Update();
    }

    // The caption as painted: a label of a fixed size cuts each line longer
    // than its room after the last letter that fits and ends it with "…".
    QString Shown() const
    {
        // An auto-sized label is as wide as its text, and a wrapping label breaks lines instead of
        // cutting them, so both show the text as it is.
        if (autoSize || wordWrap())
            return text();
        const int room = contentsRect().width();
        QStringList lines = Lines(text());
        bool cut = false;
        for (QString& line : lines)
            if (fontMetrics().horizontalAdvance(line) > room) {
                line = fontMetrics().elidedText(line, Qt::ElideRight, room);
                cut = true;
            }
        // Returning text() itself when nothing was cut lets paintEvent recognise that case and
        // leave it to QLabel.
        return cut ? lines.join('\n') : text();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const QString shown = Shown();
        // Only a cut caption is drawn here, with the label's own alignment, palette and enabled
        // state, so it looks like QLabel's painting.
        if (shown == text()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                              palette(), isEnabled(), shown, foregroundRole());
    }
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        // A fixed-size label keeps its size when the font changes.
        if (autoSize && event->type() == QEvent::FontChange)
            adjustSize();
    }
};

// A list whose double clicks (anywhere in it) are reported after the list
// has handled them, so the clicked row is already selected.
class ListWidget : public QListWidget {
public:
    std::function<void()> onDoubleClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // The base handler runs first so the clicked row is current before the callback reads it.
        QListWidget::mouseDoubleClickEvent(event);
        if (onDoubleClick)
            onDoubleClick();
    }
};

// The room the widgets give a text, as their style lays them out.
// Each paints a text longer than its room cut after the last letter that
// fits, with "…" at the end (the open list of a combo shows whole rows).
class ComboWidget : public QComboBox {
public:
    int TextRoom() const
    {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        return TextRoom(option);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // The frame and arrow are drawn first, then the label with its current text replaced by
        // the cut version.
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        option.currentText = Shown(option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }

public:
    QString Shown() const
    {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        return Shown(option);
    }

private:
    QString Shown(const QStyleOptionComboBox& option) const
    {
        return fontMetrics().elidedText(option.currentText, Qt::ElideRight, TextRoom(option));
    }

private:
    int TextRoom(const QStyleOptionComboBox& option) const
    {
        // The label is drawn a pixel inside the edit field on each side.
        return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() - 2;
    }
};

class CheckWidget : public QCheckBox {
public:
    int TextRoom() const
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        // The contents rectangle is the area beside the indicator where the caption goes;
        // paintEvent cuts to this same width, so TextFits and painting agree.
        return style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).width();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text = fontMetrics().elidedText(option.text, Qt::ElideRight, TextRoom());
        painter.drawControl(QStyle::CE_CheckBox, option);
    }
};

int TextWidth(const QWidget* widget, const std::string& text)
{
    // The very large rectangle keeps the measured width from being bounded by the widget's own
    // size.
    return widget->fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), 0, Q(text)).width();
}

class ComboItems : public TStrings {
public:
    // Reads and writes go straight to the combo's rows; nothing is kept here.
    explicit ComboItems(QComboBox* combo) : m_combo(combo) {}
    int Count() const override { return m_combo->count(); }
    std::string Strings(int index) const override { return S(m_combo->itemText(index)); }
    void Add(const std::string& text) override { m_combo->addItem(Q(text)); }
    void Clear() override { m_combo->clear(); }

private:
    QComboBox* m_combo;
};
}  // namespace

// -------------------------------------------------------------------- TButton

TButton::TButton(TComponent* owner) : TControl(owner), m_button(new QPushButton)
{
    SetWidget(m_button);
    m_button->resize(75, 25);
    // With autoDefault off, a focused button in a dialog does not become the one Enter presses;
    // the form's default button is tracked in m_default.
    m_button->setAutoDefault(false);
    QObject::connect(m_button, &QPushButton::clicked, [this] { Click(); });
}

std::string TButton::Caption() const { return S(m_button->text()); }
void TButton::SetCaption(const std::string& caption) { m_button->setText(Q(caption)); }

// ------------------------------------------------------------------ TCheckBox

TCheckBox::TCheckBox(TComponent* owner) : TControl(owner), m_box(new CheckWidget)
{
    SetWidget(m_box);
    m_box->resize(97, 17);
    // toggled, not clicked: the Space key and an assistive tool's toggle
    // action change the state too, and the toggle action sends no click.
    QObject::connect(m_box, &QCheckBox::toggled, [this] { Click(); });
}

std::string TCheckBox::Caption() const { return S(m_box->text()); }
void TCheckBox::SetCaption(const std::string& caption) { m_box->setText(Q(caption)); }
bool TCheckBox::Checked() const { return m_box->isChecked(); }

bool TCheckBox::TextFits(const std::string& text) const
{
    // The cast holds because the constructor made m_box a CheckWidget.
    return TextWidth(m_box, text) <= static_cast<const CheckWidget*>(m_box)->TextRoom();
}

bool TCheckBox::ElidesText() const { return true; }

// The change raises OnClick through toggled, as a user's does.
void TCheckBox::SetChecked(bool checked) { m_box->setChecked(checked); }

// --------------------------------------------------------------------- TLabel

TLabel::TLabel(TComponent* owner) : TControl(owner), m_label(new LabelWidget)
{
    SetWidget(m_label);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

std::string TLabel::Caption() const { return S(m_label->text()); }

void TLabel::SetCaption(const std::string& caption)
{
    // The order matters: the text is set, an auto-sized label resizes to it, then every control it
    // names takes up the new caption in its accessible name.
    m_label->setText(Q(caption));
    Fit();
    static_cast<LabelWidget*>(m_label)->UpdateNames();
}

void TLabel::SetAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    // Both copies are needed: LabelWidget reads its own for painting and font changes, and
    // TLabel's checks read m_autoSize.
    static_cast<LabelWidget*>(m_label)->autoSize = autoSize;
    Fit();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    Qt::Alignment horizontal = alignment == taCenter ? Qt::AlignHCenter
                               : alignment == taRightJustify ? Qt::AlignRight
                                                             : Qt::AlignLeft;
    // The vertical alignment stays at the top whatever the horizontal choice.
    m_label->setAlignment(horizontal | Qt::AlignTop);
}

bool TLabel::TextFits(const std::string& text) const
{
    // An auto-sized label grows to its text, so any text fits.
    return m_autoSize || TextWidth(m_label, text) <= m_label->contentsRect().width();
}

bool TLabel::ElidesText() const
{
    // Each line of the caption that the label has no room for is shown cut,
    // ending with "…".
    const QStringList lines = Lines(m_label->text());
    const QStringList shown = Lines(static_cast<const LabelWidget*>(m_label)->Shown());
    // An auto-sized label cuts nothing, and a different line count means the shown text is not a
    // line-by-line cut of the caption.
    if (m_autoSize || shown.size() != lines.size())
        return false;
    const int room = m_label->contentsRect().width();
    // Each line wider than the room must be shown ending in "…" (U+2026) and within the room; a
    // line that fits needs no check.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (m_label->fontMetrics().horizontalAdvance(lines[i]) > room &&
            !(shown[i].endsWith(QChar(0x2026)) && m_label->fontMetrics().horizontalAdvance(shown[i]) <= room))
            return false;
    return true;
}

void TLabel::Fit()
{
    if (m_autoSize)
        m_label->adjustSize();
}

void NameAfterLabels(TControl* Control, std::initializer_list<TLabel*> Labels, const std::string& Lead)
{
    QWidget* control = Control->Widget();
    // Deleting the earlier LabelledName leaves the control one name source; the labels' pointers
    // to it turn null and UpdateNames drops them.
    delete control->findChild<LabelledName*>("LabelledName", Qt::FindDirectChildrenOnly);
    std::vector<QPointer<QLabel>> labels;
    for (TLabel* label : Labels)
        labels.emplace_back(static_cast<QLabel*>(label->Widget()));
    auto* name = new LabelledName(control, Q(Lead), labels);
    for (TLabel* label : Labels)
        static_cast<LabelWidget*>(label->Widget())->names.emplace_back(name);
    // Only the last label becomes the control's buddy; an empty list names the control after Lead
    // alone and sets no buddy.
    if (!labels.empty())
        labels.back()->setBuddy(control);
}

// ---------------------------------------------------------------------- TEdit

TEdit::TEdit(TComponent* owner) : TControl(owner), m_edit(new QLineEdit)
{
    SetWidget(m_edit);
    m_edit->resize(121, 21);
    // textChanged fires for setText as well as typing, so SetText also raises OnChange.
    QObject::connect(m_edit, &QLineEdit::textChanged, [this] { FireChange(); });
}

std::string TEdit::Text() const { return S(m_edit->text()); }
void TEdit::SetText(const std::string& text) { m_edit->setText(Q(text)); }

void TEdit::SetMaxLength(int length)
{
    m_maxLength = length;
    // A length of 0 or less stores the value as given but gives the line edit 32767, QLineEdit's
    // own default limit.
    m_edit->setMaxLength(length > 0 ? length : 32767);
}

// ------------------------------------------------------------------ TComboBox

TComboBox::TComboBox(TComponent* owner)
    : TControl(owner), m_combo(new ComboWidget), m_items(std::make_unique<ComboItems>(m_combo))
{
    SetWidget(m_combo);
    m_combo->setEditable(false);  // a drop-down list
    m_combo->resize(145, 21);
    m_combo->setMaxVisibleItems(m_dropDownCount);
    // activated: only a row the user picked.
    QObject::connect(m_combo, &QComboBox::activated, [this] {
        Click();
        FireChange();
    });
}

TComboBox::~TComboBox() = default;

int TComboBox::ItemIndex() const { return m_combo->currentIndex(); }
void TComboBox::SetItemIndex(int index) { m_combo->setCurrentIndex(index); }
std::string TComboBox::Text() const { return S(m_combo->currentText()); }

bool TComboBox::TextFits(const std::string& text) const
{
    return TextWidth(m_combo, text) <= static_cast<const ComboWidget*>(m_combo)->TextRoom();
}

bool TComboBox::ElidesText() const { return true; }
std::string TComboBox::ShownText() const { return S(static_cast<const ComboWidget*>(m_combo)->Shown()); }

void TComboBox::SetDropDownCount(int count)
{
    m_dropDownCount = count;
    // A count of 0 or less is stored as given, but the open list shows at least one row.
    m_combo->setMaxVisibleItems(count > 0 ? count : 1);
}

// ------------------------------------------------------------------- TListBox

class TListBox::ItemList : public TStrings {
public:
    explicit ItemList(TListBox* owner) : m_owner(owner) {}
    int Count() const override { return m_owner->m_list->count(); }
    std::string Strings(int index) const override
    {
        QListWidgetItem* item = m_owner->m_list->item(index);
        return item ? S(item->text()) : std::string();
    }
    void Add(const std::string& text) override
    {
        auto* item = new QListWidgetItem(Q(text));
        // New rows take the current item height, so they match rows already resized by
        // SetItemHeight.
        item->setSizeHint(QSize(1, m_owner->m_itemHeight));
        // Any currentRowChanged raised while the row is added is not a move by the user, so the
        // flag silences it.
        m_owner->m_settingIndex = true;
        m_owner->m_list->addItem(item);
        m_owner->m_settingIndex = false;
    }
    void Clear() override
    {
        m_owner->m_settingIndex = true;
        // Clearing moves the current row to -1, which emits currentRowChanged; the flag keeps it
        // from raising OnClick.
        m_owner->m_list->clear();
        m_owner->m_settingIndex = false;
    }

private:
    TListBox* m_owner;
};

TListBox::TListBox(TComponent* owner)
    : TControl(owner), m_list(new ListWidget), m_items(std::make_unique<ItemList>(this))
{
    SetWidget(m_list);
    m_list->resize(121, 97);
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // currentRowChanged follows both mouse and key moves; rows changed by code run with
    // m_settingIndex set.
    QObject::connect(m_list, &QListWidget::currentRowChanged, [this] {
        if (!m_settingIndex)
            Click();
    });
    // The cast holds because m_list was built as a ListWidget.
    static_cast<ListWidget*>(m_list)->onDoubleClick = [this] { FireDblClick(); };
}

TListBox::~TListBox() = default;

int TListBox::ItemIndex() const { return m_list->currentRow(); }

void TListBox::SetItemIndex(int index)
{
    // The flag keeps the currentRowChanged that setCurrentRow emits from raising OnClick, so rows
    // set by code raise nothing.
    m_settingIndex = true;
    m_list->setCurrentRow(index);
    m_settingIndex = false;
}

void TListBox::SetItemHeight(int height)
{
    m_itemHeight = height;
    // Existing rows are resized here; rows added later take the height in ItemList::Add.
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setSizeHint(QSize(1, height));
}

// ------------------------------------------------------------------ TGroupBox

TGroupBox::TGroupBox(TComponent* owner) : TControl(owner)
{
    auto* box = new QGroupBox;
    SetWidget(box);
    box->resize(185, 105);
}

std::string TGroupBox::Caption() const { return S(static_cast<QGroupBox*>(Widget())->title()); }
void TGroupBox::SetCaption(const std::string& caption) { static_cast<QGroupBox*>(Widget())->setTitle(Q(caption)); }
