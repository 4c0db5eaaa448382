// Oscillator controller snippets of the Stratix V boards and the structural
// code of boards 15, 16 and 18.
#include "generator/boards/stratix5/EXTRA_S5.h"

#include "generator/boards/stratix5/S5Groups.h"
#include "generator/core/MainBoard.h"
#include "generator/core/OscillatorControllers.h"
#include "platform/base/Assert.h"
#include "platform/base/Format.h"

namespace {

// Indexed by ExtPllRow's result, so that result has to stay within 0 .. 12. The same text goes
// into the heading and into each row's comment.
const char* const kDeviceName[13] = {"Unchange",   "Disabled", "62.5 MHz",  "75 MHz",    "100 MHz",
                                     "125 MHz",    "150 MHz",  "156.25 MHz", "187.5 MHz", "200 MHz",
                                     "250 MHz",    "312.5 MHz", "625 MHz"};

// desired_freq codes 0 .. 10 of CDCM6100x_Config; row r selects code r - 1.
const char* const kCdcmSelection[11] = {
    "assign desired_freq = 4'd0;  // 62.5 \tMHz",  "assign desired_freq = 4'd1;  // 75 \tMHz",
    "assign desired_freq = 4'd2;  // 100 \tMHz",   "assign desired_freq = 4'd3;  // 125 \tMHz",
    "assign desired_freq = 4'd4;  // 150 \tMHz",   "assign desired_freq = 4'd5;  // 156.25\tMHz",
    "assign desired_freq = 4'd6;  // 187.5 \tMHz", "assign desired_freq = 4'd7;  // 200 \tMHz",
    "assign desired_freq = 4'd8;  // 250 \tMHz",   "assign desired_freq = 4'd9;  // 312.5 \tMHz",
    "assign desired_freq = 4'd10; // 625 \tMHz"};

// Index 0 is empty, and row r from 1 to 7 maps to the 3-bit code of r − 1. For example, row 3
// gives "3'b010".
const char* const kSi570Mode[8] = {"", "3'b000", "3'b001", "3'b010", "3'b011", "3'b100", "3'b101", "3'b110"};

// A separator line ending in CRLF, like every line these functions emit.
const char* const kRule = "//=======================================================\r\n";

}  // namespace

// Each of the three rows passes through ExtPllRow and names its device from kDeviceName. Only the
// first two rows appear in the heading, and the call in StructuralCodeHesperak passes 0 as the
// third.
std::string AppendExtPllConfig(uint8_t Cdcm61001Row, uint8_t Cdcm61004Row, uint8_t ThirdRow)
{
    TExtPllBlock Block;
    const uint8_t Rows[3] = {Cdcm61001Row, Cdcm61004Row, ThirdRow};
    for (int i = 0; i < 3; i++) {
        Block.Rows[i] = ExtPllRow(Rows[i]);
        Block.Comments[i] = kDeviceName[Block.Rows[i]];
    }
    Block.Heading = "//  CDCM61001/CDCM61004 External PLL Configuration \r\n";
    Block.Heading += Format("//      Configure CDCM61001 as %s\r\n", kDeviceName[Block.Rows[0]]);
    Block.Heading += Format("//      Configure CDCM61004 as %s\r\n", kDeviceName[Block.Rows[1]]);
    Block.Reset = "CPU_RESET_n";
    Block.Clock = "OSC_50_B3B";
    Block.Devices[0] = "SFP1G_REFCLK_p";
    Block.Devices[1] = "SATA_HOST_REFCLK_p/SATA_DEVICE_REFCLK_p";
    Block.Devices[2] = "reserved";
    Block.Sclk = "PLL_SCL";
    Block.Sdat = "PLL_SDA";
    return ExtPllBlockText(Block);
}

