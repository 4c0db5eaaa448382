#include "generator/core/PinParsing.h"

#include <algorithm>
#include <set>
#include <unordered_map>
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

std::string PortKey(const std::string& Name)
{
    std::string key = Name;
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return key;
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
    if (open == std::string::npos || close == std::string::npos || open > close) {
        BaseName.clear();
        Index = -1;
        return false;
    }
    const std::string number = Name.substr(open + 1, close - open - 1);
    size_t digits = (!number.empty() && (number[0] == '-' || number[0] == '+')) ? 1 : 0;
    bool valid = digits < number.size() && number.size() - digits <= 9;
    for (size_t i = digits; valid && i < number.size(); i++)
        valid = number[i] >= '0' && number[i] <= '9';
    if (!valid)
        throw Exception(Format("'%s' is not a valid integer value", number.c_str()));
    BaseName = Name.substr(0, open);
    Index = std::stoi(number);
    return true;
}

PIN_INFO* TPinParsing::FindPort(const std::string& Name)
{
    const std::string key = PortKey(Name);
    for (const auto& pInfo : m_pPortList)
        if (pInfo->Name.size() == key.size() && PortKey(pInfo->Name) == key)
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
    // Lower-case port name -> its place in the list, and (for Check) the bits
    // already seen.
    std::unordered_map<std::string, PIN_INFO*> ports;
    std::set<std::pair<std::string, int>> bits;
    const std::string& Connector = pConnector->GetName();
    for (int Position = 0; Position < pConnector->GetPinCount(); Position++) {
        const TPin* pPin = pConnector->GetPin(Position);
        if (!pPin || !pPin->IsUsed())
            continue;
        const std::string& PinName = pPin->GetName();
        if (pMessage && !CheckPinName(PinName, Connector, *pMessage))
            return false;
        std::string BaseName;
        int Index;
        const bool bArrayName = SplitArrayName(PinName, BaseName, Index);
        if (!bArrayName)
            BaseName = PinName;
        const std::string key = PortKey(BaseName);
        auto found = ports.find(key);
        if (found == ports.end()) {
            auto pInfo = std::make_unique<PIN_INFO>();
            pInfo->Name = BaseName;
            pInfo->IsArray = bArrayName ? 1 : 0;
            pInfo->Msb = pInfo->Lsb = Index;
            pInfo->IOStandard = pPin->GetIOStandard();
            pInfo->Direction = pPin->GetDirection();
            ports.emplace(key, pInfo.get());
            m_pPortList.push_back(std::move(pInfo));
            if (bArrayName)
                bits.emplace(key, Index);
            continue;
        }
        PIN_INFO* pInfo = found->second;
        if (pMessage) {
            if (!bArrayName || !pInfo->IsArray) {
                *pMessage = Format("Connector %s has two ports named %s.", Connector.c_str(), BaseName.c_str());
                return false;
            }
            if (!bits.emplace(key, Index).second) {
                *pMessage = Format("Connector %s has the pin %s twice.", Connector.c_str(), PinName.c_str());
                return false;
            }
        } else {
            if (!bArrayName)
                MessageBeep(0xFFFFFFFFu);
            ASSERT_ALWAYS(bArrayName);
        }
        if (Index > pInfo->Msb)
            pInfo->Msb = Index;
        if (Index < pInfo->Lsb)
            pInfo->Lsb = Index;
        const struct {
            uint8_t Direction;
        } Pin{pPin->GetDirection()}, *p = &Pin;
        if (pInfo->Direction != p->Direction) {
            MessageBeep(0xFFFFFFFFu);
            const std::string text =
                Format("Connector %s[%d]:%d has an unmathced pin direction", BaseName.c_str(), Index, Position);
            if (pMessage) {
                *pMessage = text;
                return false;
            }
            MessageDlg(text, mtError, mbOK);
            ASSERT_ALWAYS(pInfo->Direction == p->Direction);
        }
    }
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
    const std::string Range = Info.IsArray ? Format("[%d:%d]", Info.Msb, Info.Lsb) : std::string();
    return Format("%s\t\t%10s\t\t%s", Direction, Range.c_str(), Info.Name.c_str());
}
