/*
 * Writes the project files of a board model. Build checks that the pin names of every connector
 * make distinct ports. WriteChecked then writes the project, settings, top-level module,
 * controller modules, timing and HTML files in that order and stops at the first failure.
 * CheckPinNames keeps the accepted board in m_pChecked and one TPinParsing per connector in
 * m_Ports, and WriteChecked reuses them for the module's port list when it is given the same
 * board. Each text file is composed in a string, several of them in buffers taken with
 * TakeTextBuffer and handed back with ReturnTextBuffer after writing. WriteProjectFile writes each
 * one and reports its own failures.
 */
#include "generator/core/Pinwright.h"

#include <ctime>
#include <string>
#include <unordered_map>

#include "generator/core/BoardDescription.h"
#include "generator/core/Filegenerator.h"
#include "generator/core/Htmlgenerator.h"
#include "generator/core/MainBoard.h"
#include "generator/core/PinParsing.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"

namespace {
// Indexed by tm_mon, which starts at 0 for the first month, so the date texts keep English month
// names whatever the locale.
const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};

// Separator lines of the three text file kinds, with 61, 57 and 63 characters before their "\r\n".
const std::string kBanner = "#" + std::string(60, '=') + "\r\n";  // settings file
const std::string kRule = "//" + std::string(55, '=') + "\r\n";   // top-level module
const std::string kStars = "#" + std::string(62, '*') + "\r\n";   // timing file
// Three line ends: the gap after each section of the timing file.
const char* const kTriple = "\r\n\r\n\r\n";
const char* const kQuartusVersion = "\"14.0\"";
const char* const kGlobal = "set_global_assignment -name";

// Local time of the call; localtime_r fills a tm owned by the caller instead of a shared static
// one.
std::tm Now()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// The project name: the file name without folder and extension.
std::string ProjectName(const std::string& FileName) { return ChangeFileExt(ExtractFileName(FileName), ""); }

// Writes one project file; on failure shows the reason (the standard
// exception display) and then "Failed to create file <name>".
bool WriteProjectFile(const std::string& FileName, const std::string& Text)
{
    // Only Exception is caught here. The user sees its message and then the file name, and the
    // caller gets false so that later steps are skipped.
    try {
        WriteFileText(FileName, Text);
        return true;
    } catch (const Exception& e) {
        ShowException(e.Message());
    }
    MessageDlg(Format("Failed to create file %s", ExtractFileName(FileName).c_str()), mtError, mbOK);
    return false;
}

// Pins that take part in the settings file: a null pin, or one with a direction other than the
// three listed, is left out.
bool IsAssigned(const TPin* pPin)
{
    if (!pPin)
        return false;
    const uint8_t Direction = pPin->GetDirection();
    return Direction == PIN_DIR_INOUT || Direction == PIN_DIR_INPUT || Direction == PIN_DIR_OUTPUT;
}

}  // namespace

// tm_year counts from 1900, so adding 1900 back gives the four-digit year; the modulo keeps a
// month number outside 0..11 inside the table.
std::string ProjectDateText(const std::tm& Time)
{
    return Format("%02d:%02d:%02d %s %02d, %04d", Time.tm_hour, Time.tm_min, Time.tm_sec, kMonths[Time.tm_mon % 12],
                  Time.tm_mday, Time.tm_year + 1900);
}

// Differs from ProjectDateText only in the missing space after the comma and in upper case for the
// whole text, month name included.
std::string CreationDateText(const std::tm& Time)
{
    return UpperCase(Format("%02d:%02d:%02d %s %02d,%04d", Time.tm_hour, Time.tm_min, Time.tm_sec,
                            kMonths[Time.tm_mon % 12], Time.tm_mday, Time.tm_year + 1900));
}

TPinwright::TPinwright() = default;
TPinwright::~TPinwright() = default;

// The && short-circuits: when the check fails nothing is written. When it passes, WriteChecked
// finds m_pChecked equal to pBoard and does not check a second time.
bool TPinwright::Build(TMainBoard* pBoard, const std::string& FileName)
{
    return CheckPinNames(pBoard) && WriteChecked(pBoard, FileName);
}

// The board builds the module's port list from the TPinParsing results that CheckPinNames kept;
// the string starts as a taken buffer.
std::string TPinwright::PortList(TMainBoard* pBoard) const
{
    std::string Ports = TakeTextBuffer();
    pBoard->GetPortList(Ports, m_Ports);
    return Ports;
}

