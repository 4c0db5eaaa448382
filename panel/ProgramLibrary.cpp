/*
 * Loads the board libraries from the program's folder and shows an error dialog when a load fails;
 * releasing also resets the handle, so a second release does nothing.
 */
#include "panel/ProgramLibrary.h"

#include <string>

#include "platform/base/Dialogs.h"
#include "platform/base/Format.h"
#include "platform/base/Paths.h"

HMODULE LoadProgramLibrary(const char* fileName)
{
    std::string path = ProgramFolder() + fileName;
    HMODULE library = LoadLibrary(path);
    if (library == nullptr)
        MessageDlg(Format("fail to load dll - %s", path.c_str()), mtError, mbOK);
    return library;
}

void ReleaseProgramLibrary(HMODULE& library)
{
    if (library != nullptr) {
        FreeLibrary(library);
        library = nullptr;
    }
}
