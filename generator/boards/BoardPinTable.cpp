#include "generator/boards/BoardPinTable.h"

#include <sstream>
#include <vector>

#include "platform/base/Assert.h"
#include "platform/base/Format.h"

namespace {
std::vector<std::string> SplitWords(const char* Text)
{
    std::vector<std::string> words;
    std::istringstream in(Text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// "X[a..b]" gives X[a] .. X[b]; any other text is one name.
std::vector<std::string> ExpandSignal(const std::string& Signal)
{
    const std::size_t open = Signal.find('[');
    const std::size_t dots = Signal.find("..");
    if (open == std::string::npos || dots == std::string::npos || Signal.back() != ']')
        return {Signal};
    const std::string base = Signal.substr(0, open);
    const int first = std::stoi(Signal.substr(open + 1, dots - open - 1));
    const int last = std::stoi(Signal.substr(dots + 2));
    std::vector<std::string> names;
    const int step = first <= last ? 1 : -1;
    for (int bit = first;; bit += step) {
        names.push_back(Format("%s[%d]", base.c_str(), bit));
        if (bit == last)
            break;
    }
    return names;
}
}  // namespace

std::unique_ptr<TConnector> BuildComponentConnector(const std::string& Name, BoardPinTable Rows, uint8_t IOStandard)
{
    auto pConnector = std::make_unique<TConnector>(Name, "", CONNECTOR_NONE);
    for (const BoardPinRow& row : Rows) {
        const std::vector<std::string> names = ExpandSignal(row.Signal);
        const std::vector<std::string> locations = SplitWords(row.Locations);
        const std::size_t nNum = locations.size();
        ASSERT_ALWAYS(nNum == names.size());
        for (std::size_t i = 0; i < nNum; ++i) {
            auto pPin = std::make_unique<TPin>(names[i], locations[i], row.Direction, IOStandard);
            if (row.ClockFrequency) {
                pPin->SetClock(1);
                pPin->SetClockFrequency(row.ClockFrequency);
            }
            pConnector->AddPin(std::move(pPin));
        }
    }
    return pConnector;
}

std::unique_ptr<TConnector> BuildMasterConnector(const std::string& Name, const std::string& Description,
                                                 uint8_t Type, int ConnectorId, int PositionCount,
                                                 std::initializer_list<const char*> Headers)
{
    auto pConnector = std::make_unique<TConnector>(Name, Description, Type);
    int nNum = 0;
    for (const char* header : Headers) {
        for (const std::string& location : SplitWords(header)) {
            pConnector->AddPin(location == "-" ? nullptr : new TPin("", location, PIN_DIR_SLOT, IO_STD_SLOT));
            ++nNum;
        }
    }
    ASSERT_ALWAYS(nNum == PositionCount);
    pConnector->SetMaster(1);
    pConnector->SetConnectorId(ConnectorId);
    return pConnector;
}