bool TPinwright::WriteChecked(TMainBoard* pBoard, const std::string& FileName)
{
    // A board other than the last accepted one is checked here first, and so is any board after a
    // failed check has cleared m_pChecked. Ports of one board are therefore never used for
    // another.
    if (m_pChecked != pBoard && !CheckPinNames(pBoard))
        return false;
    // && stops at the first file that fails, and the files written before it stay on disk.
    return WriteQpf(ChangeFileExt(FileName, ".qpf")) &&
           WriteQsf(pBoard, ChangeFileExt(FileName, ".qsf")) &&
           WriteVerilogWith(pBoard, PortList(pBoard), ChangeFileExt(FileName, ".v")) &&
           ExportVerilogIp(pBoard, ExtractFilePath(FileName)) &&
           WriteSdc(pBoard, ChangeFileExt(FileName, ".sdc")) &&
           WriteHtml(pBoard, ChangeFileExt(FileName, ".htm"));
}

bool TPinwright::CheckPinNames(TMainBoard* pBoard)
{
    // The accepted state is cleared first, so any early return below leaves no board accepted and
    // the next WriteChecked checks again.
    m_pChecked = nullptr;
    m_Ports.clear();
    // An overlong pin text refuses the board before any connector is parsed.
    if (const TPin* pPin = pBoard->FindOverlongPinText()) {
        MessageDlg(TMainBoard::OverlongPinTextMessage(*pPin), mtError, mbOK);
        return false;
    }
    // Port names of the whole board (compared as the grouping compares them)
    // and the connector that declares each.
    std::unordered_map<std::string_view, const TConnector*, TPortNameHash, TPortNameEqual> Owners;
    // Each TPinParsing sits behind its own pointer and holds its ports behind pointers. The name
    // views stored in Owners therefore stay valid while this vector grows and after it is moved
    // into m_Ports.
    std::vector<std::unique_ptr<TPinParsing>> Ports;
    std::string Message;
    for (int i = 0; i < pBoard->GetConnectorCount(); i++) {
        TConnector* pConnector = pBoard->GetConnector(i);
        TPinParsing& Parsing = *Ports.emplace_back(std::make_unique<TPinParsing>());
        // Check refuses names that clash within one connector; the loop below finds clashes
        // between connectors.
        if (!Parsing.Check(pConnector, Message)) {
            MessageDlg(Message, mtError, mbOK);
            return false;
        }
        for (int Port = 0; Port < Parsing.GetPortCount(); Port++) {
            const std::string& Name = Parsing.GetPort(Port).Name;
            // emplace never replaces, so Owner keeps the connector that named the port first. For
            // example, LEDR on the first connector and ledr on the third report those two
            // connectors.
            auto [Owner, Added] = Owners.emplace(Name, pConnector);
            if (!Added) {
                MessageDlg(Format("Connectors %s and %s both have a port named %s.", Owner->second->GetName().c_str(),
                                  pConnector->GetName().c_str(), Name.c_str()),
                           mtError, mbOK);
                return false;
            }
        }
    }
    // Only a board that passed for every connector is remembered, together with its ports.
    m_pChecked = pBoard;
    m_Ports = std::move(Ports);
    return true;
}

bool TPinwright::WriteQpf(const std::string& FileName)
{
    std::string Text;
    // Project file: creation time, tool version and a revision named after the file, so
    // "boards/de1.qpf" gives revision "de1".
    Text += Format("DATE = \"%s\"\r\n", ProjectDateText(Now()).c_str());
    Text += Format("QUARTUS_VERSION = %s\r\n", kQuartusVersion);
    Text += "\r\n";
    Text += "# Revisions\r\n";
    Text += "\r\n";
    Text += Format("PROJECT_REVISION = \"%s\"", ProjectName(FileName).c_str());
    Text += "\r\n";
    return WriteProjectFile(FileName, Text);
}

