// Pinwright: the program entry.
#include "generator/core/UnitMain.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Exception.h"
#include "platform/qt/Forms.h"

int main(int argc, char** argv)
{
#ifdef PINWRIGHT_ALL_BOARDS
    // A build that defines PINWRIGHT_ALL_BOARDS offers BoardOffer::All and any other build offers
    // BoardOffer::Delivered, set before the application object is made.
    SetBoardOffer(BoardOffer::All);
#else
    SetBoardOffer(BoardOffer::Delivered);
#endif
    TApplication application(argc, argv);
    try {
        Application->Initialize();
        Application->CreateForm(FormMain);
        Application->Run();
    } catch (const Exception& e) {
        Application->ShowException(e.Message());
    } catch (...) {
        // An exception of any other type is shown with an empty message; either way main returns
        // 0.
        Application->ShowException(std::string());
    }
    return 0;
}
