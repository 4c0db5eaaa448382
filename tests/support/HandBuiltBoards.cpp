/*
 * Builds test boards by hand: AddConnector fills a new connector from PinSpec entries and hands it
 * to the board, and AddBus appends numbered pins to a connector that already exists.
 */
#include "tests/support/HandBuiltBoards.h"

#include "platform/base/Format.h"

TConnector* AddConnector(TMainBoard& Board, const std::string& Name, const std::string& Description,
                         uint8_t Type, std::initializer_list<PinSpec> Pins)
{
    auto* pConnector = new TConnector(Name, Description, Type);
    for (const PinSpec& pin : Pins)
        pConnector->AddPin(pin.Name ? new TPin(pin.Name, pin.Location, pin.Direction, pin.IOStandard) : nullptr);
    Board.AddConnector(pConnector);
    return pConnector;
}

void AddBus(TConnector* pConnector, const std::string& Base, int Count, uint8_t Direction,
            const std::string& LocationPrefix)
{
    // With Base "D", Count 3 and prefix "P", this adds D[0]..D[2] at P0..P2, each as 3.3 V LVTTL.
    for (int i = 0; i < Count; i++)
        pConnector->AddPin(new TPin(Format("%s[%d]", Base.c_str(), i), Format("%s%d", LocationPrefix.c_str(), i),
                                    Direction, IO_STD_3V3_LVTTL));
}
