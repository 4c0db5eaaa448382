#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/qt/Forms.h"
#include "platform/qt/QtStrings.h"

namespace {
// "*.CFG" -> "*.[cC][fF][gG]": a wildcard that ignores case.
QString Caseless(const QString& pattern)
{
    QString out;
    for (QChar c : pattern) {
        if (c.isLetter() && c.toLower() != c.toUpper())
            out += QString("[%1%2]").arg(c.toLower()).arg(c.toUpper());
        else
            out += c;
    }
    return out;
}

// The text of a message box as it was given, wrapped where the box needs it:
// at blanks, and anywhere inside a run too long for a line (a long folder or
// pin name). Nothing is added to the text, so what the user selects and
// copies from it (click, Ctrl+A, Ctrl+C), or an assistive tool reads, is the
// text itself.
class MessageText : public QTextEdit {
public:
    explicit MessageText(const QString& text)
    {
        setObjectName("MessageText");
        setReadOnly(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Return and Space stay with the buttons until the user clicks here.
        setFocusPolicy(Qt::ClickFocus);
        viewport()->setAutoFillBackground(false);
        document()->setDocumentMargin(0);
        setPlainText(text);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return Laid(width).height(); }
    // The width of the longest line, whole.
    int NaturalWidth() const { return Laid(-1).width(); }
    QSize sizeHint() const override { return Laid(-1); }
    QSize minimumSizeHint() const override
    {
        const QFontMetrics metrics(font());
        return {metrics.averageCharWidth() * 8, metrics.lineSpacing()};
    }

private:
    // The text's size at a width (-1: each line whole), on a copy of the
    // document laid out as the shown one is.
    QSize Laid(int width) const
    {
        std::unique_ptr<QTextDocument> copy(document()->clone());
        copy->setDefaultFont(font());
        copy->setDefaultTextOption(document()->defaultTextOption());
        copy->setDocumentMargin(document()->documentMargin());
        const QMargins margins = contentsMargins();
        const int extraWidth = margins.left() + margins.right(), extraHeight = margins.top() + margins.bottom();
        copy->setTextWidth(width < 0 ? -1 : std::max(1, width - extraWidth));
        const int textWidth = width < 0 ? static_cast<int>(std::ceil(copy->idealWidth())) + 1 : width - extraWidth;
        return {textWidth + extraWidth, static_cast<int>(std::ceil(copy->size().height())) + extraHeight};
    }
};

// A message box that shows its text as given (MessageText in place of its
// own label) and sizes itself to it. A text with line breaks of its own gets
// a box wide enough for its longest line, up to the screen, so that its lines
// stay whole; other texts wrap at the usual width of a message box.
class MessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    int exec() override
    {
        PutText();
        return QMessageBox::exec();
    }

protected:
    // The box sizes itself on these; the fit comes after.
    bool event(QEvent* event) override
    {
        const bool result = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest)
            Fit();
        return result;
    }
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        Fit();
    }

private:
    void PutText();
    void Fit();

    MessageText* m_text = nullptr;
};

// The width of a box's window frame on the screen beside its client area.
constexpr int kFrameAllowance = 24;
// Without line breaks of its own, a text wraps at this box width (or half
// the screen's, if less), as message boxes do.
constexpr int kUsualWidth = 500;

void MessageBox::PutText()
{
    auto* label = findChild<QLabel*>("qt_msgbox_label");
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (!label || !grid)
        return;
    if (!m_text)
        m_text = new MessageText(text());
    if (grid->indexOf(m_text) >= 0)
        return;
    int row = 0, column = 0, rows = 1, columns = 1;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    grid->addWidget(m_text, row, column, rows, columns);
    label->hide();
}

void MessageBox::Fit()
{
    if (!isVisible() || !m_text || !layout())
        return;
    PutText();  // again, should the box have laid itself out anew
    const QRect screen = this->screen()->availableGeometry();
    const int widest = screen.width() - kFrameAllowance;
    const bool ownLines = text().contains('\n') || text().contains('\r');
    const int limit = ownLines ? widest : std::min(screen.width() / 2, kUsualWidth);
    const int natural = m_text->NaturalWidth();
    // What the box needs beside the text (icon, margins, buttons).
    m_text->setMinimumWidth(natural);
    layout()->invalidate();
    const int beside = layout()->totalMinimumSize().width() - natural;
    m_text->setMinimumWidth(std::max(1, std::min(natural, limit - beside)));
    layout()->invalidate();
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    const int width = std::min(std::max(layout()->totalMinimumSize().width(),
                                        title.horizontalAdvance(windowTitle()) + 50),
                               widest);
    const int height = std::min(layout()->totalHeightForWidth(width), screen.height() - kFrameAllowance);
    // Placed where it was (centred), then kept on the screen.
    const QPoint centre = frameGeometry().center();
    setFixedSize(width, height);
    QRect frame = frameGeometry();
    frame.moveCenter(centre);
    frame.moveLeft(std::clamp(frame.left(), screen.left(), std::max(screen.left(), screen.right() + 1 - frame.width())));
    frame.moveTop(std::clamp(frame.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - frame.height())));
    move(frame.topLeft());
    // Raising the text's minimum above widened it at once: the layout puts
    // it back in its place even where the box kept its size.
    layout()->invalidate();
    layout()->activate();
    // The changes above ask for a layout again: this is it.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