std::string AppendCdcm61004Config(uint8_t Row)
{
    // Rows outside 1 .. 11 have no desired_freq line, so they end in a consistency failure.
    if (Row < 1 || Row > 11)
        ASSERT_ALWAYS(0);
    std::string Text = "\r\n\r\n";
    Text += kRule;
    Text += Format("//  Configure CDCM61004 as %s MHz ====================\r\n",
                   FrequencyText(Cdcm61004Frequency(static_cast<char>(Row)), 2).c_str());
    Text += kRule;
    Text += "wire [3:0] desired_freq;\r\n"
            "\r\n";
    // All eleven assignments are written, and each one except row Row is commented out. For
    // example, Row 6 leaves only "4'd5" active, because k = 5.
    for (int k = 0; k < 11; k++) {
        if (k + 1 != Row)
            Text += "//";
        Text += kCdcmSelection[k];
        Text += "\r\n";
    }
    Text += "\r\n"
            "CDCM6100x_Config CDCM61004_Config_inst(\r\n"
            "\t.clk_50m(OSC_50_B3B),\r\n"
            "\t.recal_n(CPU_RESET_n),\r\n"
            "\t.desired_freq(desired_freq),\r\n"
            "\t.CLK_CE(CLK_CE),\r\n"
            "\t.CLK_OD(CLK_OD),\r\n"
            "\t.CLK_OS(CLK_OS),\r\n"
            "\t.CLK_PR(CLK_PR),\r\n"
            "\t.CLK_RST_n(CLK_RST_n)\r\n"
            ");\r\n"
            "\r\n";
    return Text;
}

std::string AppendSi570Config(uint8_t Row, const std::string& ResetName)
{
    // Row 0 and any row of 8 or more give an empty iFREQ_MODE connection.
    const char* Mode = Row < 8 ? kSi570Mode[Row] : "";
    std::string Text = "\r\n\r\n";
    Text += kRule;
    Text += Format("//  Configure SI570 as %s MHz =====================\r\n",
                   FrequencyText(Si570Frequency(static_cast<char>(Row)), 4).c_str());
    Text += kRule;
    Text += "\r\n"
            "si570_controller si570_controller_inst(\r\n"
            "    .iCLK(OSC_50_B3B), // system   clock 50mhz \r\n";
    // The reset signal comes from the caller. Every call shown here passes CPU_RESET_n.
    Text += Format("    .iRST_n(%s), // system reset;\r\n", ResetName.c_str());
    Text += Format("    .iFREQ_MODE(%s),\r\n", Mode);
    Text += "    .I2C_CLK(CLOCK_SCL),\r\n"
            "    .I2C_DATA(CLOCK_SDA),\r\n"
            "    .oController_Ready()\r\n"
            ");\r\n";
    return Text;
}

// Text is cleared first, so the result holds only this board's blocks. Either block is left out
// when its controller is unused, and the text stays empty when both are.
void TMainBoard::StructuralCodeHesperak(std::string& Text)
{
    ASSERT_ALWAYS(m_BoardId == MAINBOARD_HESPERAK);
    Text.clear();
    if (UsesExtPllController(*this))
        Text += AppendExtPllConfig(static_cast<uint8_t>(m_HesperakConfig.nCdcm61001Index),
                                   static_cast<uint8_t>(m_HesperakConfig.nCdcm61004Index), 0);
    if (Si570Row(*this) != 0)
        Text += AppendSi570Config(static_cast<uint8_t>(Si570Row(*this)), "CPU_RESET_n");
}

namespace {

// Boards 15 and 18: the CDCM61004 block, then the Si570 block.
std::string CdcmAndSi570Text(const TMainBoard& Board)
{
    // Each block is emitted only for a row other than 0, and the CDCM61004 block always comes
    // before the Si570 block.
    std::string Text;
    if (Cdcm61004Row(Board) != 0)
        Text += AppendCdcm61004Config(static_cast<uint8_t>(Cdcm61004Row(Board)));
    if (Si570Row(Board) != 0)
        Text += AppendSi570Config(static_cast<uint8_t>(Si570Row(Board)), "CPU_RESET_n");
    return Text;
}

}  // namespace

// Replaces the whole text with the shared CDCM61004 and Si570 output.
void TMainBoard::StructuralCodeObrisca(std::string& Text)
{
    ASSERT_ALWAYS(m_BoardId == MAINBOARD_OBRISCA);
    Text = CdcmAndSi570Text(*this);
}

// Uses the same text as board 15, after checking the board id.
void TMainBoard::StructuralCodeIlvenor(std::string& Text)
{
    ASSERT_ALWAYS(m_BoardId == MAINBOARD_ILVENOR);
    Text = CdcmAndSi570Text(*this);
}
