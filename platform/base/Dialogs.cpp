/*
 * Routes every message box, file dialog and exception display to one backend: the installed one,
 * or else a function-local ScriptedDialogs created on first use. MessageDlg goes through
 * MessageBoxEx with an empty caption, and MessageBoxEx trims the default button to the offered
 * buttons. ScriptedDialogs logs each request and answers message boxes and file dialogs from two
 * separate first-in, first-out queues, falling back to fixed answers when a queue is empty.
 */
#include "platform/base/Dialogs.h"

namespace {
ScriptedDialogs& Fallback()
{
    static ScriptedDialogs fallback;
    return fallback;
}
DialogBackend* g_backend = nullptr;

// Tests the bits in a fixed order, OK first, not in bit order, so an OK button wins over Yes. An
// empty set gives mrOk. Example: mbYes | mbNo gives mrYes.
int FirstButtonResult(unsigned buttons)
{
    if (buttons & mbOK) return mrOk;
    if (buttons & mbYes) return mrYes;
    if (buttons & mbNo) return mrNo;
    if (buttons & mbCancel) return mrCancel;
    if (buttons & mbAbort) return mrAbort;
    if (buttons & mbRetry) return mrRetry;
    if (buttons & mbIgnore) return mrIgnore;
    return mrOk;
}
}  // namespace

void SetDialogBackend(DialogBackend* backend) { g_backend = backend; }

DialogBackend& CurrentDialogs() { return g_backend ? *g_backend : Fallback(); }

int MessageBoxEx(const std::string& text, const std::string& caption, TMsgDlgType type, unsigned buttons,
                 unsigned defaultButton)
{
    MessageRequest request;
    request.type = type;
    request.caption = caption;
    request.text = text;
    request.buttons = buttons;
    // A default that is not one of the offered buttons becomes 0. Example: default mbNo with
    // buttons mbOK gives 0.
    request.defaultButton = defaultButton & buttons;
    return CurrentDialogs().ShowMessage(request);
}

int MessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons, unsigned defaultButton)
{
    return MessageBoxEx(text, std::string(), type, buttons, defaultButton);
}

void ShowException(const std::string& message) { CurrentDialogs().ShowException(message); }

void ScriptedDialogs::AnswerFile(const std::string& fileName, int filterIndex)
{
    FileDialogResult result;
    result.ok = true;
    result.fileName = fileName;
    result.filterIndex = filterIndex;
    m_fileAnswers.push_back(result);
}

// A default FileDialogResult has ok false, which callers treat as a cancelled dialog.
void ScriptedDialogs::CancelFile() { m_fileAnswers.push_back(FileDialogResult{}); }

int ScriptedDialogs::ShowMessage(const MessageRequest& request)
{
    Shown shown;
    shown.kind = Shown::Message;
    shown.type = request.type;
    shown.caption = request.caption;
    shown.text = request.text;
    shown.buttons = request.buttons;
    shown.defaultButton = request.defaultButton;
    m_log.push_back(shown);
    // Without a scripted answer, the default button decides when one is set, else the whole button
    // set.
    if (m_messageAnswers.empty())
        return FirstButtonResult(request.defaultButton ? request.defaultButton : request.buttons);
    int answer = m_messageAnswers.front();
    m_messageAnswers.pop_front();
    return answer;
}

FileDialogResult ScriptedDialogs::RunFileDialog(const FileDialogRequest& request)
{
    Shown shown;
    shown.kind = Shown::FileDialog;
    shown.file = request;
    m_log.push_back(shown);
    if (m_fileAnswers.empty())
        return FileDialogResult{};
    FileDialogResult answer = m_fileAnswers.front();
    m_fileAnswers.pop_front();
    // A filter index of 0, the AnswerFile default, keeps the index the dialog was opened with.
    if (answer.ok && answer.filterIndex == 0)
        answer.filterIndex = request.filterIndex;
    return answer;
}

// Only logged with type mtError; it takes no scripted answer.
void ScriptedDialogs::ShowException(const std::string& message)
{
    Shown shown;
    shown.kind = Shown::ExceptionDisplay;
    shown.type = mtError;
    shown.text = message;
    m_log.push_back(shown);
}

std::vector<std::string> ScriptedDialogs::MessageTexts() const
{
    std::vector<std::string> texts;
    for (const Shown& s : m_log)
        if (s.kind == Shown::Message)
            texts.push_back(s.text);
    return texts;
}
