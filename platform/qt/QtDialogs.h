#pragma once
// The interactive dialog backend: Qt message boxes and file dialogs. The
// application object installs it in the programs.
#include <QStringList>

#include <string>

#include "platform/base/Dialogs.h"

class QtDialogs : public DialogBackend {
public:
    int ShowMessage(const MessageRequest& request) override;
    FileDialogResult RunFileDialog(const FileDialogRequest& request) override;
    void ShowException(const std::string& message) override;
};

// "Text (*.x)|*.X|All (*.*)|*.*" as Qt name filters whose patterns match
// without regard to case ("Text (*.[xX])"), one per pair; "*.*" becomes "*",
// every file, with an extension or without.
QStringList QtNameFilters(const std::string& filter);
