// The port list of the top-level module.
#include <memory>
#include <string>
#include <vector>

#include "generator/core/MainBoard.h"
#include "generator/core/PinParsing.h"
#include "platform/base/Format.h"

// One comment line per connector, then its ports in port order; every port
// line ends with a comma except the last one written.
void TMainBoard::GetPortList(std::string& Text)
{
    std::vector<std::unique_ptr<TPinParsing>> Ports;
    for (int i = 0; i < GetConnectorCount(); i++) {
        Ports.push_back(std::make_unique<TPinParsing>());
        Ports.back()->Parse(GetConnector(i));
    }
    GetPortList(Text, Ports);
}

void TMainBoard::GetPortList(std::string& Text, const std::vector<std::unique_ptr<TPinParsing>>& Ports)
{
    Text.clear();
    size_t LastComma = std::string::npos;
    for (int i = 0; i < GetConnectorCount(); i++) {
        TConnector* pConnector = GetConnector(i);
        if (pConnector->GetDescription().empty())
            Text += Format("\r\n\t//////////// %s //////////\r\n", pConnector->GetName().c_str());
        else
            Text += Format("\r\n\t//////////// %s, %s //////////\r\n", pConnector->GetName().c_str(),
                           pConnector->GetDescription().c_str());
        const TPinParsing& Parsing = *Ports.at(static_cast<size_t>(i));
        for (int Port = 0; Port < Parsing.GetPortCount(); Port++) {
            Text += '\t';
            Text += Parsing.PortText(Port);
            LastComma = Text.size();
            Text += ",\r\n";
        }
    }
    if (LastComma != std::string::npos)
        Text.erase(LastComma, 1);
}
