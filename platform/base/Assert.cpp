/*
 * Reports a failed ASSERT_ALWAYS check by showing its text as an error box. Then it either throws
 * AssertionFailure, when tests have set the shared flag, or shows a second box and ends the
 * process with status 3.
 */
#include "platform/base/Assert.h"

#include <cstdlib>

#include "platform/base/Dialogs.h"
#include "platform/base/Format.h"

namespace {
bool g_throws = false;
}

void SetAssertionThrows(bool throws) { g_throws = throws; }

std::string AssertionText(const char* expression, const char* file, int line)
{
    return Format("Assertion failed: %s, file %s, line %d", expression, file, line);
}

void AssertFailed(const char* expression, const char* file, int line)
{
    std::string text = AssertionText(expression, file, line);
    MessageDlg(text, mtError, mbOK);
    if (g_throws)
        throw AssertionFailure(text);
    MessageDlg("Abnormal program termination", mtError, mbOK);
    // std::_Exit ends at once, running no destructors and no atexit handlers.
    std::_Exit(3);
}