QString DefaultCaption(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return "Warning";
    case mtError: return "Error";
    case mtInformation: return "Information";
    case mtConfirmation: return "Confirm";
    default: return Application ? Q(Application->Title()) : QString();
    }
}
}  // namespace

QStringList QtNameFilters(const std::string& filter)
{
    QStringList parts = Q(filter).split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        int paren = description.indexOf('(');
        if (paren > 0)
            description = description.left(paren).trimmed();
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            // "*.*" takes every file, also one without an extension, as on
            // the system the filters come from; Qt's "*.*" wants a dot.
            const QString pattern = p.trimmed();
            patterns << (pattern == "*.*" ? QString("*") : Caseless(pattern));
        }
        filters << QString("%1 (%2)").arg(description, patterns.join(' '));
    }
    return filters;
}

int QtDialogs::ShowMessage(const MessageRequest& request)
{
    MessageBox box;
    box.setWindowTitle(request.caption.empty() ? DefaultCaption(request.type) : Q(request.caption));
    box.setText(Q(request.text));
    switch (request.type) {
    case mtWarning: box.setIcon(QMessageBox::Warning); break;
    case mtError: box.setIcon(QMessageBox::Critical); break;
    case mtInformation: box.setIcon(QMessageBox::Information); break;
    case mtConfirmation: box.setIcon(QMessageBox::Question); break;
    default: break;
    }
    struct Map { unsigned bit; QMessageBox::StandardButton button; int result; };
    const Map buttons[] = {
        {mbYes, QMessageBox::Yes, mrYes}, {mbNo, QMessageBox::No, mrNo}, {mbOK, QMessageBox::Ok, mrOk},
        {mbCancel, QMessageBox::Cancel, mrCancel}, {mbAbort, QMessageBox::Abort, mrAbort},
        {mbRetry, QMessageBox::Retry, mrRetry}, {mbIgnore, QMessageBox::Ignore, mrIgnore},
    };
    QMessageBox::StandardButtons set;
    for (const Map& m : buttons)
        if (request.buttons & m.bit)
            set |= m.button;
    box.setStandardButtons(set ? set : QMessageBox::StandardButtons(QMessageBox::Ok));
    for (const Map& m : buttons)
        if (request.defaultButton == m.bit && (set & m.button))
            box.setDefaultButton(m.button);
    int clicked = box.exec();
    for (const Map& m : buttons)
        if (clicked == m.button)
            return m.result;
    return (request.buttons & mbCancel) ? mrCancel : mrNone;
}

FileDialogResult QtDialogs::RunFileDialog(const FileDialogRequest& request)
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.title.empty())
        dialog.setWindowTitle(Q(request.title));
    QStringList filters = QtNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        int index = request.filterIndex >= 1 && request.filterIndex <= filters.size() ? request.filterIndex : 1;
        dialog.selectNameFilter(filters[index - 1]);
    }
    if (!request.defaultExt.empty())
        dialog.setDefaultSuffix(Q(request.defaultExt));
    if (!request.initialDir.empty())
        dialog.setDirectory(Q(request.initialDir));
    if (!request.fileName.empty())
        dialog.selectFile(Q(request.fileName));
    FileDialogResult result;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return result;
    result.ok = true;
    result.fileName = dialog.selectedFiles().first().toStdString();
    result.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (result.filterIndex < 1)
        result.filterIndex = request.filterIndex;
    return result;
}

void QtDialogs::ShowException(const std::string& message)
{
    // The exception display ends a message with a full stop.
    QString text = Q(message);
    if (!text.isEmpty() && !text.endsWith('.'))
        text += '.';
    MessageBox box(QMessageBox::Critical, Application ? Q(Application->Title()) : QString(), text, QMessageBox::Ok);
    box.exec();
}
