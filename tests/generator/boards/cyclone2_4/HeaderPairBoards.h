#pragma once
// Checks shared by the definitions of the boards with a pair of 40-pin GPIO
// headers (Kelmora, Vostrel, Pallivan, Ormisk): a record from flags and
// cards, the on-board connectors by the flag that switches each on, the
// header masters and the consistency failures. Each board's test gives its
// own tables.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "generator/core/ConfigBase.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/MainBoard.h"
#include "tests/support/BoardExpectations.h"

namespace header_pair {

// A record of board R with every component flag (offset 136 up to the card
// ids) set to Flags and the two cards.
template <class R>
R Record(uint8_t Flags, uint8_t Card0 = 0, uint8_t Card1 = 0)
{
    R r{};
    r.BoardId = ConfigRecord<R>::BoardId;
    r.Size = sizeof(R);
    std::strcpy(r.szProjectName, "BOARD");
    std::memset(reinterpret_cast<uint8_t*>(&r) + 136, Flags, offsetof(R, nGpioDaughterId) - 136);
    r.nGpioDaughterId[0] = Card0;
    r.nGpioDaughterId[1] = Card1;
    return r;
}

template <class R>
using Definition = void (*)(TMainBoard*, const R&);

struct Device {
    const char* family;
    const char* device;
    int pinCount;
    int speedGrade;
};

// An on-board connector and the record flag that adds it.
struct Connector {
    std::size_t flag;
    ExpectedConnector row;
};

// The connectors that a flag shares with others (the I2C bus of several
// chips) are checked by their own tests.
inline bool Shared(const std::string& name) { return name.rfind("I2C for ", 0) == 0; }

class HeaderPairBoard : public BoardDefinitionTest {
protected:
    template <class R>
    static std::vector<std::string> Names(Definition<R> build, const R& record)
    {
        TMainBoard board;
        build(&board, record);
        return ConnectorNames(board);
    }

    // No flag and no card: the device data alone.
    template <class R>
    static void ExpectDeviceOnly(Definition<R> build, const Device& d)
    {
        TMainBoard board;
        build(&board, Record<R>(0));
        EXPECT_EQ(board.GetConnectorCount(), 0);
        EXPECT_EQ(board.GetBoardId(), ConfigRecord<R>::BoardId);
        EXPECT_EQ(board.GetFamily(), d.family);
        EXPECT_EQ(board.GetDevice(), d.device);
        EXPECT_EQ(board.GetPinCount(), d.pinCount);
        EXPECT_EQ(board.GetPackage(), "FBGA");
        EXPECT_EQ(board.GetSpeedGrade(), "");
        EXPECT_EQ(board.GetSpeedGradeNumber(), d.speedGrade);
    }

    // Every flag set: the connectors in this order, of main-board pins of
    // 3.3-V LVTTL, clocks exactly where Clocks gives a period. Each flag
    // alone: only the connectors of that flag.
    template <class R>
    static void ExpectConnectors(Definition<R> build, std::span<const Connector> expected, int totalPins,
                                 const std::map<std::string, int>& Clocks)
    {
        TMainBoard board;
        R all = Record<R>(1);
        all.bOSC = 7;  // any non-zero byte is ticked
        build(&board, all);
        ASSERT_EQ(board.GetConnectorCount(), static_cast<int>(expected.size()));
        int total = 0;
        std::map<std::string, int> clocks;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const ExpectedConnector& e = expected[i].row;
            const TConnector* c = board.GetConnector(static_cast<int>(i));
            SCOPED_TRACE(e.name);
            ExpectOnBoardConnector(c, e);
            if (HasFatalFailure())
                return;
            for (int p = 0; p < e.pins; ++p) {
                const TPin* pin = c->GetPin(p);
                EXPECT_EQ(pin->GetIOStandard(), IO_STD_3V3_LVTTL) << pin->GetName();
                EXPECT_EQ(pin->GetPinIndex(), -1) << pin->GetName();
                EXPECT_NE(pin->GetDirection(), PIN_DIR_NONE) << pin->GetName();
                EXPECT_EQ(pin->GetClockFrequency(), "") << pin->GetName();
                if (pin->GetClock())
                    clocks[pin->GetName()] = pin->GetClockPeriod();
            }
            total += c->GetActivePinCount();
        }
        EXPECT_EQ(total, totalPins);
        EXPECT_EQ(clocks, Clocks);

        for (const Connector& e : expected) {
            if (Shared(e.row.name))
                continue;
            SCOPED_TRACE(e.row.name);
            R alone = Record<R>(0);
            reinterpret_cast<uint8_t*>(&alone)[e.flag] = 1;
            std::vector<std::string> wanted;
            for (const Connector& other : expected)
                if (other.flag == e.flag && !Shared(other.row.name))
                    wanted.push_back(other.row.name);
            std::vector<std::string> made;
            for (const std::string& name : Names(build, alone))
                if (!Shared(name))
                    made.push_back(name);
            EXPECT_EQ(made, wanted);
        }
    }

