#pragma once
// Boards built by hand in tests: connectors of given pins.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "generator/core/Connector.h"
#include "generator/core/MainBoard.h"

// One position of a hand-built connector: a null pin when Name is null.
struct PinSpec {
    const char* Name;
    const char* Location = "";
    uint8_t Direction = PIN_DIR_OUTPUT;
    uint8_t IOStandard = IO_STD_3V3_LVTTL;
};

// Appends a connector with the given positions to the board and returns it.
TConnector* AddConnector(TMainBoard& Board, const std::string& Name, const std::string& Description,
                         uint8_t Type, std::initializer_list<PinSpec> Pins);
// Appends Count pins named Base[0] .. Base[Count-1] at locations Prefix0 ...
void AddBus(TConnector* pConnector, const std::string& Base, int Count, uint8_t Direction,
            const std::string& LocationPrefix);
