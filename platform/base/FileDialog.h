#pragma once
// The class library's file dialogs. Their settings are plain fields; Execute
// runs the dialog through the dialog seam (Dialogs.h), so code that uses them
// needs no GUI library and tests answer them from a script.
#include <string>

class TOpenDialog {
public:
    virtual ~TOpenDialog() = default;

    std::string Title;
    std::string InitialDir;
    // Pairs "Description|pattern", e.g. "Board Configuration Files (*.cfg)|*.CFG";
    // patterns match without regard to case.
    std::string Filter;
    int FilterIndex = 1;  // 1-based
    std::string DefaultExt;  // without the dot
    std::string FileName;

    // Runs the dialog; on OK FileName and FilterIndex hold the user's choice.
    // Set every field for each use: a dialog object keeps the last choice.
    // A save dialog whose chosen file exists with another extension than its
    // own (DefaultExt, or the chosen filter's "*.ext") first asks whether to
    // replace it; No (also Return) goes back to the dialog.
    bool Execute();

protected:
    virtual bool IsSave() const { return false; }
};

class TSaveDialog : public TOpenDialog {
protected:
    bool IsSave() const override { return true; }
};
