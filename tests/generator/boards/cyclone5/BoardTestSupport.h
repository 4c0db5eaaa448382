/*
 * Gives this family's board-definition tests shared gtest checks to run once a test has built a
 * TMainBoard from a config record. ExpectDevice compares the device getters, with package and
 * speed-grade number fixed for every caller. ExpectPin checks one pin at a zero-based position.
 * ExpectGpioMasters calls a caller-supplied factory once for each of four card pairs and checks
 * every master connector the board returns. The helpers only read the board through its getters,
 * so they keep no state and need no call order beyond building the board first.
 */
#pragma once
// Checks the board definitions of this family share beside the common board
// expectations: device data, single pins and the GPIO header masters.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "generator/boards/BoardRows.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/MainBoard.h"
#include "tests/support/BoardExpectations.h"

// Package "FBGA" and speed-grade number 0 are the same for every board that calls this. Only the
// family, device, pin count, speed-grade text and board id vary.
inline void ExpectDevice(const TMainBoard& Board, const char* Family, const char* Device, int PinCount,
                         const char* SpeedGrade, int BoardId)
{
    EXPECT_EQ(Board.GetFamily(), Family);
    EXPECT_EQ(Board.GetDevice(), Device);
    EXPECT_EQ(Board.GetPinCount(), PinCount);
    EXPECT_EQ(Board.GetPackage(), "FBGA");
    EXPECT_EQ(Board.GetSpeedGrade(), SpeedGrade);
    EXPECT_EQ(Board.GetSpeedGradeNumber(), 0);
    EXPECT_EQ(Board.GetBoardId(), BoardId);
}

inline void ExpectPin(const TConnector* Connector, int Position, const char* Name, uint8_t Direction,
                      uint8_t IOStandard)
{
    // Position is a zero-based index into the connector. ASSERT_NE returns from this helper when
    // the pin is missing, so the lines after it never dereference null.
    const TPin* pin = Connector->GetPin(Position);
    ASSERT_NE(pin, nullptr) << Position;
    EXPECT_EQ(pin->GetName(), Name) << Position;
    EXPECT_EQ(pin->GetDirection(), Direction) << Name;
    EXPECT_EQ(pin->GetIOStandard(), IOStandard) << Name;
}

// The masters of a pair of GPIO headers, built by Define for the cards of
// GPIO_0 and GPIO_1: Ends are the locations of positions 1 and 40 of GPIO_0,
// then of GPIO_1. A 40-position master is described with its header's
// number, or (NamedHeader false) as "GPIO connect to <card>".
using TwoHeaderBoard = std::function<std::unique_ptr<TMainBoard>(uint8_t Card0, uint8_t Card1)>;

inline void ExpectGpioMasters(const TwoHeaderBoard& Define, const std::vector<std::string>& Ends, bool NamedHeader)
{
    // Each case gives the card ids for GPIO_0 and GPIO_1 and the masters expected, in order, by
    // name and id. A card on one header alone gives one master on that header. Card 11 on both
    // headers gives a single 80-pin master named GPIO_0_1.
    const struct {
        const char* what;
        uint8_t card0, card1;
        std::vector<std::string> names;
        std::vector<int> ids;
    } cases[] = {
        {"card 1 on both", 1, 1, {"GPIO_0", "GPIO_1"}, {MASTER_GPIO_0, MASTER_GPIO_1}},
        {"a card on GPIO_1 only", 0, 13, {"GPIO_1"}, {MASTER_GPIO_1}},
        {"a card on GPIO_0 only", 44, 0, {"GPIO_0"}, {MASTER_GPIO_0}},
        {"80-pin card", 11, 11, {"GPIO_0_1"}, {MASTER_GPIO_0_1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto board = Define(c.card0, c.card1);
        ASSERT_EQ(ConnectorNames(*board), c.names);
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            const TConnector* m = board->GetConnector(static_cast<int>(i));
            // The 80-pin master is always described by its own name. A 40-pin master uses its
            // header name only when NamedHeader is set, e.g. "GPIO_1 connect to X" rather than
            // "GPIO connect to X".
            const bool wide = c.ids[i] == MASTER_GPIO_0_1;
            const bool second = c.names[i] == "GPIO_1";
            // The GPIO_1 master takes its card from card1 and its end locations from Ends[2] and
            // Ends[3]. Every other master uses card0, Ends[0] and Ends[1].
            const std::string card = BoardName(second ? c.card1 : c.card0);
            EXPECT_EQ(m->GetDescription(), (wide || NamedHeader ? c.names[i] : std::string("GPIO")) + " connect to " +
                                               card);
            EXPECT_EQ(m->GetType(), wide ? CONNECTOR_GPIO80 : CONNECTOR_GPIO40);
            EXPECT_EQ(m->IsMaster(), 1);
            EXPECT_EQ(m->GetConnectorId(), c.ids[i]);
            ASSERT_EQ(m->GetPinCount(), wide ? 80 : 40);
            // Of 40 positions, the four checked below have no pin: one-based 11, 12, 29 and 30,
            // which are indices 10, 11, 28 and 29. That leaves 36 active. The 80-pin master drops
            // four more in its second half, giving 72.
            EXPECT_EQ(m->GetActivePinCount(), wide ? 72 : 36);
            EXPECT_EQ(m->GetPin(0)->GetLocation(), Ends[second ? 2 : 0]);
            EXPECT_EQ(m->GetPin(39)->GetLocation(), Ends[second ? 3 : 1]);
            EXPECT_EQ(m->GetPin(0)->GetDirection(), PIN_DIR_SLOT);
            EXPECT_EQ(m->GetPin(0)->GetIOStandard(), IO_STD_SLOT);
            for (int p : {11, 12, 29, 30})
                EXPECT_EQ(m->GetPin(p - 1), nullptr) << p;
            if (wide) {
                // On the wide master, positions 41 to 80 continue onto GPIO_1. So index 40 sits at
                // GPIO_1's first location and index 79 at its last.
                EXPECT_EQ(m->GetPin(40)->GetLocation(), Ends[2]);
                EXPECT_EQ(m->GetPin(79)->GetLocation(), Ends[3]);
                for (int p : {51, 52, 69, 70})
                    EXPECT_EQ(m->GetPin(p - 1), nullptr) << p;
            }
        }
    }
}
