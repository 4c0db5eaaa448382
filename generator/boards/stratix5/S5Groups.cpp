/*
 * Builds the pin groups that several Stratix V and Arria 10 boards share, plus small helpers for
 * their pages. BuildSfpCage, BuildQdrSram and BuildPcieX8 each pair a fixed row table below with a
 * group name, a signal prefix and a blank-separated list of FPGA locations. They then hand these
 * to BuildPrefixedGroup, which builds the connector and gives pin i the i-th location word. The
 * other functions format oscillator frequencies into list rows and pin clocks, join the names of
 * the interfaces in use into warning text, and add oscillator frames to a board picture.
 */
#include "generator/boards/stratix5/S5Groups.h"

#include <charconv>
#include <sstream>

#include "generator/boards/BoardPinTable.h"
#include "generator/core/Pin.h"
#include "platform/base/Assert.h"
#include "platform/base/Format.h"

namespace {
// Splits on any run of whitespace by stream extraction, so doubled or trailing blanks give no
// empty words: "A1  B2 " gives {"A1", "B2"}, and an empty text gives no words.
std::vector<std::string> Words(const std::string& Text)
{
    std::vector<std::string> words;
    std::istringstream in(Text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Nine rows; RATESEL[0..1] is a two-pin bus, so a cage takes ten locations, in this row order.
const TGroupRow kSfpRows[] = {
    {"TX_p", PIN_DIR_OUTPUT, IO_STD_PCML_1V5},       {"RX_p", PIN_DIR_INPUT, IO_STD_PCML_1V5},
    {"RATESEL[0..1]", PIN_DIR_OUTPUT, IO_STD_2V5},   {"LOS", PIN_DIR_INPUT, IO_STD_2V5},
    {"MOD0_PRSNT_n", PIN_DIR_INPUT, IO_STD_2V5},     {"MOD1_SCL", PIN_DIR_OUTPUT, IO_STD_2V5},
    {"MOD2_SDA", PIN_DIR_INOUT, IO_STD_2V5},         {"TXDISABLE", PIN_DIR_OUTPUT, IO_STD_2V5},
    {"TXFAULT", PIN_DIR_INPUT, IO_STD_2V5},
};

// The order of these rows, with each bus in index order, is the order in which a bank's locations
// must be listed.
const TGroupRow kQdrRows[] = {
    {"A[0..20]", PIN_DIR_OUTPUT, IO_STD_HSTL18_I},   {"D[0..17]", PIN_DIR_OUTPUT, IO_STD_HSTL18_I},
    {"Q[0..17]", PIN_DIR_INPUT, IO_STD_HSTL18_I},    {"BWS_n[0..1]", PIN_DIR_OUTPUT, IO_STD_HSTL18_I},
    {"K_p", PIN_DIR_OUTPUT, IO_STD_DIFF_HSTL18_I},   {"K_n", PIN_DIR_OUTPUT, IO_STD_DIFF_HSTL18_I},
    {"CQ_p", PIN_DIR_INPUT, IO_STD_HSTL18_I},        {"CQ_n", PIN_DIR_INPUT, IO_STD_HSTL18_I},
    {"DOFF_n", PIN_DIR_OUTPUT, IO_STD_HSTL18_I},     {"ODT", PIN_DIR_OUTPUT, IO_STD_HSTL18_I},
    {"QVLD", PIN_DIR_INPUT, IO_STD_HSTL18_I},        {"RPS_n", PIN_DIR_OUTPUT, IO_STD_HSTL18_I},
    {"WPS_n", PIN_DIR_OUTPUT, IO_STD_HSTL18_I},
};

// The lanes one after the other, receiver first.
const TGroupRow kPcieRows[] = {
    {"RX_p[0]", PIN_DIR_INPUT, IO_STD_PCML_1V5}, {"TX_p[0]", PIN_DIR_OUTPUT, IO_STD_PCML_1V5},
    {"RX_p[1]", PIN_DIR_INPUT, IO_STD_PCML_1V5}, {"TX_p[1]", PIN_DIR_OUTPUT, IO_STD_PCML_1V5},
    {"RX_p[2]", PIN_DIR_INPUT, IO_STD_PCML_1V5}, {"TX_p[2]", PIN_DIR_OUTPUT, IO_STD_PCML_1V5},
    {"RX_p[3]", PIN_DIR_INPUT, IO_STD_PCML_1V5}, {"TX_p[3]", PIN_DIR_OUTPUT, IO_STD_PCML_1V5},
    {"RX_p[4]", PIN_DIR_INPUT, IO_STD_PCML_1V5}, {"TX_p[4]", PIN_DIR_OUTPUT, IO_STD_PCML_1V5},
    {"RX_p[5]", PIN_DIR_INPUT, IO_STD_PCML_1V5}, {"TX_p[5]", PIN_DIR_OUTPUT, IO_STD_PCML_1V5},
    {"RX_p[6]", PIN_DIR_INPUT, IO_STD_PCML_1V5}, {"TX_p[6]", PIN_DIR_OUTPUT, IO_STD_PCML_1V5},
    {"RX_p[7]", PIN_DIR_INPUT, IO_STD_PCML_1V5}, {"TX_p[7]", PIN_DIR_OUTPUT, IO_STD_PCML_1V5},
    {"REFCLK_p", PIN_DIR_INPUT, IO_STD_HCSL},    {"PERST_n", PIN_DIR_INPUT, IO_STD_2V5},
    {"WAKE_n", PIN_DIR_OUTPUT, IO_STD_2V5},      {"SMBCLK", PIN_DIR_INOUT, IO_STD_2V5},
    {"SMBDAT", PIN_DIR_INOUT, IO_STD_2V5},
};
}  // namespace

std::string FrequencyText(double MHz, int Digits)
{
    char buffer[32];
    // Uses std::to_chars rather than printf, so the decimal point never follows the locale: 312.5
    // with 2 digits gives "312.50".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, MHz, std::chars_format::fixed, Digits);
    return std::string(buffer, result.ptr);
}

std::unique_ptr<TConnector> BuildPrefixedGroup(const std::string& Name, const std::string& Prefix,
                                               std::span<const TGroupRow> Rows, const std::string& Locations)
{
    // Every prefixed name is built before any pin takes its c_str pointer, so the strings stay put
    // while pins holds them. They must stay alive until BuildComponentConnector has returned.
    std::vector<std::string> signals;
    signals.reserve(Rows.size());
    for (const TGroupRow& row : Rows)
        signals.push_back(Prefix + row.Signal);
    std::vector<BoardPinRow> pins;
    for (std::size_t i = 0; i < Rows.size(); ++i)
        pins.push_back({signals[i].c_str(), Rows[i].Direction, nullptr, nullptr, 0, Rows[i].IOStandard});
    // IO_STD_2V5 applies only to a pin without a standard of its own; each row here brings its
    // own.
    auto pConnector = BuildComponentConnector(Name, pins, IO_STD_2V5);
    const std::vector<std::string> locations = Words(Locations);
    const int nNum = static_cast<int>(locations.size());
    // The count is checked against the connector's pins, after buses are expanded, so Locations
    // counts pins, not rows.
    ASSERT_ALWAYS(nNum == pConnector->GetPinCount());
    for (int i = 0; i < nNum; ++i)
        pConnector->GetPin(i)->SetLocation(locations[static_cast<std::size_t>(i)]);
    return pConnector;
}

std::unique_ptr<TConnector> BuildSfpCage(char Cage, const char* Locations)
{
    // Cage 'A' gives the group "SFP+ A" and signals such as "SFPA_TX_p".
    return BuildPrefixedGroup(Format("SFP+ %c", Cage), Format("SFP%c_", Cage), kSfpRows, Locations);
}

std::unique_ptr<TConnector> BuildQdrSram(char Bank, const std::string& Locations)
{
    return BuildPrefixedGroup(Format("QDRII+ SRAM %c", Bank), Format("QDRII%c_", Bank), kQdrRows, Locations);
}

std::unique_ptr<TConnector> BuildPcieX8(const char* Rx, const char* Tx, const char* RefClk, const char* Control)
{
    const std::vector<std::string> rx = Words(Rx), tx = Words(Tx);
    // Anything other than eight receiver and eight transmitter locations is a consistency failure.
    ASSERT_ALWAYS(rx.size() == 8 && tx.size() == 8);
    std::string locations;
    // Interleaves the words as "rx0 tx0 rx1 tx1 …", matching the lane order of kPcieRows. The
    // trailing blank is harmless because Words drops it.
    for (std::size_t lane = 0; lane < 8; ++lane)
        locations += rx[lane] + " " + tx[lane] + " ";
    return BuildPrefixedGroup("PCIe x 8", "PCIE_", kPcieRows, locations + RefClk + " " + Control);
}

std::unique_ptr<TConnector> BuildOnePinGroup(const std::string& Name, const std::string& Pin, const char* Location,
                                             uint8_t Direction, uint8_t IOStandard)
{
    // Builds the connector directly instead of through BuildComponentConnector, so the pin gets
    // exactly the IOStandard passed in, with no default.
    auto pConnector = std::make_unique<TConnector>(Name, "", CONNECTOR_NONE);
    pConnector->AddPin(std::make_unique<TPin>(Pin, Location, Direction, IOStandard));
    return pConnector;
}

std::unique_ptr<TConnector> BuildReferenceClockGroup(const std::string& Name, const BoardPinRow& Clock, double MHz,
                                                     int Digits, std::span<const BoardPinRow> Rest)
{
    // Clock goes first so that it is pin 0, the pin SetClockIfRunning marks below.
    std::vector<BoardPinRow> rows = {Clock};
    rows.insert(rows.end(), Rest.begin(), Rest.end());
    auto pConnector = BuildComponentConnector(Name, rows, IO_STD_2V5);
    SetClockIfRunning(pConnector->GetPin(0), MHz, Digits);
    return pConnector;
}

void SetClockIfRunning(TPin* Pin, double MHz, int Digits)
{
    // A frequency of 0 or below leaves the pin a plain input with no clock set.
    if (MHz <= 0)
        return;
    Pin->SetClock(1);
    // For 312.5 MHz with 2 digits, the pin's frequency reads "312.50 MHz".
    Pin->SetClockFrequency(FrequencyText(MHz, Digits) + " MHz");
}

std::vector<const char*> FrequencyRows(std::vector<const char*> Leading, double (*Frequency)(char), int Last,
                                       int Digits)
{
    // The strings are held by unique_ptr, so growing the vector moves only the pointers. The c_str
    // pointers already handed out stay valid for the program's life, and each call adds to this
    // store.
    static std::vector<std::unique_ptr<std::string>> texts;  // kept for the program's life
    std::vector<const char*> rows = std::move(Leading);
    // Rows continue from Leading's length up to Last inclusive. With two leading texts and Last
    // 12, rows 2 .. 12 get Frequency(2) .. Frequency(12). If Leading already reaches past Last, no
    // frequency row is added.
    for (int row = static_cast<int>(rows.size()); row <= Last; ++row) {
        const double fFreq = Frequency(static_cast<char>(row));
        ASSERT_ALWAYS(fFreq > 0.0);
        texts.push_back(std::make_unique<std::string>(FrequencyText(fFreq, Digits)));
        rows.push_back(texts.back()->c_str());
    }
    return rows;
}

std::string JoinUsed(std::initializer_list<std::pair<bool, const char*>> Names)
{
    std::string joined;
    // Only names whose flag is set are joined, with "/" between them: SATA used, PCIe not, SFP+
    // used gives "SATA/SFP+"; no names used gives "".
    for (const auto& [used, name] : Names) {
        if (!used)
            continue;
        if (!joined.empty())
            joined += "/";
        joined += name;
    }
    return joined;
}

std::string MemoryBlock(bool Ddr3, bool Qdr)
{
    const std::string memory = JoinUsed({{Ddr3, "DDR3-SDRAM"}, {Qdr, "QDRII+ SRAM"}});
    // With neither memory there is no block at all, instead of a warning about an empty name.
    return memory.empty() ? memory : MemoryIpWarning(memory);
}

void AddOscillatorParts(TBoardPicture& Picture, std::span<const TOscillatorRow> Oscillators)
{
    // Oscillators with a zero-width frame add nothing. Each framed one adds both the picture part
    // under its frame and the frame itself.
    for (const TOscillatorRow& row : Oscillators)
        if (row.Frame.Width > 0) {
            Picture.Parts.push_back({PartUnderFrame(Picture, row.Frame), row.Picture});
            Picture.PageFrames.push_back(row.Frame);
        }
}

TComponentRow NamedFrameRow(const char* Key, const char* Caption, std::size_t Flag, int Left, int Top,
                            const char* Frame, TPlace Place, TPicturePart Part)
{
    // Default 0 leaves the component unticked; the single named frame carries its own name, place
    // and picture part.
    return {.Key = Key, .Caption = Caption, .Flag = Flag, .Default = 0, .BoxLeft = Left, .BoxTop = Top,
            .NamedFrames = {{Frame, Place, Part}}};
}
