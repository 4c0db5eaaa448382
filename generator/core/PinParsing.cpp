#include "generator/core/PinParsing.h"

namespace {
// Sort weight of one character when case does not count.
int Weight(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return 0x100 + (c - '0');
    if (c >= 'a' && c <= 'z')
        return 0x200 + (c - 'a');
    if (c >= 'A' && c <= 'Z')
        return 0x200 + (c - 'A');
    return c;
}
}  // namespace

int ComparePortNames(const std::string& A, const std::string& B)
{
    const size_t n = A.size() < B.size() ? A.size() : B.size();
    for (size_t i = 0; i < n; i++) {
        int d = Weight(static_cast<unsigned char>(A[i])) - Weight(static_cast<unsigned char>(B[i]));
        if (d != 0)
            return d;
    }
    if (A.size() != B.size())
        return A.size() < B.size() ? -1 : 1;
    for (size_t i = 0; i < n; i++) {
        if (A[i] != B[i])
            return (A[i] >= 'a' && A[i] <= 'z') ? -1 : 1;
    }
    return 0;
}
