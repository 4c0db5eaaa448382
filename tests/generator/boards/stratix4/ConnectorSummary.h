#pragma once
// What the Fennoral and Uskoval definition tests read off a built board: the
// connectors in file order with their pin counts, and pins by name.
#include <gtest/gtest.h>

#include <string>

#include "generator/core/MainBoard.h"
#include "tests/support/BoardExpectations.h"

// "CLOCK 9, LED x 8 8, ..." : each connector's name and its used positions.
inline std::string Summary(const TMainBoard& Board)
{
    std::string text;
    for (int i = 0; i < Board.GetConnectorCount(); ++i) {
        const TConnector* c = Board.GetConnector(i);
        text += (i ? ", " : "") + c->GetName() + " " + std::to_string(c->GetActivePinCount());
    }
    return text;
}

// The first connector of that name, or null.
inline const TConnector* ConnectorNamed(const TMainBoard& Board, const std::string& Name)
{
    for (int i = 0; i < Board.GetConnectorCount(); ++i)
        if (Board.GetConnector(i)->GetName() == Name)
            return Board.GetConnector(i);
    return nullptr;
}

// The first pin of that name on the board; a test fails without one.
inline const TPin& PinNamed(const TMainBoard& Board, const std::string& Name)
{
    for (int i = 0; i < Board.GetConnectorCount(); ++i) {
        const TConnector* c = Board.GetConnector(i);
        for (int p = 0; p < c->GetPinCount(); ++p)
            if (c->GetPin(p) && c->GetPin(p)->GetName() == Name)
                return *c->GetPin(p);
    }
    ADD_FAILURE() << "no pin " << Name;
    static const TPin none;
    return none;
}

using DefinitionTest = BoardDefinitionTest;
