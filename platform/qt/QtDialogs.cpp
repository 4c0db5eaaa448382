#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "platform/qt/Forms.h"

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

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

// A run of more than this many characters without a blank may break
// anywhere in a message box.
constexpr int kLongRun = 30;

// The text as a message box shows it: runs without a blank longer than
// kLongRun (a long file or pin name) get a zero-width space between their
// characters, so that the box wraps them within its usual width (at most
// half the screen, 500 pixels) instead of growing to the screen's width and
// cutting them at its edge. Shorter words wrap at blanks as before.
QString Wrappable(const QString& text)
{
    const QChar zeroWidthSpace(0x200B);
    QString out;
    out.reserve(text.size() * 2);
    int start = 0;
    while (start < text.size()) {
        int end = start;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        const bool longRun = end - start > kLongRun;
        for (int i = start; i < end; ++i) {
            out += text[i];
            // Not inside a surrogate pair: only between whole characters.
            if (longRun && i + 1 < end && !text[i].isHighSurrogate())
                out += zeroWidthSpace;
        }
        while (end < text.size() && text[end].isSpace())
            out += text[end++];
        start = end;
    }
    return out;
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
        for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts))
            patterns << Caseless(p.trimmed());
        filters << QString("%1 (%2)").arg(description, patterns.join(' '));
    }
    return filters;
}

int QtDialogs::ShowMessage(const MessageRequest& request)
{
    QMessageBox box;
    box.setWindowTitle(request.caption.empty() ? DefaultCaption(request.type) : Q(request.caption));
    box.setText(Wrappable(Q(request.text)));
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
    QMessageBox box(QMessageBox::Critical, Application ? Q(Application->Title()) : QString(), Wrappable(text),
                    QMessageBox::Ok);
    box.exec();
}