bool TPinwright::WriteQsf(TMainBoard* pBoard, const std::string& FileName)
{
    // Settings file: the global device assignments, then the board's own global assignments, then
    // per connector a location and an I/O standard for each assigned pin.
    std::string Text = TakeTextBuffer();
    Text += kBanner + "# Build by Norvale Pinwright\r\n" + kBanner + "\r\n";
    Text += Format("%s FAMILY \"%s\"\r\n", kGlobal, pBoard->GetFamily().c_str());
    Text += Format("%s DEVICE %s\r\n", kGlobal, pBoard->GetDevice().c_str());
    Text += Format("%s TOP_LEVEL_ENTITY \"%s\"\r\n", kGlobal, ProjectName(FileName).c_str());
    Text += Format("%s ORIGINAL_QUARTUS_VERSION %s\r\n", kGlobal, kQuartusVersion);
    Text += Format("%s LAST_QUARTUS_VERSION %s\r\n", kGlobal, kQuartusVersion);
    Text += Format("%s PROJECT_CREATION_TIME_DATE \"%s\"\r\n", kGlobal, CreationDateText(Now()).c_str());
    // The filter lines are optional: an empty package, a pin count of zero or less, or an empty
    // speed grade leaves its line out.
    if (!pBoard->GetPackage().empty())
        Text += Format("%s DEVICE_FILTER_PACKAGE %s\r\n", kGlobal, pBoard->GetPackage().c_str());
    if (pBoard->GetPinCount() > 0)
        Text += Format("%s DEVICE_FILTER_PIN_COUNT %d\r\n", kGlobal, pBoard->GetPinCount());
    // A speed grade text wins over the number. The number is written only when positive, so a
    // board with neither gets no speed grade line.
    if (!pBoard->GetSpeedGrade().empty())
        Text += Format("%s DEVICE_FILTER_SPEED_GRADE %s\r\n", kGlobal, pBoard->GetSpeedGrade().c_str());
    else if (pBoard->GetSpeedGradeNumber() > 0)
        Text += Format("%s DEVICE_FILTER_SPEED_GRADE %d\r\n", kGlobal, pBoard->GetSpeedGradeNumber());
    // Named exactly as WriteSdc writes it: file names are case-sensitive here.
    Text += Format("%s SDC_FILE %s\r\n", kGlobal, ChangeFileExt(ExtractFileName(FileName), ".sdc").c_str());
    std::string Global;
    pBoard->GetGlobalAssignments(Global);
    Text += Global;
    for (int i = 0; i < pBoard->GetConnectorCount(); i++) {
        const TConnector* pConnector = pBoard->GetConnector(i);
        // A titled block is written only for connectors with active pins. The pin loop below still
        // runs for every connector and skips the pins that IsAssigned rejects.
        if (pConnector->GetActivePinCount() > 0) {
            Text += "\r\n" + kBanner;
            if (pConnector->GetDescription().empty())
                Text += Format("# %s\r\n", pConnector->GetName().c_str());
            else
                Text += Format("# %s, %s\r\n", pConnector->GetName().c_str(), pConnector->GetDescription().c_str());
            Text += kBanner;
        }
        for (int Position = 0; Position < pConnector->GetPinCount(); Position++) {
            const TPin* pPin = pConnector->GetPin(Position);
            if (!IsAssigned(pPin))
                continue;
            const std::string& Name = pPin->GetName();
            // A pin without a location gets no location line but still gets its I/O standard line.
            if (!pPin->GetLocation().empty()) {
                Text += "set_location_assignment PIN_";
                Text += pPin->GetLocation();
                Text += " -to ";
                Text += Name;
                Text += "\r\n";
            }
            Text += "set_instance_assignment -name IO_STANDARD \"";
            Text += pPin->IOStandardText();
            Text += "\" -to ";
            Text += Name;
            Text += "\r\n";
        }
    }
    Text += "\r\n" + kBanner + "# End of pin assignments by Norvale Pinwright\r\n" + kBanner + "\r\n";
    // The buffer goes back whether or not the write succeeded.
    const bool Written = WriteProjectFile(FileName, Text);
    ReturnTextBuffer(std::move(Text));
    return Written;
}

// Takes the port list from the board alone, without the ports that CheckPinNames kept;
// WriteChecked uses PortList instead.
bool TPinwright::WriteVerilog(TMainBoard* pBoard, const std::string& FileName)
{
    std::string Ports = TakeTextBuffer();
    pBoard->GetPortList(Ports);
    return WriteVerilogWith(pBoard, std::move(Ports), FileName);
}

bool TPinwright::WriteVerilogWith(TMainBoard* pBoard, std::string&& Ports, const std::string& FileName)
{
    // The module text is a banner, a module header named after the file, the port list, an empty
    // declarations section and the board's structural code.
    std::string Structural;
    pBoard->GetStructuralCode(Structural);
    std::string Text = TakeTextBuffer();
    Text += "\r\n" + kRule + "//  This code is generated by Norvale Pinwright\r\n" + kRule + "\r\n";
    Text += Format("module %s(\r\n", ProjectName(FileName).c_str());
    Text += Ports;
    Text += ");\r\n\r\n";
    Text += "\r\n\r\n";
    Text += kRule + "//  REG/WIRE declarations\r\n" + kRule + "\r\n\r\n" + "\r\n\r\n";
    Text += kRule + "//  Structural coding\r\n" + kRule + "\r\n\r\n";
    Text += Structural;
    Text += "\r\nendmodule\r\n";
    const bool Written = WriteProjectFile(FileName, Text);
    ReturnTextBuffer(std::move(Text));
    // Both buffers go back after writing; both callers hand over their port list string with a
    // move.
    ReturnTextBuffer(std::move(Ports));
    return Written;
}

