/*
 * Turns board pin tables into connectors. BuildComponentConnector expands each row's signal into
 * pin names (one name, or one per bus bit) and pairs them in order with the words of its location
 * text. It then settles the pins' I/O standard from the row, the component or a bank, and adds one
 * pin per name with its clock and bank settings. BuildMasterConnector lays the words of all
 * headers out as consecutive positions, then gives the fixed positions their own direction and
 * standard. Data that does not fit these rules is reported through AssertFailed with the row's
 * text.
 */
#include "generator/boards/BoardPinTable.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Assert.h"
#include "platform/base/Format.h"

namespace {
// A table error is a fault of the program's own data: report it with the row.
[[noreturn]] void RowFault(const BoardPinRow& Row, const std::string& Problem, int Line)
{
    const std::string text = Format("board table row {%s | %s}: %s", Row.Signal,
                                    Row.Locations ? Row.Locations : "", Problem.c_str());
    AssertFailed(text.c_str(), __FILE_NAME__, Line);
}

// Blank is the space and the characters tab through carriage return.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The words of Text, split at white space, as views into it.
std::vector<std::string_view> SplitWords(const char* Text)
{
    std::vector<std::string_view> words;
    // A null Text yields no words; blanks before the end give an empty run, which is not kept.
    for (const char* p = Text; p && *p;) {
        while (IsSpace(*p))
            ++p;
        const char* start = p;
        while (*p && !IsSpace(*p))
            ++p;
        if (p != start)
            words.emplace_back(start, static_cast<std::size_t>(p - start));
    }
    return words;
}

bool ReadIndex(const std::string& Text, int& Value)
{
    // Digits only, so no sign is accepted, and at most six of them, so std::stoi stays within int;
    // an empty index fails.
    if (Text.empty() || Text.size() > 6)
        return false;
    for (char c : Text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    Value = std::stoi(Text);
    return true;
}

// "X[a..b]" gives X[a] .. X[b]; a name without ".." is one name.
std::vector<std::string> ExpandSignal(const BoardPinRow& Row)
{
    const std::string signal = Row.Signal ? Row.Signal : "";
    if (signal.empty())
        RowFault(Row, "empty signal name", __LINE__);
    // E.g. "DRAM_ADDR[0..12]": '[' at 9 and ".." at 11 give "0" from 10 and "12" from 13, so the
    // names run from DRAM_ADDR[0] to DRAM_ADDR[12], 13 in all.
    const std::size_t dots = signal.find("..");
    if (dots == std::string::npos)
        return {signal};
    const std::size_t open = signal.find('[');
    int first = 0, last = 0;
    // The '[' must follow a base name and come before "..", and ']' must end the signal; a missing
    // index leaves an empty text that ReadIndex refuses.
    if (open == std::string::npos || open == 0 || dots < open || signal.back() != ']' ||
        !ReadIndex(signal.substr(open + 1, dots - open - 1), first) ||
        !ReadIndex(signal.substr(dots + 2, signal.size() - dots - 3), last))
        RowFault(Row, "bad bus", __LINE__);
    const std::string base = signal.substr(0, open);
    std::vector<std::string> names;
    // A bus written downwards, as [3..0], gives X[3], X[2], X[1], X[0]; the loop stops on reaching
    // last, so [2..2] gives the single name X[2].
    const int step = first <= last ? 1 : -1;
    for (int bit = first;; bit += step) {
        names.push_back(base + "[" + std::to_string(bit) + "]");
        if (bit == last)
            break;
    }
    return names;
}
}  // namespace

std::unique_ptr<TConnector> BuildComponentConnector(const std::string& Name, BoardPinTable Rows, uint8_t IOStandard,
                                                    std::span<const uint8_t> Banks)
{
    auto pConnector = std::make_unique<TConnector>(Name, "", CONNECTOR_NONE);
    for (const BoardPinRow& row : Rows) {
        const std::vector<std::string> names = ExpandSignal(row);
        std::vector<std::string_view> locations = SplitWords(row.Locations);
        // Without locations each pin gets an empty location, one per name.
        if (locations.empty())
            locations.resize(names.size());
        else if (locations.size() != names.size())
            RowFault(row, Format("%d locations for %d pins", static_cast<int>(locations.size()),
                                 static_cast<int>(names.size())), __LINE__);
        if (row.ClockFrequency && row.ClockPeriod)
            RowFault(row, "a clock has a frequency or a period, not both", __LINE__);
        if (row.IOStandard >= IO_STD_COUNT)
            RowFault(row, "bad I/O standard", __LINE__);
        // -1 keeps the component's standard; a non-negative value up to IO_STD_COUNT - 1 is the
        // row's own.
        uint8_t standard = row.IOStandard >= 0 ? static_cast<uint8_t>(row.IOStandard) : IOStandard;
        // Values from -2 downwards name banks: IoStdOfBank(1) is -3, bank index -2 - (-3) = 1, so
        // the pins take Banks[1]; with too few Banks the row fails.
        if (row.IOStandard <= IoStdOfBank(0)) {
            const std::size_t bank = static_cast<std::size_t>(IoStdOfBank(0) - row.IOStandard);
            if (bank >= Banks.size())
                RowFault(row, "no standard given for its bank", __LINE__);
            standard = Banks[bank];
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto pPin = std::make_unique<TPin>(names[i], std::string(locations[i]), row.Direction, standard);
            // Both fields set were refused above, so a pin gets either a clock frequency or a
            // period, not both.
            if (row.ClockFrequency) {
                pPin->SetClock(1);
                pPin->SetClockFrequency(row.ClockFrequency);
            } else if (row.ClockPeriod) {
                pPin->SetClock(1);
                pPin->SetClockPeriod(row.ClockPeriod);
            }
            if (row.Bank)
                pPin->SetBank(row.Bank);
            pConnector->AddPin(std::move(pPin));
        }
    }
    return pConnector;
}

std::unique_ptr<TConnector> BuildMasterConnector(const std::string& Name, const std::string& Description,
                                                 uint8_t Type, int ConnectorId, int PositionCount,
                                                 std::initializer_list<const char*> Headers,
                                                 std::span<const FixedPosition> Fixed)
{
    auto pConnector = std::make_unique<TConnector>(Name, Description, Type);
    // The count runs over all headers, so a position's number is global: a second 40-position
    // header starts at 41.
    int nNum = 0;
    for (const char* header : Headers) {
        for (std::string_view location : SplitWords(header)) {
            // A "-" adds a null entry, which keeps every later position at its own index.
            pConnector->AddPin(location == "-" ? nullptr
                                               : new TPin("", std::string(location), PIN_DIR_SLOT, IO_STD_SLOT));
            ++nNum;
        }
    }
    // The positions of all headers together must number PositionCount.
    ASSERT_ALWAYS(nNum == PositionCount);
    for (const FixedPosition& fixed : Fixed) {
        // Positions are 1-based, so position 1 is GetPin(0); one out of range, or an empty "-"
        // one, leaves no pin and fails.
        TPin* pPin = fixed.Position >= 1 && fixed.Position <= nNum ? pConnector->GetPin(fixed.Position - 1) : nullptr;
        if (!pPin) {
            const std::string text = Format("%s position %d: not a wired position", Name.c_str(), fixed.Position);
            AssertFailed(text.c_str(), __FILE_NAME__, __LINE__);
        }
        pPin->SetDirection(fixed.Direction);
        pPin->SetIOStandard(fixed.IOStandard);
    }
    pConnector->SetMaster(1);
    pConnector->SetConnectorId(ConnectorId);
    return pConnector;
}
