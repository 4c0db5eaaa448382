#pragma once
// The internal consistency check. The expression is evaluated in every build
// (it may contain calls that must run). On failure the box
// "Assertion failed: <expr>, file <source>, line <n>" is shown, then
// "Abnormal program termination", and the program ends with status 3.
// Tests switch the failure into an AssertionFailure exception instead.
#include <stdexcept>
#include <string>

class AssertionFailure : public std::logic_error {
public:
    explicit AssertionFailure(const std::string& text) : std::logic_error(text) {}
};

[[noreturn]] void AssertFailed(const char* expression, const char* file, int line);
// true: a failed check throws AssertionFailure after its box (for tests).
void SetAssertionThrows(bool throws);
std::string AssertionText(const char* expression, const char* file, int line);

#define ASSERT_ALWAYS(expr) \
    ((expr) ? static_cast<void>(0) : AssertFailed(#expr, __FILE_NAME__, __LINE__))
