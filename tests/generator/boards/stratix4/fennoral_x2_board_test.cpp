/*
 * Checks BuildFennoralX2Board, which builds the board for one of the two FPGAs from its element of
 * the FENNORAL_X2_CONFIG.F array. Defaults() fills both elements alike, Clear() drops one
 * element's component flags, and Built() builds a fresh board for one FPGA and returns its
 * Summary. The tests show that each FPGA reads only its own element, while Size is checked for the
 * whole record. They also show that the shared I2C bus is named after the components ticked, and
 * that the flash and SSRAM bus loses its upper address lines without flash.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "generator/boards/stratix4/CONFIG_FENNORAL_X2.h"
#include "generator/core/DaughterBoard.h"
#include "tests/generator/boards/stratix4/ConnectorSummary.h"

namespace {
// Both FPGAs with the page's defaults.
FENNORAL_X2_CONFIG Defaults()
{
    FENNORAL_X2_CONFIG c{};
    c.BoardId = MAINBOARD_FENNORAL_X2;
    c.Size = sizeof c;
    for (int f = 0; f < 2; ++f) {
        FENNORAL_X2_FPGA& e = c.F[f];
        // Gives "F1_FENNORAL" and "F2_FENNORAL", bounded by the field size.
        std::snprintf(e.szProjectName, sizeof e.szProjectName, "F%d_FENNORAL", f + 1);
        for (uint8_t* flag : {&e.bOSC, &e.bLED, &e.bButton, &e.bSwitch, &e.bSdCard, &e.bSma, &e.bUSB, &e.bTemp,
                              &e.bFan, &e.bSSRAM, &e.bFlash, &e.bLCD, &e.bEthernet, &e.bEEPROM})
            *flag = 1;
    }
    return c;
}

// FPGA f with no flag set.
void Clear(FENNORAL_X2_CONFIG& c, int f)
{
    // Clears element f from bOSC up to nHSMCDaughterId, so its project name and daughter card ids
    // survive.
    std::memset(&c.F[f].bOSC, 0, offsetof(FENNORAL_X2_FPGA, nHSMCDaughterId) - offsetof(FENNORAL_X2_FPGA, bOSC));
}

std::string Built(const FENNORAL_X2_CONFIG& c, int f)
{
    TMainBoard board;
    // The index picks which element of the record is built.
    BuildFennoralX2Board(&board, &c, f);
    return Summary(board);
}

using FennoralX2Board = DefinitionTest;
}  // namespace

TEST_F(FennoralX2Board, EitherFpgaFromItsOwnConfiguration)
{
    FENNORAL_X2_CONFIG config = Defaults();
    const std::string defaults =
        "CLOCK 7, SMA 8, LED x 8 8, BUTTON x 8 8, SWITCH x 8 8, Temperature 3, Fan 1, 16x2 Character LCD 2, "
        "LCD+Temperatur+EEPROM I2C Shared Bus 2, High-Speed USB-FIFO 16, SDCARD 7, Ethernet x 4 20, "
        "Flash and SRAM Address/Data Share Bus 41, Flash Control 7, SSRAM Control 8";
    // With identical elements both FPGAs give the same summary.
    EXPECT_EQ(Built(config, 0), defaults);
    EXPECT_EQ(Built(config, 1), defaults);

    // Each FPGA reads its own element only.
    Clear(config, 1);
    // Only F[1] changes here, and FPGA 0's summary must stay the defaults.
    config.F[1].bPCIe = config.F[1].bFPGABridge = config.F[1].bDDR3 = config.F[1].bDDR2 = 1;
    // HSMC-A and HSMC-C take connectors 4 and 5 with ids MASTER_HSMC and MASTER_HSMC + 2, so the
    // id follows the slot, not the position in the list.
    config.F[1].nHSMCDaughterId[0] = config.F[1].nHSMCDaughterId[2] = DAUGHTER_DVI;
    EXPECT_EQ(Built(config, 0), defaults);
    EXPECT_EQ(Built(config, 1), "PCIe x 8 22, FPGA Bridge (Transceiver x 8) 17, DDR3 71, DDR2 SODIMM 124, "
                                "HSMC-A 98, HSMC-C 82, HSMC I2C 2");

    TMainBoard board;
    BuildFennoralX2Board(&board, &config, 1);
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_FENNORAL_X2);
    EXPECT_EQ(board.GetDevice(), "EP4SGX230KF40C2");
    EXPECT_EQ(board.GetSpeedGradeNumber(), 2);
    EXPECT_EQ(board.GetConnector(4)->GetConnectorId(), MASTER_HSMC);
    EXPECT_EQ(board.GetConnector(5)->GetConnectorId(), MASTER_HSMC + 2);
    EXPECT_EQ(board.GetConnector(5)->GetDescription(), "HSMC-C connect to " + BoardName(DAUGHTER_DVI));
    EXPECT_EQ(board.GetConnector(5)->GetPin(38)->GetLocation(), "AF29");
    EXPECT_EQ(board.GetConnector(3)->GetConnectorId(), MASTER_DDR2_SODIMM);
    // Pins without a location, and the standards of the transceiver groups.
    EXPECT_EQ(PinNamed(board, "PCIE_WAKE_n").GetLocation(), "");
    // The check uses a raw standard value rather than a named constant.
    EXPECT_EQ(PinNamed(board, "PCIE_REFCLKI_n").GetIOStandard(), 35);
    EXPECT_EQ(PinNamed(board, "FPGA_TX_p[3]").GetLocation(), "P4");
    EXPECT_EQ(PinNamed(board, "FPGA_TX_p[3]").GetIOStandard(), IO_STD_PCML_1V4);
    EXPECT_EQ(PinNamed(board, "DDR3_dqsn[3]").GetIOStandard(), IO_STD_DIFF_SSTL15_I);
    EXPECT_EQ(PinNamed(board, "DDR3_addr[14]").GetIOStandard(), IO_STD_SSTL15_I);
    EXPECT_EQ(PinNamed(board, "HSMC_SDA").GetIOStandard(), IO_STD_2V5);
}

TEST_F(FennoralX2Board, SharedI2cBusAndAddressLines)
{
    // The shared bus is named after the components ticked: all three give "LCD+Temperatur+EEPROM",
    // and temperature alone gives "Temperatur". EEPROM alone also brings the LCD group.
    const struct {
        const char* what;
        void (*set)(FENNORAL_X2_FPGA&);
        const char* summary;
    } cases[] = {
        {"EEPROM alone", [](FENNORAL_X2_FPGA& e) { e.bEEPROM = 1; },
         "16x2 Character LCD 2, EEPROM I2C Shared Bus 2"},
        {"temperature alone", [](FENNORAL_X2_FPGA& e) { e.bTemp = 1; },
         "Temperature 3, Temperatur I2C Shared Bus 2"},
        {"LCD and temperature", [](FENNORAL_X2_FPGA& e) { e.bLCD = e.bTemp = 1; },
         "Temperature 3, 16x2 Character LCD 2, LCD+Temperatur I2C Shared Bus 2"},
        {"SSRAM without flash", [](FENNORAL_X2_FPGA& e) { e.bSSRAM = 1; },
         "Flash and SRAM Address/Data Share Bus 36, SSRAM Control 8"},
        {"nothing", [](FENNORAL_X2_FPGA&) {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // F[1] keeps its defaults; only F[0] is cleared and built.
        FENNORAL_X2_CONFIG config = Defaults();
        Clear(config, 0);
        c.set(config.F[0]);
        EXPECT_EQ(Built(config, 0), c.summary);
    }
}

TEST_F(FennoralX2Board, RecordsItRefuses)
{
    FENNORAL_X2_CONFIG config = Defaults();
    config.F[1].bMax2 = 1;
    // bMax2 in F[1] is refused only when FPGA 1 is built.
    EXPECT_NO_THROW(Built(config, 0));
    EXPECT_THROW(Built(config, 1), AssertionFailure);
    config = Defaults();
    // A Size other than the record's size is refused even for FPGA 0.
    config.Size = 1335;
    EXPECT_THROW(Built(config, 0), AssertionFailure);
}
