#include "platform/base/FileDialog.h"

#include "platform/base/Dialogs.h"

bool TOpenDialog::Execute()
{
    FileDialogRequest request;
    request.save = IsSave();
    request.title = Title;
    request.initialDir = InitialDir;
    request.filter = Filter;
    request.filterIndex = FilterIndex;
    request.defaultExt = DefaultExt;
    request.fileName = FileName;
    FileDialogResult result = CurrentDialogs().RunFileDialog(request);
    if (!result.ok)
        return false;
    FileName = result.fileName;
    FilterIndex = result.filterIndex;
    return true;
}
