/*
 * Runs a single instance of the program: a named instance lock turns a second start away with an
 * information box, and an exception escaping the main window's message loop is shown instead of
 * ending the program abnormally. The exit status is 0 in every case.
 */
#include "panel/Tapdeck.h"

#include "panel/UnitMain.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Exception.h"
#include "platform/base/InstanceLock.h"
#include "platform/qt/Forms.h"

int RunTapdeck(int argc, char** argv, bool interactiveDialogs)
{
    TApplication application(argc, argv, interactiveDialogs);
    // Held until the program ends; the system drops it even after a crash.
    TInstanceLock instance(TAPDECK_INSTANCE_NAME);
    if (!instance.Acquired()) {
        MessageDlg("The application is running.", mtInformation, mbOK);
        return 0;
    }
    try {
        Application->Initialize();
        Application->CreateForm(FormMain);
        Application->Run();
    } catch (const Exception& e) {
        Application->ShowException(e.Message());
    } catch (...) {
        Application->ShowException(std::string());
    }
    return 0;
}