bool TPinwright::WriteSdc(TMainBoard* pBoard, const std::string& FileName)
{
    // Timing file: a clock for each pin marked as a clock, then the board's own blocks, then fixed
    // sections, most of them left empty.
    std::string Text = TakeTextBuffer();
    Text += kStars + "# This .sdc file is created by Norvale Tool.\r\n" +
            "# Users are recommended to modify this file to match users logic.\r\n" + kStars + "\r\n";
    Text += kStars + "# Create Clock\r\n" + kStars;
    for (int i = 0; i < pBoard->GetConnectorCount(); i++) {
        const TConnector* pConnector = pBoard->GetConnector(i);
        for (int Position = 0; Position < pConnector->GetPinCount(); Position++) {
            const TPin* pPin = pConnector->GetPin(Position);
            // Only pins whose clock flag is exactly 1 get a clock.
            if (!pPin || pPin->GetClock() != 1)
                continue;
            // A frequency text is written quoted as given. Otherwise a non-zero whole period is
            // written, so 20 gives "20.000ns". A clock pin with neither gets no line.
            if (!pPin->GetClockFrequency().empty())
                Text += Format("create_clock -period \"%s\" [get_ports %s]\r\n", pPin->GetClockFrequency().c_str(),
                               pPin->GetName().c_str());
            else if (pPin->GetClockPeriod() != 0)
                // Whole nanoseconds, so no locale can change the decimal point.
                Text += Format("create_clock -period %d.000ns [get_ports %s]\r\n", pPin->GetClockPeriod(),
                               pPin->GetName().c_str());
        }
    }
    Text += "\r\n";
    std::string Block;
    // Block is reused. Each Sdc method clears it before filling it, so no text from an earlier
    // block carries over.
    SdcBoardClocks(pBoard, Block);
    Text += Block;
    SdcJtagClock(pBoard, Block);
    Text += Block;
    Text += kStars + "# Create Generated Clock\r\n" + kStars + "derive_pll_clocks\r\n" + kTriple;
    Text += kStars + "# Set Clock Latency\r\n" + kStars + kTriple;
    Text += kStars + "# Set Clock Uncertainty\r\n" + kStars + "derive_clock_uncertainty\r\n" + kTriple;
    SdcInputDelay(pBoard, Block);
    Text += kStars + "# Set Input Delay\r\n" + kStars + Block + kTriple;
    SdcOutputDelay(pBoard, Block);
    Text += kStars + "# Set Output Delay\r\n" + kStars + Block + kTriple;
    // Section headers with no content, each followed by three empty lines.
    for (const char* Title : {"# Set Clock Groups\r\n", "# Set False Path\r\n", "# Set Multicycle Path\r\n",
                              "# Set Maximum Delay\r\n", "# Set Minimum Delay\r\n", "# Set Input Transition\r\n"})
        Text += kStars + Title + kStars + kTriple;
    Text += kStars + "# Set Load\r\n" + kStars + kTriple;
    const bool Written = WriteProjectFile(FileName, Text);
    ReturnTextBuffer(std::move(Text));
    return Written;
}

// The board description is looked up by the board's id byte. A board without a description, or
// without this block, yields an empty Text, and a non-empty block gets one extra line end.
void TPinwright::SdcBoardClocks(TMainBoard* pBoard, std::string& Text)
{
    Text.clear();
    const TBoardDescription* Description = FindBoardDescription(pBoard->GetBoardIdByte());
    if (Description && Description->SdcBoardClocks)
        Description->SdcBoardClocks(*pBoard, Text);
    if (!Text.empty())
        Text += "\r\n";
}

void TPinwright::SdcJtagClock(TMainBoard* pBoard, std::string& Text)
{
    Text.clear();
    const TBoardDescription* Description = FindBoardDescription(pBoard->GetBoardIdByte());
    // Here the description's entry only decides whether the fixed block below is written; its text
    // is the same for every board.
    if (!Description || !Description->SdcJtagClock)
        return;
    Text = "# for enhancing USB BlasterII to be reliable, 25MHz\r\n"
           "create_clock -name {altera_reserved_tck} -period 40 {altera_reserved_tck}\r\n"
           "set_input_delay -clock altera_reserved_tck -clock_fall 3 [get_ports altera_reserved_tdi]\r\n"
           "set_input_delay -clock altera_reserved_tck -clock_fall 3 [get_ports altera_reserved_tms]\r\n"
           "set_output_delay -clock altera_reserved_tck 3 [get_ports altera_reserved_tdo]\r\n"
           "\r\n";
}

