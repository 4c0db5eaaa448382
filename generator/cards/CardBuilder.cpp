/*
 * Turns card pin tables into connector entries. For each row, BuildCardFromTable expands the
 * signal list (buses and "{name}" texts) and the position list, then parses the direction and the
 * standard. It pairs the k-th name with the k-th position and puts the pin into a slot indexed by
 * position minus one. Only after every row of every table has passed its checks are all slots
 * appended in position order, empty ones included. A malformed row reaches TableFault, which does
 * not return. CardParameters keeps named standards and texts in insertion order and searches them
 * linearly.
 */
#include "generator/cards/CardBuilder.h"

#include <cctype>
#include <cstdlib>
#include <memory>

#include "platform/base/Assert.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"

namespace {

// A table error is a fault of the program's own data: report it with the row.
[[noreturn]] void TableFault(const CardPinRow& Row, const std::string& Problem, int Line)
{
    // The message quotes all four fields of the row, e.g. "card table row {SDA | 33 | inout | 6}:
    // bad direction".
    const std::string text = Format("card table row {%s | %s | %s | %s}: %s", Row.Signals, Row.Positions,
                                    Row.Direction, Row.Standard, Problem.c_str());
    AssertFailed(text.c_str(), __FILE_NAME__, Line);
}

std::vector<std::string> SplitList(const std::string& Text)
{
    // Every comma splits and each piece is trimmed: "" gives one empty item, and "1,,3" gives an
    // empty middle item that the callers then reject.
    std::vector<std::string> items;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = Text.find(',', start);
        items.push_back(Trim(Text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return items;
}

bool ParseNumber(const std::string& Text, int& Value)
{
    // Only up to six plain digits are accepted, so atoi stays far below the int limit (999999 at
    // most); signs, spaces and other characters are refused.
    if (Text.empty() || Text.size() > 6)
        return false;
    for (char c : Text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    Value = std::atoi(Text.c_str());
    return true;
}

// Appends first, first±step, ..., last; false when last is not reached exactly.
bool AppendRun(int First, int Last, int Step, std::vector<int>& Out)
{
    // The run must land exactly on Last: "1-29/4" gives 1, 5, ..., 29 because 28 is divisible by
    // 4, while "1-30/4" fails. Nothing is appended on failure, and a step of zero or below is
    // refused, so the loop always ends.
    if (Step <= 0 || (Last - First) % Step != 0)
        return false;
    const int delta = First <= Last ? Step : -Step;
    for (int v = First;; v += delta) {
        Out.push_back(v);
        if (v == Last)
            break;
    }
    return true;
}

// Splits a name at its last run of digits: "L_P[7]" -> "L_P[", 7, "]".
bool SplitIndexedName(const std::string& Name, std::string& Head, int& Index, std::string& Tail)
{
    // Trailing non-digits are skipped first. For "L_P[7]", end stops just after '7' and begin just
    // before it; for "GPIO1_35" the head is "GPIO1_" and the index is 35. A name with no digits
    // fails.
    std::size_t end = Name.size();
    while (end > 0 && !std::isdigit(static_cast<unsigned char>(Name[end - 1])))
        --end;
    std::size_t begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(Name[begin - 1])))
        --begin;
    if (begin == end || !ParseNumber(Name.substr(begin, end - begin), Index))
        return false;
    Head = Name.substr(0, begin);
    Tail = Name.substr(end);
    return true;
}

std::vector<std::string> ExpandSignals(const CardPinRow& Row, const CardParameters& Parameters)
{
    std::vector<std::string> names;
    for (const std::string& item : SplitList(Row.Signals)) {
        const std::size_t dots = item.find("..");
        if (dots == std::string::npos) {
            if (item.empty())
                TableFault(Row, "empty signal name", __LINE__);
            names.push_back(item);
            continue;
        }
        std::string head1, tail1, head2, tail2;
        int first = 0, last = 0;
        // Both ends must share head and tail: "A[7]..B[0]" faults, while "A[7]..A[0]" counts down
        // from 7 to 0.
        if (!SplitIndexedName(Trim(item.substr(0, dots)), head1, first, tail1) ||
            !SplitIndexedName(Trim(item.substr(dots + 2)), head2, last, tail2) || head1 != head2 || tail1 != tail2)
            TableFault(Row, Format("bad bus \"%s\"", item.c_str()), __LINE__);
        std::vector<int> indexes;
        // With a step of 1 the divisibility check always passes, so this call cannot fail.
        AppendRun(first, last, 1, indexes);
        for (int index : indexes)
            names.push_back(head1 + std::to_string(index) + tail1);
    }
    // Every "{name}" of the pattern needs a value; values are inserted as they
    // stand (a value is never read as a pattern).
    const std::string pattern = Row.Signals;
    // The check scans the raw Signals text, so buses are expanded before any text is substituted.
    // "{baseName}[0]..{baseName}[35]" first gives "{baseName}[0]" and so on, and digits inside a
    // value such as "GPIO_0" never take part in bus-index parsing.
    for (std::size_t open = pattern.find('{'); open != std::string::npos; open = pattern.find('{', open + 1)) {
        const std::size_t close = pattern.find('}', open);
        const std::string key = close == std::string::npos ? std::string() : pattern.substr(open + 1, close - open - 1);
        bool known = false;
        // A duplicate text name passes this check, and the substitution below uses the first
        // match.
        for (const auto& text : Parameters.Texts())
            known = known || text.first == key;
        if (!known)
            TableFault(Row, "no value for a name parameter", __LINE__);
    }
    for (std::string& name : names) {
        std::string result;
        // Scanning resumes after the closing brace, so a '{' inside an inserted value is not read
        // again.
        for (std::size_t at = 0; at < name.size();) {
            const std::size_t open = name.find('{', at);
            result += name.substr(at, open == std::string::npos ? std::string::npos : open - at);
            if (open == std::string::npos)
                break;
            const std::size_t close = name.find('}', open);
            const std::string key = name.substr(open + 1, close - open - 1);
            for (const auto& text : Parameters.Texts()) {
                if (text.first == key) {
                    result += text.second;
                    break;
                }
            }
            at = close + 1;
        }
        name = result;
    }
    return names;
}

std::vector<int> ExpandPositions(const CardPinRow& Row)
{
    std::vector<int> positions;
    for (const std::string& item : SplitList(Row.Positions)) {
        int first = 0, last = 0, step = 1;
        std::string range = item;
        // A step is only valid with a range: "5/2" is refused because ok requires that no slash
        // was found.
        const std::size_t slash = item.find('/');
        if (slash != std::string::npos) {
            range = Trim(item.substr(0, slash));
            if (!ParseNumber(Trim(item.substr(slash + 1)), step))
                TableFault(Row, Format("bad step in \"%s\"", item.c_str()), __LINE__);
        }
        const std::size_t dash = range.find('-');
        bool ok;
        if (dash == std::string::npos) {
            ok = slash == std::string::npos && ParseNumber(range, first);
            last = first;
        } else {
            // A minus sign cannot reach ParseNumber as part of a number, so "30-1" is simply a
            // descending run from 30 to 1.
            ok = ParseNumber(Trim(range.substr(0, dash)), first) && ParseNumber(Trim(range.substr(dash + 1)), last);
        }
        if (!ok || !AppendRun(first, last, step, positions))
            TableFault(Row, Format("bad positions \"%s\"", item.c_str()), __LINE__);
    }
    return positions;
}

uint8_t ParseDirection(const CardPinRow& Row)
{
    const std::string text = Trim(Row.Direction);
    // The match is exact and case-sensitive after trimming; anything else faults, and TableFault
    // never returns, so no return is needed at the end.
    if (text == "inout")
        return PIN_DIR_INOUT;
    if (text == "input")
        return PIN_DIR_INPUT;
    if (text == "output")
        return PIN_DIR_OUTPUT;
    TableFault(Row, "bad direction", __LINE__);
}

void ParseStandard(const CardPinRow& Row, const CardParameters& Parameters, uint8_t& Code, uint8_t& I2CFlag)
{
    std::string text = Trim(Row.Standard);
    I2CFlag = 0;
    const std::string mark = "(I2C)";
    // "6 (I2C)" sets the flag and leaves "6" to parse, giving code 6.
    if (text.size() >= mark.size() && text.compare(text.size() - mark.size(), mark.size(), mark) == 0) {
        I2CFlag = 1;
        text = Trim(text.substr(0, text.size() - mark.size()));
    }
    int number = 0;
    // A number above 255, such as "300", is not used as a code; it falls through to the name
    // lookup and faults unless a standard of that name was given.
    if (ParseNumber(text, number) && number <= 0xFF) {
        Code = static_cast<uint8_t>(number);
        return;
    }
    if (!Parameters.FindStandard(text, Code))
        TableFault(Row, Format("no value for the standard \"%s\"", text.c_str()), __LINE__);
}

}  // namespace

CardParameters& CardParameters::Standard(const std::string& Name, uint8_t Code)
{
    // Returns *this so that calls chain, as in CardParameters().Standard("ioStd",
    // s).Text("baseName", n); duplicates are kept, and FindStandard returns the first.
    m_Standards.emplace_back(Name, Code);
    return *this;
}

CardParameters& CardParameters::Text(const std::string& Name, const std::string& Value)
{
    m_Texts.emplace_back(Name, Value);
    return *this;
}

bool CardParameters::FindStandard(const std::string& Name, uint8_t& Code) const
{
    for (const auto& [key, value] : m_Standards) {
        if (key == Name) {
            Code = value;
            return true;
        }
    }
    return false;
}

int CardPositionCount(uint8_t ConnectorType)
{
    // Types without a card pinout give 0, which BuildCardFromTable rejects.
    switch (ConnectorType) {
    case CONNECTOR_GPIO40: return 40;
    case CONNECTOR_GPIO80: return 80;
    case CONNECTOR_HSMC: return 160;
    case CONNECTOR_KOBRENN: return 180;
    case CONNECTOR_DDR2_SODIMM: return 200;
    case CONNECTOR_DDR3_SODIMM: return 204;
    case CONNECTOR_FMC_HPC: return 400;
    default: return 0;
    }
}

void BuildCardFromTable(TConnector* pCard, uint8_t ConnectorType, std::initializer_list<CardTable> Tables,
                        const CardParameters& Parameters)
{
    const int count = CardPositionCount(ConnectorType);
    ASSERT_ALWAYS(count > 0);
    // One slot per position, where position p lives at p - 1; an empty pointer stands for an empty
    // entry.
    std::vector<std::unique_ptr<TPin>> entries(static_cast<std::size_t>(count));
    for (const CardTable& table : Tables) {
        for (const CardPinRow& row : table) {
            const std::vector<std::string> names = ExpandSignals(row, Parameters);
            const std::vector<int> positions = ExpandPositions(row);
            const uint8_t direction = ParseDirection(row);
            uint8_t standard = 0, i2c = 0;
            ParseStandard(row, Parameters, standard, i2c);
            if (names.size() != positions.size())
                TableFault(row, Format("%zu signals on %zu positions", names.size(), positions.size()), __LINE__);
            for (std::size_t k = 0; k < names.size(); ++k) {
                const int p = positions[k];
                // Checked per name: a position outside 1..count faults before any slot is indexed.
                if (p < 1 || p > count)
                    TableFault(row, Format("position %d outside 1..%d", p, count), __LINE__);
                auto& entry = entries[static_cast<std::size_t>(p - 1)];
                // The slots are shared by all tables, so a position used by two different tables
                // faults too.
                if (entry)
                    TableFault(row, Format("position %d placed twice", p), __LINE__);
                entry = std::make_unique<TPin>(names[k], direction, standard, p, i2c);
            }
        }
    }
    // Every slot is moved out, empty ones included, so pCard receives exactly count entries in
    // position order.
    for (auto& entry : entries)
        pCard->AddPin(std::move(entry));
}
