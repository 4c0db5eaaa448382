#pragma once
// What the board definitions of this family are checked against: tables of
// on-board connectors (name, pin count, first and last pin with their
// locations, the I/O standard where the whole connector has one), master
// connectors, and the consistency checks of a record.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "generator/core/MainBoard.h"
#include "platform/base/Assert.h"

struct ConnectorRow {
    const char* name;
    int pins;
    const char* first;
    const char* firstLocation;
    const char* last;
    const char* lastLocation;
    int ioStd = -1;  // -1: the pins differ
};

// Connectors From, From + 1, ... of the board against Rows, as many as Rows has.
inline void ExpectConnectorRows(const TMainBoard& Board, const std::vector<ConnectorRow>& Rows, int From = 0)
{
    ASSERT_GE(Board.GetConnectorCount(), From + static_cast<int>(Rows.size()));
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const ConnectorRow& e = Rows[i];
        const TConnector* c = Board.GetConnector(From + static_cast<int>(i));
        SCOPED_TRACE(e.name);
        EXPECT_EQ(c->GetName(), e.name);
        EXPECT_EQ(c->GetDescription(), "");
        EXPECT_EQ(c->GetType(), CONNECTOR_NONE);
        EXPECT_EQ(c->IsMaster(), 0);
        ASSERT_EQ(c->GetPinCount(), e.pins);
        EXPECT_EQ(c->GetPin(0)->GetName(), e.first);
        EXPECT_EQ(c->GetPin(0)->GetLocation(), e.firstLocation);
        EXPECT_EQ(c->GetPin(e.pins - 1)->GetName(), e.last);
        EXPECT_EQ(c->GetPin(e.pins - 1)->GetLocation(), e.lastLocation);
        for (int p = 0; p < e.pins && e.ioStd >= 0; ++p)
            EXPECT_EQ(c->GetPin(p)->GetIOStandard(), e.ioStd) << c->GetPin(p)->GetName();
    }
}

// The names of the board's connectors in order.
inline std::vector<std::string> ConnectorNames(const TMainBoard& Board)
{
    std::vector<std::string> names;
    for (int i = 0; i < Board.GetConnectorCount(); ++i)
        names.push_back(Board.GetConnector(i)->GetName());
    return names;
}

// Checks a master connector: name, "<name> connect to <card>", type, id,
// positions and how many of them are wired; the empty positions (1-based)
// given are null.
inline void ExpectMaster(const TConnector* Master, const char* Name, const std::string& CardName, int Type, int Id,
                         int Positions, int Wired)
{
    ASSERT_NE(Master, nullptr);
    SCOPED_TRACE(Name);
    EXPECT_EQ(Master->GetName(), Name);
    EXPECT_EQ(Master->GetDescription(), std::string(Name) + " connect to " + CardName);
    EXPECT_EQ(Master->GetType(), Type);
    EXPECT_EQ(Master->IsMaster(), 1);
    EXPECT_EQ(Master->GetConnectorId(), Id);
    EXPECT_EQ(Master->GetPinCount(), Positions);
    EXPECT_EQ(Master->GetActivePinCount(), Wired);
}

// Build fails a consistency check whose text holds Text.
inline void ExpectConsistencyFailure(const std::function<void()>& Build, const std::string& Text)
{
    try {
        Build();
        ADD_FAILURE() << "no consistency failure: " << Text;
    } catch (const AssertionFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find(Text), std::string::npos) << failure.what();
    }
}
