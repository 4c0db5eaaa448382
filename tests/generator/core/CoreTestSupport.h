#pragma once
// Shared helpers of the board-model tests.
#include <gtest/gtest.h>

#include <string>

#include "generator/core/Connector.h"
#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"

// Consistency checks throw AssertionFailure instead of ending the program;
// their boxes go to a script.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override { SetAssertionThrows(true); }
    void TearDown() override { SetAssertionThrows(false); }
    ScopedDialogScript m_Dialogs;
};

// Expects a consistency failure whose text names the source file.
#define EXPECT_CONSISTENCY_FAILURE(statement, source)                                     \
    do {                                                                                    \
        try {                                                                               \
            statement;                                                                      \
            ADD_FAILURE() << "no consistency failure from " #statement;                    \
        } catch (const AssertionFailure& failure) {                                        \
            EXPECT_NE(std::string(failure.what()).find(source), std::string::npos)         \
                << failure.what();                                                          \
        }                                                                                   \
    } while (0)

// A master connector of Count placeholder positions at locations L1, L2, ...
inline TConnector* NewMaster(const std::string& Name, uint8_t Type, int Count, int ConnectorId)
{
    auto* master = new TConnector(Name, Name + " connect to a card", Type);
    for (int p = 1; p <= Count; ++p)
        master->AddPin(new TPin("", "L" + std::to_string(p), PIN_DIR_SLOT, IO_STD_SLOT));
    master->SetMaster(1);
    master->SetConnectorId(ConnectorId);
    return master;
}
