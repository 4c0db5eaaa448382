#pragma once
// What board definitions are checked against: a fixture that turns their
// consistency failures into exceptions, tables of on-board connectors (name,
// pin count, first and last pin with their locations, the I/O standard where
// the whole connector has one), master connectors, and the consistency checks
// of a record.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "generator/core/MainBoard.h"
#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"

// Definitions' consistency failures as exceptions, their boxes scripted.
class BoardDefinitionTest : public ::testing::Test {
protected:
    void SetUp() override { SetAssertionThrows(true); }
    void TearDown() override { SetAssertionThrows(false); }
    ScopedDialogScript dialogs;
};

// The names of the board's connectors in order.
inline std::vector<std::string> ConnectorNames(const TMainBoard& Board)
{
    std::vector<std::string> names;
    for (int i = 0; i < Board.GetConnectorCount(); ++i)
        names.push_back(Board.GetConnector(i)->GetName());
    return names;
}

// An on-board connector: its name, its number of pins, and its first and
// last pin with their locations ("" for a pin without one).
struct ExpectedConnector {
    const char* name;
    int pins;
    const char* first;
    const char* firstLocation;
    const char* last;
    const char* lastLocation;
    int ioStd = -1;  // -1: the pins differ
};

// One on-board connector (no master, no description) against E.
inline void ExpectOnBoardConnector(const TConnector* C, const ExpectedConnector& E)
{
    EXPECT_EQ(C->GetName(), E.name);
    EXPECT_EQ(C->GetDescription(), "");
    EXPECT_EQ(C->GetType(), CONNECTOR_NONE);
    EXPECT_FALSE(C->IsMaster());
    ASSERT_EQ(C->GetPinCount(), E.pins);
    EXPECT_EQ(C->GetPin(0)->GetName(), E.first);
    EXPECT_EQ(C->GetPin(0)->GetLocation(), E.firstLocation);
    EXPECT_EQ(C->GetPin(E.pins - 1)->GetName(), E.last);
    EXPECT_EQ(C->GetPin(E.pins - 1)->GetLocation(), E.lastLocation);
    for (int p = 0; p < E.pins && E.ioStd >= 0; ++p)
        EXPECT_EQ(C->GetPin(p)->GetIOStandard(), E.ioStd) << C->GetPin(p)->GetName();
}

// Connectors From, From + 1, ... of the board against Rows, as many as Rows has.
inline void ExpectConnectorRows(const TMainBoard& Board, const std::vector<ExpectedConnector>& Rows, int From = 0)
{
    ASSERT_GE(Board.GetConnectorCount(), From + static_cast<int>(Rows.size()));
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        SCOPED_TRACE(Rows[i].name);
        ExpectOnBoardConnector(Board.GetConnector(From + static_cast<int>(i)), Rows[i]);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

// The board has exactly the connectors Expected, every position of them wired.
inline void ExpectConnectors(const TMainBoard& Board, const std::vector<ExpectedConnector>& Expected)
{
    ASSERT_EQ(Board.GetConnectorCount(), static_cast<int>(Expected.size()));
    ExpectConnectorRows(Board, Expected);
    for (std::size_t i = 0; i < Expected.size() && !::testing::Test::HasFatalFailure(); ++i)
        EXPECT_EQ(Board.GetConnector(static_cast<int>(i))->GetActivePinCount(), Expected[i].pins) << Expected[i].name;
}

// Checks a master connector: name, "<name> connect to <card>", type, id,
// positions and how many of them are wired.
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

// Build fails a consistency check whose text holds Text (and, where given,
// the name of the unit that checks).
inline void ExpectConsistencyFailure(const std::function<void()>& Build, const std::string& Text,
                                     const std::string& Unit = "")
{
    try {
        Build();
        ADD_FAILURE() << "no consistency failure: " << Text;
    } catch (const AssertionFailure& failure) {
        const std::string text = failure.what();
        EXPECT_NE(text.find(Text), std::string::npos) << text;
        if (!Unit.empty()) {
            EXPECT_NE(text.find(Unit), std::string::npos) << text;
        }
    }
}

// Records changed from Good so that they are not the board's: each fails the
// check Text in the unit Unit.
template <class Record>
struct BadRecord {
    const char* what;
    std::function<void(Record&)> change;
    const char* text;
};

template <class Record>
void ExpectConsistencyFailures(void (*Define)(TMainBoard*, const Record&), const Record& Good, const char* Unit,
                               const std::vector<BadRecord<Record>>& Cases)
{
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.what);
        Record record = Good;
        c.change(record);
        ExpectConsistencyFailure(
            [&] {
                TMainBoard board;
                Define(&board, record);
            },
            c.text, Unit);
    }
}
