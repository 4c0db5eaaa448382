// Frequency tables of the programmable oscillators, the controllers a board's
// description asks for, and the external-PLL block text shared by boards 8,
// 12 and 16.
#include "generator/core/OscillatorControllers.h"

#include "generator/core/BoardDescription.h"
#include "generator/core/MainBoard.h"
#include "platform/base/Format.h"

namespace {

// Row 0 of each list holds 0, so an unset row reads as no frequency; the other values are MHz.
const double kSi570[] = {0, 100, 125, 156.25, 250, 312.5, 322.265, 644.5312};
const double kCdcm61004[] = {0, 62.5, 75, 100, 125, 150, 156.25, 187.5, 200, 250, 312.5, 625};

// N comes from the array type, so each table brings its own bound; a negative or too large index
// gives 0 instead of reading outside the table.
template <size_t N>
double Lookup(const double (&Table)[N], int Index)
{
    return Index >= 0 && Index < static_cast<int>(N) ? Table[Index] : 0;
}

}  // namespace

double Si570Frequency(char Index) { return Lookup(kSi570, Index); }
double Cdcm61004Frequency(char Index) { return Lookup(kCdcm61004, Index); }
// The page list has two non-frequency rows first, so Index 2 looks up entry 1 (62.5), and Index 0
// or 1 gives 0.
double Cdcm61004Frequency2(char Index) { return Lookup(kCdcm61004, Index - 1); }

// A board without a description, or whose description has no such callback, counts as not using
// the controller.
bool UsesExtPllController(const TMainBoard& Board)
{
    const TBoardDescription* Description = FindBoardDescription(Board.m_BoardId);
    return Description && Description->UsesExtPllController && Description->UsesExtPllController(Board);
}

int Si570Row(const TMainBoard& Board)
{
    const TBoardDescription* Description = FindBoardDescription(Board.m_BoardId);
    return Description && Description->Si570Row ? Description->Si570Row(Board) : 0;
}

// Same fallback as Si570Row: no description or no callback gives row 0.
int Cdcm61004Row(const TMainBoard& Board)
{
    const TBoardDescription* Description = FindBoardDescription(Board.m_BoardId);
    return Description && Description->Cdcm61004Row ? Description->Cdcm61004Row(Board) : 0;
}

// Clamps to the 13 rows of ExtPllRowNames, so 13 and -1 both become 0.
int ExtPllRow(int Row) { return Row < 0 || Row > 12 ? 0 : Row; }

std::span<const char* const> ExtPllRowNames()
{
    static const char* const kNames[13] = {"Unchange", "Disable", "62.5", "75",  "100",   "125", "150",
                                           "156.25",   "187.5",   "200",  "250", "312.5", "625"};
    return kNames;
}

// Builds the Verilog as one CRLF-terminated text: banner, declarations, three clk*_set_wr
// constants, a reset-cleared 8-bit counter, and the ext_pll_ctrl instance fed by the block's
// clock, reset and 2-wire pins.
std::string ExtPllBlockText(const TExtPllBlock& Block)
{
    const std::string Rule = "//=======================================================\r\n";
    std::string Text = "\r\n\r\n" + Rule + Block.Heading + Rule + "\r\n";
    Text += "//  Signal declarations\r\n"
            "wire [ 3: 0] clk1_set_wr, clk2_set_wr, clk3_set_wr;\r\n"
            "wire         rstn;\r\n"
            "wire         conf_ready;\r\n"
            "wire         counter_max;\r\n"
            "wire  [7:0]  counter_inc;\r\n"
            "reg   [7:0]  auto_set_counter;\r\n"
            "reg          conf_wr;\r\n"
            "\r\n"
            "//  Structural coding\r\n";
    for (int i = 0; i < 3; i++)
        Text += Format("assign clk%d_set_wr = 4'd%d; //%s\r\n", i + 1, Block.Rows[i], Block.Comments[i].c_str());
    Text += "\r\n";
    Text += Format("assign rstn = %s;\r\n", Block.Reset);
    // counter_max is the AND of all eight counter bits, so it is 1 only at 255.
    Text += "assign counter_max = &auto_set_counter;\r\n"
            "assign counter_inc = auto_set_counter + 1'b1;\r\n"
            "\r\n";
    Text += Format("always @(posedge %s or negedge rstn)\r\n", Block.Clock);
    // After reset the counter climbs from 0 to 255 and then stops counting; on the next edge
    // conf_wr rises and stays 1 until the next reset.
    Text += "\tif(!rstn)\r\n"
            "\tbegin\r\n"
            "\t\tauto_set_counter <= 0;\r\n"
            "\t\tconf_wr <= 0;\r\n"
            "\tend \r\n"
            "\telse if (counter_max)\r\n"
            "\t\tconf_wr <= 1;\r\n"
            "\telse\r\n"
            "\t\tauto_set_counter <= counter_inc;\r\n"
            "\r\n"
            "\r\n"
            "ext_pll_ctrl ext_pll_ctrl_Inst(\r\n";
    Text += Format("\t.osc_50(%s), //50MHZ\r\n", Block.Clock);
    Text += "\t.rstn(rstn),\r\n"
            "\r\n";
    // Each of the three devices gets its write setting wired to its constant and an unconnected
    // readback port.
    for (int i = 0; i < 3; i++) {
        Text += Format("\t// device %d (%s)\r\n", i + 1, Block.Devices[i]);
        Text += Format("\t.clk%d_set_wr(clk%d_set_wr),\r\n", i + 1, i + 1);
        Text += Format("\t.clk%d_set_rd(),\r\n", i + 1);
        Text += "\r\n";
    }
    Text += "\t// setting trigger\r\n"
            "\t.conf_wr(conf_wr), // 1T 50MHz \r\n"
            "\t.conf_rd(), // 1T 50MHz\r\n"
            "\r\n"
            "\t// status \r\n"
            "\t.conf_ready(conf_ready),\r\n"
            "\r\n"
            "\t// 2-wire interface \r\n";
    Text += Format("\t.max_sclk(%s),\r\n", Block.Sclk);
    Text += Format("\t.max_sdat(%s)\r\n", Block.Sdat);
    Text += "\r\n"
            ");\r\n";
    return Text;
}

// Rows are clamped by ExtPllRow before they index the 13 names, so a row from a damaged record
// still gives a valid comment. For example, PllRows {4, 0, 20} yields settings 4, 0, 0 with
// comments "100 MHZ", "Unchange MHZ", "Unchange MHZ".
std::string ExtPllRowsText(const int8_t (&PllRows)[3], const char* Reset, const char* Clock, const char* Device2,
                           const char* Device3, const char* Sclk, const char* Sdat)
{
    TExtPllBlock Block;
    Block.Heading = "//  External PLL Configuration ==========================\r\n";
    for (int i = 0; i < 3; i++) {
        Block.Rows[i] = ExtPllRow(PllRows[i]);
        Block.Comments[i] = Format("%s MHZ", ExtPllRowNames()[static_cast<std::size_t>(Block.Rows[i])]);
    }
    Block.Reset = Reset;
    Block.Clock = Clock;
    // The first device is always HSMA_REFCLK; only the other two are named by the caller.
    Block.Devices[0] = "HSMA_REFCLK";
    Block.Devices[1] = Device2;
    Block.Devices[2] = Device3;
    Block.Sclk = Sclk;
    Block.Sdat = Sdat;
    return ExtPllBlockText(Block);
}
