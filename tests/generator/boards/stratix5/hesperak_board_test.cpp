/*
 * Builds Hesperak boards from configuration records and checks which connectors each mix of
 * component flags and oscillator rows produces. A bare record clears the component flags of the
 * page's defaults while keeping the oscillator rows, and helper functions flatten a board or a
 * connector into name lists for whole-list comparisons. The tests show SATA ports, SFP+ cages and
 * memories pulling in their oscillator groups, reference clocks and RZQ group, and fallback CLOCK
 * and CPU_RESET_n groups appearing when those components are off but the controllers' clock and
 * reset are needed. The fixture makes failed checks in the build throw AssertionFailure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "generator/boards/stratix5/CONFIG_HESPERAK.h"
#include "platform/base/Assert.h"

namespace {
// The defaults of the page: every oscillator unused.
HESPERAK_CONFIG Defaults()
{
    HESPERAK_CONFIG c{};
    c.BoardId = MAINBOARD_HESPERAK;
    c.Size = sizeof c;
    std::strcpy(c.szProjectName, "S5");
    for (uint8_t* flag : {&c.bOSC, &c.bLED, &c.bSeg7, &c.bButton, &c.bSwitch, &c.bTemp, &c.bFan, &c.bFlash, &c.bRs422})
        *flag = 1;
    // In the first SFP case, row 1 of each CDCM and row 0 of the Si570 add no connector.
    c.nCdcm61004Index = 1;
    c.nCdcm61001Index = 1;
    return c;
}

// A record with no component ticked.
HESPERAK_CONFIG Bare()
{
    HESPERAK_CONFIG c = Defaults();
    // Zeroes every byte from bOSC up to, but not including, nSi570Index, clearing the component
    // flags laid out there while the oscillator rows, name, id and size stay.
    std::memset(&c.bOSC, 0, offsetof(HESPERAK_CONFIG, nSi570Index) - offsetof(HESPERAK_CONFIG, bOSC));
    return c;
}

std::vector<std::string> Names(const TMainBoard& board)
{
    std::vector<std::string> names;
    for (int i = 0; i < board.GetConnectorCount(); ++i)
        names.push_back(board.GetConnector(i)->GetName());
    return names;
}

std::vector<std::string> PinNames(const TConnector* c)
{
    std::vector<std::string> names;
    for (int i = 0; i < c->GetPinCount(); ++i)
        names.push_back(c->GetPin(i) ? c->GetPin(i)->GetName() : "-");
    return names;
}

class HesperakBoard : public ::testing::Test {
protected:
    // Checks in the build throw AssertionFailure during each test, and the setting is turned off
    // again afterwards.
    void SetUp() override { SetAssertionThrows(true); }
    void TearDown() override { SetAssertionThrows(false); }
};
}  // namespace

TEST_F(HesperakBoard, DefaultsGiveTheComponentsInOrderAndNoOscillatorPins)
{
    TMainBoard board;
    const HESPERAK_CONFIG config = Defaults();
    BuildHesperakBoard(&board, config);
    EXPECT_EQ(Names(board), (std::vector<std::string>{"CLOCK", "LED x 10", "BUTTON x 4 and CPU_RESET_n", "SWITCH x 4",
                                                      "7-Segement", "Temperature", "Fan", "RS232",
                                                      "Flash/MAX Address/Data Share Bus", "Flash Control"}));
    EXPECT_EQ(board.GetFamily(), "Stratix V");
    EXPECT_EQ(board.GetDevice(), "5SGXEA7N2F45C2");
    EXPECT_EQ(board.GetSpeedGrade(), "2_H2");
    EXPECT_EQ(board.GetPinCount(), 1932);
    // The board holds a byte-for-byte copy of the record.
    EXPECT_EQ(std::memcmp(&board.m_HesperakConfig, &config, sizeof config), 0);
    const TConnector* clock = board.GetConnector(0);
    ASSERT_EQ(clock->GetPinCount(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(clock->GetPin(i)->GetClockPeriod(), 20);
    EXPECT_EQ(clock->GetPin(4)->GetIOStandard(), IO_STD_1V5);  // OSC_50_B7A
    // Connector 8 is the shared flash bus with 59 pins; in connector 9, the flash control, index 2
    // is the second chip enable.
    EXPECT_EQ(board.GetConnector(8)->GetPinCount(), 59);
    EXPECT_EQ(board.GetConnector(9)->GetPin(2)->GetName(), "FLASH_CE_n[1]");
}

// SATA host 0 alone with the CDCM61004 at 312.5 MHz: the controllers' clock
// and reset stand in for CLOCK and the buttons, and the PLL bus serves SATA.
TEST_F(HesperakBoard, SataOnItsOscillatorAddsTheFallbacksAndThePllBus)
{
    HESPERAK_CONFIG c = Bare();
    c.bSata_0 = 1;
    c.nCdcm61004Index = 11;
    TMainBoard board;
    BuildHesperakBoard(&board, c);
    ASSERT_EQ(Names(board), (std::vector<std::string>{"CLOCK", "CPU_RESET_n", "SATA",
                                                      "Programmalbe Oscillator CDCM61004 for SATA"}));
    // bOSC is off, yet CLOCK appears with a single pin of period 20 as the controllers' clock.
    EXPECT_EQ(PinNames(board.GetConnector(0)), std::vector<std::string>{"OSC_50_B3B"});
    EXPECT_EQ(board.GetConnector(0)->GetPin(0)->GetClockPeriod(), 20);
    EXPECT_EQ(PinNames(board.GetConnector(2)),
              (std::vector<std::string>{"SATA_HOST_RX_p[0]", "SATA_HOST_TX_p[0]", "SATA_HOST_REFCLK_p"}));
    const TPin* refclk = board.GetConnector(2)->GetPin(2);
    // Row 11 of the CDCM61004 gives the SATA reference clock its frequency string.
    EXPECT_EQ(refclk->GetClockFrequency(), "312.50 MHz");
    EXPECT_EQ(refclk->GetIOStandard(), IO_STD_HCSL);
    EXPECT_EQ(PinNames(board.GetConnector(3)), (std::vector<std::string>{"PLL_SCL", "PLL_SDA"}));

    // "Unchanged" (row 0) leaves the reference clocks without a frequency.
    c.bSata_2 = 1;
    c.nCdcm61004Index = 0;
    TMainBoard unchanged;
    BuildHesperakBoard(&unchanged, c);
    const TConnector* sata = unchanged.GetConnector(2);
    // Two SATA ports give six pins, three each, with the device port's reference clock last.
    ASSERT_EQ(sata->GetPinCount(), 6);
    EXPECT_EQ(sata->GetPin(5)->GetName(), "SATA_DEVICE_REFCLK_p");
    for (int i : {4, 5})
        EXPECT_EQ(sata->GetPin(i)->GetClock(), 0);
}

TEST_F(HesperakBoard, SfpReferenceClocksFollowTheirOscillators)
{
    // Each case ticks the SFP+ C cage with CLOCK and the buttons on, so no fallback group appears,
    // and compares only the connectors listed after the cage.
    const struct {
        const char* what;
        int si570, cdcm61001, cdcm61004;
        uint8_t sata;
        std::vector<std::string> after;  // the connectors after the cage
    } cases[] = {
        {"both off", 0, 1, 1, 0, {}},
        {"Si570 highest row", 7, 1, 1, 0, {"SFP+ 10G Referece Clock and Programmalbe Oscillator Si570"}},
        {"CDCM61001 highest row", 0, 12, 1, 0,
         {"SFP+ 1G Referece Clock", "Programmalbe Oscillator CDCM61001 for SPF1G"}},
        {"both CDCMs for SFP and SATA", 0, 2, 2, 1,
         {"SFP+ 1G Referece Clock", "Programmalbe Oscillator CDCM61001/CDCM61004 for SPF1G/SATA"}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        HESPERAK_CONFIG c = Bare();
        c.bOSC = c.bButton = 1;
        c.bSfpC = 1;
        // With SATA 1 ticked the CDCM61004 row also matters, and the two CDCMs then share one
        // oscillator group.
        c.bSata_1 = t.sata;
        c.nSi570Index = t.si570;
        c.nCdcm61001Index = t.cdcm61001;
        c.nCdcm61004Index = t.cdcm61004;
        TMainBoard board;
        BuildHesperakBoard(&board, c);
        std::vector<std::string> names = Names(board);
        const auto cage = std::find(names.begin(), names.end(), "SFP+ C");
        ASSERT_NE(cage, names.end());
        EXPECT_EQ(std::vector<std::string>(cage + 1, names.end()), t.after);
    }
    HESPERAK_CONFIG c = Bare();
    c.bSfpA = 1;
    c.nSi570Index = 7;
    c.nCdcm61001Index = 12;
    TMainBoard board;
    BuildHesperakBoard(&board, c);
    // With nothing else ticked: the CLOCK and CPU_RESET_n fallbacks, the SFP+ A cage, the Si570
    // group, the 1G reference clock and the CDCM61001 group, six in all.
    ASSERT_EQ(board.GetConnectorCount(), 6);
    EXPECT_EQ(PinNames(board.GetConnector(2)),
              (std::vector<std::string>{"SFPA_TX_p", "SFPA_RX_p", "SFPA_RATESEL[0]", "SFPA_RATESEL[1]", "SFPA_LOS",
                                        "SFPA_MOD0_PRSNT_n", "SFPA_MOD1_SCL", "SFPA_MOD2_SDA", "SFPA_TXDISABLE",
                                        "SFPA_TXFAULT"}));
    EXPECT_EQ(board.GetConnector(2)->GetPin(9)->GetLocation(), "A22");
    // Si570 row 7 gives 644.5312 MHz on the 10G reference clock, and CDCM61001 row 12 gives 625.00
    // MHz on the 1G one.
    EXPECT_EQ(board.GetConnector(3)->GetPin(0)->GetClockFrequency(), "644.5312 MHz");
    EXPECT_EQ(PinNames(board.GetConnector(3)),
              (std::vector<std::string>{"SFP_REFCLK_p", "CLOCK_SCL", "CLOCK_SDA"}));
    EXPECT_EQ(board.GetConnector(4)->GetPin(0)->GetClockFrequency(), "625.00 MHz");
}

// A Si570 row without an SFP+ cage (no page writes one) needs the
// controllers' clock and reset but adds no reference clock.
TEST_F(HesperakBoard, Si570RowWithoutCageAddsOnlyTheFallbacks)
{
    HESPERAK_CONFIG c = Bare();
    c.nSi570Index = 3;
    TMainBoard board;
    BuildHesperakBoard(&board, c);
    // Only the two fallback groups appear; the Si570 row alone adds no oscillator group.
    EXPECT_EQ(Names(board), (std::vector<std::string>{"CLOCK", "CPU_RESET_n"}));
}

TEST_F(HesperakBoard, MemoriesBringRzqQdrBanksAndTheSodimmSlots)
{
    HESPERAK_CONFIG c = Bare();
    c.bDDR3_0 = c.bDDR3_1 = c.bQdrD = 1;
    TMainBoard board;
    BuildHesperakBoard(&board, c);
    // The RZQ group comes first, then the QDR bank, then one slot for each DDR3 flag, A before B.
    ASSERT_EQ(Names(board), (std::vector<std::string>{"RZQ", "QDRII+ SRAM D", "DDR3 SODIMM", "DDR3 SODIMM"}));
    const TConnector* qdr = board.GetConnector(1);
    ASSERT_EQ(qdr->GetPinCount(), 68);
    EXPECT_EQ(qdr->GetPin(0)->GetName(), "QDRIID_A[0]");
    EXPECT_EQ(qdr->GetPin(0)->GetLocation(), "N26");
    EXPECT_EQ(qdr->GetPin(59)->GetName(), "QDRIID_K_p");
    EXPECT_EQ(qdr->GetPin(59)->GetIOStandard(), IO_STD_DIFF_HSTL18_I);
    EXPECT_EQ(qdr->GetPin(67)->GetLocation(), "M23");  // WPS_n
    for (int slot = 0; slot < 2; ++slot) {
        const TConnector* m = board.GetConnector(2 + slot);
        EXPECT_EQ(m->GetDescription(), slot == 0 ? "DDR3 SODIMM_A" : "DDR3 SODIMM_B");
        EXPECT_EQ(m->GetType(), CONNECTOR_DDR3_SODIMM);
        EXPECT_EQ(m->IsMaster(), 1);
        // Slot ids count up from MASTER_DDR3_SODIMM_A, so slot B is one above it.
        EXPECT_EQ(m->GetConnectorId(), MASTER_DDR3_SODIMM_A + slot);
        ASSERT_EQ(m->GetPinCount(), 204);
        // 204 positions, of which 124 hold pins; position 1 is empty.
        EXPECT_EQ(m->GetActivePinCount(), 124);
        EXPECT_EQ(m->GetPin(0), nullptr);
        EXPECT_EQ(m->GetPin(3)->GetLocation(), slot == 0 ? "B32" : "V13");
        EXPECT_EQ(m->GetPin(201)->GetLocation(), slot == 0 ? "C15" : "P18");
        EXPECT_EQ(m->GetPin(3)->GetDirection(), PIN_DIR_SLOT);
    }
}

TEST_F(HesperakBoard, ARecordOfAnotherBoardOrSizeFailsItsCheck)
{
    // Each pass breaks one field and expects the thrown message to contain the text of the check
    // that failed.
    for (auto [what, text] : {std::pair{"id", "Config.BoardId == MAINBOARD_HESPERAK"},
                              std::pair{"size", "Config.Size == sizeof(HESPERAK_CONFIG)"}}) {
        HESPERAK_CONFIG c = Defaults();
        (std::string(what) == "id" ? c.BoardId : reinterpret_cast<uint8_t&>(c.Size)) = 17;
        TMainBoard board;
        try {
            BuildHesperakBoard(&board, c);
            // Reaching this line means the build accepted the altered record.
            ADD_FAILURE() << what;
        } catch (const AssertionFailure& failure) {
            EXPECT_NE(std::string(failure.what()).find(text), std::string::npos) << failure.what();
        }
    }
}
