#pragma once
// Port grouping of the top-level module: TPinParsing turns the used pins of
// one connector into ports, merging indexed names (LEDR[3]) into one bus per
// base name, and keeps them in port order.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TConnector;

// Negative, zero or positive as A sorts before, with or after B. Characters
// other than letters and digits come first (by their code, the underscore
// among them), then digits, then letters; letters compare without regard to
// case. A name that is the beginning of the other sorts first. Only names that
// are otherwise equal fall back on case: at the first difference in case the
// lower-case letter sorts first.
int ComparePortNames(const std::string& A, const std::string& B);

// One port of the top-level module.
struct PIN_INFO {
    std::string Name;     // base name of a bus, or the whole name of a single pin
    uint8_t IsArray = 0;  // 1 when made from indexed pin names
    int32_t Msb = -1;     // highest bit index seen; -1 for a single pin
    int32_t Lsb = -1;     // lowest bit index seen; -1 for a single pin
    uint8_t IOStandard = 0;  // of the port's first pin
    uint8_t Direction = 0;   // shared by all its pins
};

class TPinParsing {
public:
    TPinParsing();
    ~TPinParsing();
    TPinParsing(const TPinParsing&) = delete;
    TPinParsing& operator=(const TPinParsing&) = delete;

    // Rebuilds the ports from the connector's used pins, in port order. A name
    // used for a single pin and a bus, or a bus whose bits differ in
    // direction, is a consistency failure: TPinwright::CheckPinNames refuses
    // such boards before anything is written.
    void Parse(TConnector* pConnector);
    // Like Parse, but a pin name that cannot become a port, a name given to
    // two ports or to one bit twice, or a bus of mixed directions makes it
    // return false with the text to show in Message.
    bool Check(TConnector* pConnector, std::string& Message);
    void ClearPorts();

    // "X[3]" gives X and 3, true; a name without "[" before "]" gives "" and
    // -1, false. Text after the "]" is dropped. A text between the brackets
    // that is no decimal number raises Exception.
    static bool SplitArrayName(const std::string& Name, std::string& BaseName, int& Index);
    // First port whose name equals Name ignoring the case of ASCII letters.
    PIN_INFO* FindPort(const std::string& Name);
    void SortPorts();
    int GetPortCount() const { return static_cast<int>(m_pPortList.size()); }
    const PIN_INFO& GetPort(int Index) const { return *m_pPortList.at(static_cast<size_t>(Index)); }
    // Direction, range right-aligned in ten characters, name: "output\t\t     [9:0]\t\tLEDR".
    std::string PortText(int Index) const;

private:
    bool ParseConnector(TConnector* pConnector, std::string* pMessage);

    std::vector<std::unique_ptr<PIN_INFO>> m_pPortList;
};

// Hash and equality of port names as the grouping compares them: ASCII
// letters without regard to case. For maps keyed by views of the names.
struct TPortNameHash {
    size_t operator()(std::string_view Name) const
    {
        size_t Hash = 14695981039346656037ull;
        for (char c : Name)
            Hash = (Hash ^ static_cast<unsigned char>(LowerAscii(c))) * 1099511628211ull;
        return Hash;
    }
    static char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
};

struct TPortNameEqual {
    bool operator()(std::string_view A, std::string_view B) const
    {
        if (A.size() != B.size())
            return false;
        for (size_t i = 0; i < A.size(); i++)
            if (TPortNameHash::LowerAscii(A[i]) != TPortNameHash::LowerAscii(B[i]))
                return false;
        return true;
    }
};
