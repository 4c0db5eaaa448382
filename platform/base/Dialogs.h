#pragma once
// The one seam through which every message box, file dialog and exception
// display passes. The programs install the interactive backend of the Qt
// layer; tests install a ScriptedDialogs, which answers from a script and
// records what was shown. Without any backend the calls are recorded by a
// built-in ScriptedDialogs with an empty script (message boxes answer with
// their first button, file dialogs are cancelled).
#include <deque>
#include <string>
#include <vector>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Button set of a message box (bits).
enum : unsigned {
    mbYes = 1u << 0, mbNo = 1u << 1, mbOK = 1u << 2, mbCancel = 1u << 3,
    mbAbort = 1u << 4, mbRetry = 1u << 5, mbIgnore = 1u << 6,
};

// Modal results.
enum : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
    mrYes = 6, mrNo = 7,
};

struct MessageRequest {
    TMsgDlgType type = mtInformation;
    std::string caption;  // empty: the application's title
    std::string text;
    unsigned buttons = mbOK;
    unsigned defaultButton = 0;  // one bit of buttons, taken by Return; 0: the backend's choice
};

struct FileDialogRequest {
    bool save = false;
    std::string title;
    std::string initialDir;
    std::string filter;  // "Text (*.x)|*.X|..." pairs
    int filterIndex = 1;  // 1-based, as the class library counts
    std::string defaultExt;
    std::string fileName;
};

struct FileDialogResult {
    bool ok = false;
    std::string fileName;
    int filterIndex = 1;
};

class DialogBackend {
public:
    virtual ~DialogBackend() = default;
    virtual int ShowMessage(const MessageRequest& request) = 0;
    virtual FileDialogResult RunFileDialog(const FileDialogRequest& request) = 0;
    // The application's standard exception display.
    virtual void ShowException(const std::string& message) = 0;
};

// Installs the backend (not owned); nullptr restores the built-in recorder.
void SetDialogBackend(DialogBackend* backend);
DialogBackend& CurrentDialogs();

// The class library's MessageDlg: shows the box and returns the modal result.
// DefaultButton (one of Buttons) is the one Return presses.
int MessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons, unsigned defaultButton = 0);
// A box with a caption of its own.
int MessageBoxEx(const std::string& text, const std::string& caption, TMsgDlgType type, unsigned buttons,
                 unsigned defaultButton = 0);
void ShowException(const std::string& message);

// Test backend: a queue of answers and a log of everything shown.
class ScriptedDialogs : public DialogBackend {
public:
    struct Shown {
        enum Kind { Message, FileDialog, ExceptionDisplay } kind = Message;
        TMsgDlgType type = mtInformation;
        std::string caption;
        std::string text;  // message text, or the exception's message
        unsigned buttons = 0;
        unsigned defaultButton = 0;
        FileDialogRequest file;  // for FileDialog
    };

    // Answer for the next message box (a modal result). Unscripted boxes
    // answer with their default button when they name one, else mrOk when
    // they have an OK button, else their first button.
    void AnswerMessage(int modalResult) { m_messageAnswers.push_back(modalResult); }
    // Answer for the next file dialog: chosen file, or cancel.
    void AnswerFile(const std::string& fileName, int filterIndex = 0);
    void CancelFile();

    int ShowMessage(const MessageRequest& request) override;
    FileDialogResult RunFileDialog(const FileDialogRequest& request) override;
    void ShowException(const std::string& message) override;

    const std::vector<Shown>& Log() const { return m_log; }
    std::vector<std::string> MessageTexts() const;
    void Clear() { m_log.clear(); }

private:
    std::deque<int> m_messageAnswers;
    std::deque<FileDialogResult> m_fileAnswers;
    std::vector<Shown> m_log;
};

// Installs a ScriptedDialogs for the lifetime of the guard.
class ScopedDialogScript : public ScriptedDialogs {
public:
    ScopedDialogScript() { SetDialogBackend(this); }
    ~ScopedDialogScript() override { SetDialogBackend(nullptr); }
    ScopedDialogScript(const ScopedDialogScript&) = delete;
    ScopedDialogScript& operator=(const ScopedDialogScript&) = delete;
};
