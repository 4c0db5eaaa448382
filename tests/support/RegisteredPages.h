#pragma once
// The board pages the registry knows, and dialogs that answer every question
// Yes: for tests and measurements that go over every page.
#include <cstdint>
#include <vector>

#include "generator/core/MainBoardId.h"
#include "generator/core/UnitMain.h"
#include "platform/base/Dialogs.h"

// Board ids as int, so that test names and messages show them as numbers.
inline std::vector<int> RegisteredPageIds()
{
    std::vector<int> ids;
    for (int id = 1; id <= 255; ++id)
        if (IsBoardPageRegistered(static_cast<uint8_t>(id)))
            ids.push_back(id);
    return ids;
}

// The pages whose Generate builds the board from the Size field of a loaded
// record as it was read (they never write the field themselves): only they
// refuse a record whose Size field is not its size.
inline bool KeepsTheLoadedSizeField(int id)
{
    return id == MAINBOARD_FENNORAL_X1 || id == MAINBOARD_GILVARRA || id == MAINBOARD_USKOVAL;
}

// Confirms every question (a page may ask before it generates); other boxes
// answer as the scripted dialogs do.
class ConfirmingDialogs : public ScriptedDialogs {
public:
    int ShowMessage(const MessageRequest& request) override
    {
        const int answer = ScriptedDialogs::ShowMessage(request);
        return (request.buttons & mbYes) ? mrYes : answer;
    }
};
