/*
 * Stores board descriptions in a map keyed by board id; registering an id again overwrites the
 * earlier entry.
 */
#include "generator/core/BoardDescription.h"

#include <map>

namespace {
std::map<uint8_t, TBoardDescription>& Descriptions()
{
    // A function-local static, built on first use, so registrations from other units' static
    // initializers find it ready.
    static std::map<uint8_t, TBoardDescription> descriptions;
    return descriptions;
}
}  // namespace

bool RegisterBoardDescription(const TBoardDescription& Description)
{
    Descriptions()[Description.BoardId] = Description;
    return true;
}

const TBoardDescription* FindBoardDescription(uint8_t BoardId)
{
    const auto it = Descriptions().find(BoardId);
    return it == Descriptions().end() ? nullptr : &it->second;
}

void NoGlobalAssignments(TMainBoard&, std::string&) {}
