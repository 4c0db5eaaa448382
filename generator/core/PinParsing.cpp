/*
 * Turns the used pins of one connector into ports. A bare name becomes a scalar port, and names
 * like DATA[0] to DATA[7] that share a base name merge into one array port whose Msb and Lsb grow
 * to the extreme indices. Parse builds the list and reacts to inconsistencies with beeps, a dialog
 * and assertions. Check runs the same pass but first validates each name, and it reports the first
 * problem in Message instead. Both end by sorting the ports with ComparePortNames, and PortText
 * then formats one port declaration line.
 */
#include "generator/core/PinParsing.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "generator/core/Connector.h"
#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"
#include "platform/base/System.h"

namespace {
// Sort weight of one character when case does not count.
int Weight(unsigned char c)
{
    // Digits weigh 0x100 and up and letters 0x200 and up, with case folded. Any other byte, such
    // as '_' at 0x5F, therefore sorts before digits, and digits sort before letters.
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
    // Only when one name is a prefix of the other under the weights does length decide, so LED
    // sorts before LEDR.
    if (A.size() != B.size())
        return A.size() < B.size() ? -1 : 1;
    // For names equal but for case, the first differing character decides with lowercase first, so
    // "abc" comes before "Abc"; the result is 0 only for identical strings.
    for (size_t i = 0; i < n; i++) {
        if (A[i] != B[i])
            return (A[i] >= 'a' && A[i] <= 'z') ? -1 : 1;
    }
    return 0;
}

namespace {
// The text between the brackets of a well-formed index: 1 to 9 digits.
bool IsIndexText(const std::string& Text)
{
    if (Text.empty() || Text.size() > 9)
        return false;
    for (char c : Text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Checks that a pin name can become a port: either no brackets at all, or a
// base name followed by one index "[n]" at the very end.
bool CheckPinName(const std::string& Name, const std::string& Connector, std::string& Message)
{
    // "KEY" and "SW[3]" pass. "[3]", "SW[3]x", "SW[[3]" and "SW3]" fail the bracket test, and
    // "SW[x]" fails the index test.
    const size_t open = Name.find('[');
    const size_t close = Name.find(']');
    if (open == std::string::npos && close == std::string::npos)
        return true;
    if (open == 0 || open == std::string::npos || close != Name.size() - 1 || close < open ||
        Name.find('[', open + 1) != std::string::npos || Name.find(']', open) != close) {
        Message = Format("The pin name \"%s\" of connector %s has unpaired or misplaced brackets.", Name.c_str(),
                         Connector.c_str());
        return false;
    }
    if (!IsIndexText(Name.substr(open + 1, close - open - 1))) {
        Message = Format("The pin name \"%s\" of connector %s has an index that is not a number.", Name.c_str(),
                         Connector.c_str());
        return false;
    }
    return true;
}
}  // namespace

TPinParsing::TPinParsing() = default;

TPinParsing::~TPinParsing() = default;

void TPinParsing::ClearPorts() { m_pPortList.clear(); }

bool TPinParsing::SplitArrayName(const std::string& Name, std::string& BaseName, int& Index)
{
    const size_t open = Name.find('[');
    const size_t close = Name.find(']');
    // A missing bracket pair is not an error: the caller then uses the whole name and gets Index
    // -1.
    if (open == std::string::npos || close == std::string::npos || open > close) {
        BaseName.clear();
        Index = -1;
        return false;
    }
    // A decimal number of at most nine digits, with an optional sign.
    size_t first = open + 1;
    const bool negative = first < close && Name[first] == '-';
    if (first < close && (Name[first] == '-' || Name[first] == '+'))
        first++;
    // A sign with no digits, an empty index or more than nine digits fails here; nine digits
    // cannot overflow int.
    bool valid = first < close && close - first <= 9;
    int value = 0;
    for (size_t i = first; valid && i < close; i++) {
        valid = Name[i] >= '0' && Name[i] <= '9';
        value = value * 10 + (Name[i] - '0');
    }
    // Check never reaches this throw, since CheckPinName has already refused non-digit indices. In
    // Parse, an index like "x" or "+" raises the Exception.
    if (!valid)
        throw Exception(Format("'%s' is not a valid integer value", Name.substr(open + 1, close - open - 1).c_str()));
    BaseName.assign(Name, 0, open);
    Index = negative ? -value : value;
    return true;
}

// Linear search by TPortNameEqual over the list, which is in sorted order after ParseConnector.
PIN_INFO* TPinParsing::FindPort(const std::string& Name)
{
    for (const auto& pInfo : m_pPortList)
        if (TPortNameEqual()(pInfo->Name, Name))
            return pInfo.get();
    return nullptr;
}

void TPinParsing::Parse(TConnector* pConnector) { ParseConnector(pConnector, nullptr); }

bool TPinParsing::Check(TConnector* pConnector, std::string& Message)
{
    return ParseConnector(pConnector, &Message);
}

bool TPinParsing::ParseConnector(TConnector* pConnector, std::string* pMessage)
{
    ClearPorts();
    // The ports by name (the keys point into the names of the list), and for
    // Check the bits already seen (port number and index).
    std::unordered_map<std::string_view, size_t, TPortNameHash, TPortNameEqual> ports;
    std::unordered_set<uint64_t> bits;
    ports.reserve(static_cast<size_t>(pConnector->GetPinCount()));
    if (pMessage)
        bits.reserve(static_cast<size_t>(pConnector->GetPinCount()));
    // Key for the seen-bits set: the port number goes in the upper 32 bits and the index, as
    // unsigned, in the lower 32; for example, port 2 with index 5 gives 0x0000000200000005.
    auto Bit = [](size_t Port, int Index) { return (uint64_t{Port} << 32) | static_cast<uint32_t>(Index); };
    const std::string& Connector = pConnector->GetName();
    for (int Position = 0; Position < pConnector->GetPinCount(); Position++) {
        const TPin* pPin = pConnector->GetPin(Position);
        // Null and direction-0 positions make no port.
        if (!pPin || !pPin->IsUsed())
            continue;
        const std::string& PinName = pPin->GetName();
        if (pMessage && !CheckPinName(PinName, Connector, *pMessage))
            return false;
        std::string BaseName;
        int Index;
        // A scalar name keeps Index -1 from SplitArrayName, which becomes its Msb and Lsb, though
        // PortText never prints a range for a scalar.
        const bool bArrayName = SplitArrayName(PinName, BaseName, Index);
        if (!bArrayName)
            BaseName = PinName;
        auto found = ports.find(BaseName);
        if (found == ports.end()) {
            auto pInfo = std::make_unique<PIN_INFO>();
            pInfo->Name = BaseName;
            pInfo->IsArray = bArrayName ? 1 : 0;
            pInfo->Msb = pInfo->Lsb = Index;
            pInfo->IOStandard = pPin->GetIOStandard();
            pInfo->Direction = pPin->GetDirection();
            if (pMessage && bArrayName)
                bits.insert(Bit(m_pPortList.size(), Index));
            // The key views the Name inside the heap PIN_INFO, which stays put when m_pPortList
            // reallocates because the vector only moves the unique_ptr.
            ports.emplace(pInfo->Name, m_pPortList.size());
            m_pPortList.push_back(std::move(pInfo));
            continue;
        }
        const size_t Port = found->second;
        PIN_INFO* pInfo = m_pPortList[Port].get();
        if (pMessage) {
            // A repeated base name is only legal when both the new pin and the existing port are
            // array members, so DATA[0] followed by DATA fails, and so does KEY twice.
            if (!bArrayName || !pInfo->IsArray) {
                *pMessage = Format("Connector %s has two ports named %s.", Connector.c_str(), BaseName.c_str());
                return false;
            }
            // insert returns false on a second DATA[3] of the same port, which is the
            // duplicate-bit case.
            if (!bits.insert(Bit(Port, Index)).second) {
                *pMessage = Format("Connector %s has the pin %s twice.", Connector.c_str(), PinName.c_str());
                return false;
            }
        } else {
            if (!bArrayName)
                MessageBeep(0xFFFFFFFFu);
            ASSERT_ALWAYS(bArrayName);
        }
        // Indices need not come in order: DATA[3], DATA[0], DATA[7] end with Msb 7 and Lsb 0.
        if (Index > pInfo->Msb)
            pInfo->Msb = Index;
        if (Index < pInfo->Lsb)
            pInfo->Lsb = Index;
        const struct {
            uint8_t Direction;
        } Pin{pPin->GetDirection()}, *p = &Pin;
        // The first pin of a port sets its direction, and every later member must match it.
        if (pInfo->Direction != p->Direction) {
            MessageBeep(0xFFFFFFFFu);
            const std::string text =
                Format("Connector %s[%d]:%d has an unmathced pin direction", BaseName.c_str(), Index, Position);
            if (pMessage) {
                *pMessage = text;
                return false;
            }
            // In Parse mode the dialog is shown, and then the same condition is asserted.
            MessageDlg(text, mtError, mbOK);
            ASSERT_ALWAYS(pInfo->Direction == p->Direction);
        }
    }
    // Sorting happens only after every pin is merged, so the port numbers stored in ports and bits
    // stay valid during the loop.
    SortPorts();
    return true;
}

void TPinParsing::SortPorts()
{
    std::stable_sort(m_pPortList.begin(), m_pPortList.end(),
                     [](const std::unique_ptr<PIN_INFO>& A, const std::unique_ptr<PIN_INFO>& B) {
                         return ComparePortNames(A->Name, B->Name) < 0;
                     });
}

std::string TPinParsing::PortText(int Index) const
{
    const PIN_INFO& Info = GetPort(Index);
    const char* Direction = "";
    switch (Info.Direction) {
    case PIN_DIR_INOUT: Direction = "inout "; break;
    case PIN_DIR_INPUT: Direction = "input "; break;
    case PIN_DIR_OUTPUT: Direction = "output"; break;
    default: ASSERT_ALWAYS(0);
    }
    std::string Range;
    if (Info.IsArray)
        Range = "[" + std::to_string(Info.Msb) + ":" + std::to_string(Info.Lsb) + "]";
    std::string Text = Direction;
    Text += "\t\t";
    // The range gets ten characters, right-aligned: "[7:0]" gets five spaces in front, a scalar's
    // empty range gets ten spaces, and a range of ten or more characters gets none.
    if (Range.size() < 10)
        Text.append(10 - Range.size(), ' ');  // right-aligned in ten characters
    Text += Range;
    Text += "\t\t";
    Text += Info.Name;
    return Text;
}