// Unlike SdcBoardClocks, no line end is added, because WriteSdc places this block between its
// header and the three-line gap.
void TPinwright::SdcInputDelay(TMainBoard* pBoard, std::string& Text)
{
    Text.clear();
    const TBoardDescription* Description = FindBoardDescription(pBoard->GetBoardIdByte());
    if (Description && Description->SdcInputDelay)
        Description->SdcInputDelay(*pBoard, Text);
}

void TPinwright::SdcOutputDelay(TMainBoard* pBoard, std::string& Text)
{
    Text.clear();
    const TBoardDescription* Description = FindBoardDescription(pBoard->GetBoardIdByte());
    if (Description && Description->SdcOutputDelay)
        Description->SdcOutputDelay(*pBoard, Text);
}

// HTML report: a list of links to the connectors, then one table per connector listing its used
// pins. SaveToFile's result is returned without a message box.
bool TPinwright::WriteHtml(TMainBoard* pBoard, const std::string& FileName)
{
    const char* const Left = "left";
    const char* const Khaki = "Khaki";
    THtmlGenerator Html;
    Html.HtmlBegin();
    Html.Heading(Format("%s Configuration", HtmlEscape(pBoard->GetDisplayName()).c_str()), 1, "center");
    Html.LineBreak(2);
    Html.Heading("Pin Assignments:", 2, Left);
    Html.ListBegin(false);
    for (int i = 0; i < pBoard->GetConnectorCount(); i++) {
        const std::string Name = HtmlEscape(pBoard->GetConnector(i)->GetName());
        // Each list item links to the anchor that the table loop below sets with the same escaped
        // connector name.
        Html.Link(Name, Html.ListItem(Name));
        Html.LineBreak(1);
    }
    Html.ListEnd(false);
    Html.LineBreak(3);
    Html.Heading("Pin Assignment Table:", 2, Left);
    for (int i = 0; i < pBoard->GetConnectorCount(); i++) {
        const TConnector* pConnector = pBoard->GetConnector(i);
        // A typed connector shows its description as the caption and gets an extra pin index
        // column. A daughter column follows only when the daughter type differs from the
        // connector's own.
        const bool Typed = pConnector->GetType() != CONNECTOR_NONE;
        const bool OtherDaughter = Typed && pConnector->GetDaughterType() != pConnector->GetType();
        Html.Anchor(HtmlEscape(pConnector->GetName()), "");
        Html.TableBegin(3, HtmlEscape(Typed ? pConnector->GetDescription() : pConnector->GetName()), Left);
        Html.LineBreak(2);
        Html.RowBegin();
        for (const char* Title : {"Name", "Location", "Direction", "Standard"})
            Html.Cell(Title, Left, Khaki, true);
        if (Typed)
            Html.Cell(Format("%s Pin Index", ConnectorTypeName(pConnector->GetType()).c_str()), Left, Khaki, true);
        if (OtherDaughter)
            Html.Cell(Format("Daughter %s Pin Index", ConnectorTypeName(pConnector->GetDaughterType()).c_str()), Left,
                      Khaki, true);
        Html.RowEnd();
        for (int k = 0; k < pConnector->GetPinCount(); k++) {
            const TPin* pPin = pConnector->GetPin(k);
            if (!pPin || !pPin->IsUsed())
                continue;
            Html.RowBegin();
            Html.EscapedCell(pPin->GetName(), Left);
            // On a typed connector, a used pin whose name starts with "$" shows dashes in the
            // Location, Direction and Standard cells.
            if (Typed && !pPin->GetName().empty() && pPin->GetName()[0] == '$') {
                for (int Column = 0; Column < 3; Column++)
                    Html.Cell("-", Left, "", false);
            } else {
                Html.EscapedCell(pPin->GetLocation(), Left);
                Html.Cell(pPin->DirectionText(), Left, "", false);
                Html.EscapedCell(pPin->IOStandardText(), Left);
            }
            if (Typed)
                Html.NumberCell(k + 1, Left);
            if (OtherDaughter)
                Html.Cell(pPin->PinIndexText(), Left, "", false);
            Html.RowEnd();
        }
        Html.TableEnd();
    }
    Html.HtmlEnd();
    return Html.SaveToFile(ChangeFileExt(FileName, ".htm").c_str());
}