    // Every flag set: the direction of each named pin.
    template <class R>
    static void ExpectDirections(Definition<R> build, const std::map<std::string, int>& Directions)
    {
        TMainBoard board;
        build(&board, Record<R>(1));
        std::map<std::string, int> found;
        for (int i = 0; i < board.GetConnectorCount(); ++i)
            for (int p = 0; p < board.GetConnector(i)->GetPinCount(); ++p) {
                const TPin* pin = board.GetConnector(i)->GetPin(p);
                if (Directions.count(pin->GetName()))
                    found[pin->GetName()] = pin->GetDirection();
            }
        EXPECT_EQ(found, Directions);
    }

    // Positions without a signal hold no pin; the others are placeholders.
    static int Placeholders(const TConnector* c)
    {
        int n = 0;
        for (int i = 0; i < c->GetPinCount(); ++i) {
            const TPin* pin = c->GetPin(i);
            if (!pin)
                continue;
            EXPECT_EQ(pin->GetName(), "");
            EXPECT_EQ(pin->GetDirection(), PIN_DIR_SLOT);
            EXPECT_EQ(pin->GetIOStandard(), IO_STD_SLOT);
            ++n;
        }
        return n;
    }

    // The masters after the on-board connectors, by the cards on the headers.
    // Headers: the locations of positions 1 and 40 of GPIO-0, then GPIO-1.
    template <class R>
    static void ExpectHeaderMasters(Definition<R> build, const char* const (&Headers)[2][2])
    {
        const struct {
            const char* what;
            uint8_t card0, card1;
            std::vector<std::string> names;
        } cases[] = {
            {"card on GPIO-1 only", 0, 13, {"GPIO_1"}},
            {"card on GPIO-0 only", 44, 0, {"GPIO_0"}},
            {"40-pin cards on both", 1, 12, {"GPIO_0", "GPIO_1"}},
            {"80-pin card", 11, 11, {"GPIO_0_1"}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            TMainBoard board;
            build(&board, Record<R>(1, c.card0, c.card1));
            const int first = board.GetConnectorCount() - static_cast<int>(c.names.size());
            ASSERT_GT(first, 0);
            EXPECT_FALSE(board.GetConnector(first - 1)->IsMaster());
            for (std::size_t i = 0; i < c.names.size(); ++i) {
                const TConnector* m = board.GetConnector(first + static_cast<int>(i));
                const std::string& name = c.names[i];
                const bool wide = name == "GPIO_0_1";
                const int header = name == "GPIO_1" ? 1 : 0;
                const uint8_t card = header ? c.card1 : c.card0;
                EXPECT_EQ(m->GetName(), name);
                EXPECT_EQ(m->GetDescription(), name + " connect to " + BoardName(card));
                EXPECT_EQ(m->GetType(), wide ? CONNECTOR_GPIO80 : CONNECTOR_GPIO40);
                EXPECT_EQ(m->IsMaster(), 1);
                EXPECT_EQ(m->GetConnectorId(), wide ? MASTER_GPIO_0_1 : header ? MASTER_GPIO_1 : MASTER_GPIO_0);
                ASSERT_EQ(m->GetPinCount(), wide ? 80 : 40);
                EXPECT_EQ(Placeholders(m), wide ? 72 : 36);
                EXPECT_EQ(m->GetPin(0)->GetLocation(), Headers[header][0]);
                EXPECT_EQ(m->GetPin(39)->GetLocation(), Headers[header][1]);
                for (int p : {11, 12, 29, 30})
                    EXPECT_EQ(m->GetPin(p - 1), nullptr) << p;
                if (wide) {
                    EXPECT_EQ(m->GetPin(40)->GetLocation(), Headers[1][0]);
                    EXPECT_EQ(m->GetPin(79)->GetLocation(), Headers[1][1]);
                    for (int p : {51, 52, 69, 70})
                        EXPECT_EQ(m->GetPin(p - 1), nullptr) << p;
                }
            }
        }
    }

    // Records the page never passes end in the definition's checks, which
    // name its source.
    template <class R>
    static void ExpectConsistencyFailures(Definition<R> build, const std::string& source,
                                          const std::string& boardIdCheck, const std::string& sizeCheck)
    {
        R otherBoard = Record<R>(1);
        otherBoard.BoardId = ConfigRecord<R>::BoardId + 1;
        R otherSize = Record<R>(1);
        otherSize.Size = 404;
        const struct {
            const char* what;
            R record;
            std::string text;
        } cases[] = {
            {"other board", otherBoard, boardIdCheck},
            {"other size", otherSize, sizeCheck},
            {"80-pin card on GPIO-0 alone", Record<R>(1, 11, 0), "Config.nGpioDaughterId[GPIO_1]"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            ExpectConsistencyFailure(
                [&] {
                    TMainBoard board;
                    build(&board, c.record);
                },
                c.text, source);
        }
    }
};
}  // namespace header_pair
