#pragma once
// TPinwright: writes the Quartus project of a filled board model: project
// file (.qpf), settings (.qsf), top-level module (.v), the board's controller
// modules, timing constraints (.sdc) and the HTML pin report (.htm). Each file
// is composed in memory and written in one piece, 8-bit with "\r\n" line ends.
#include <ctime>
#include <memory>
#include <string>
#include <vector>

class TMainBoard;
class TPinParsing;

class TPinwright {
public:
    TPinwright();
    ~TPinwright();
    TPinwright(const TPinwright&) = delete;
    TPinwright& operator=(const TPinwright&) = delete;

    // Runs the steps in order, each only when every earlier one succeeded:
    // CheckPinNames, then WriteChecked.
    bool Build(TMainBoard* pBoard, const std::string& FileName);

    // Refuses, with an error box and before anything is written, a board
    // whose pin names cannot all become ports of the top-level module. The
    // ports of a board it accepts are kept for WriteChecked.
    bool CheckPinNames(TMainBoard* pBoard);
    // Writes the project of the board CheckPinNames accepted last, from the
    // ports found then (another board is checked first); FileName is the
    // project file (.qpf), every other file name is it with another
    // extension. Files of earlier steps stay when a later one fails.
    bool WriteChecked(TMainBoard* pBoard, const std::string& FileName);
    bool WriteQpf(const std::string& FileName);
    bool WriteQsf(TMainBoard* pBoard, const std::string& FileName);
    bool WriteVerilog(TMainBoard* pBoard, const std::string& FileName);
    // Writes the board's Verilog controller modules into Folder (ending with
    // '/'); "Failed to export verilog IP" on failure.
    bool ExportVerilogIp(TMainBoard* pBoard, const std::string& Folder);
    bool ExportResource(const std::string& FileName, const std::string& ResourceName);
    bool WriteSdc(TMainBoard* pBoard, const std::string& FileName);
    // Fails silently; the page shows its own failure box.
    bool WriteHtml(TMainBoard* pBoard, const std::string& FileName);

    // Board-specific blocks of the timing file; empty for boards without one.
    void SdcBoardClocks(TMainBoard* pBoard, std::string& Text);
    void SdcJtagClock(TMainBoard* pBoard, std::string& Text);
    void SdcInputDelay(TMainBoard* pBoard, std::string& Text);
    void SdcOutputDelay(TMainBoard* pBoard, std::string& Text);

private:
    // The port list from the ports CheckPinNames kept.
    std::string PortList(TMainBoard* pBoard) const;
    // The top-level module around the port list; the list's buffer is given back.
    bool WriteVerilogWith(TMainBoard* pBoard, std::string&& Ports, const std::string& FileName);

    // The board CheckPinNames accepted last and its ports, one entry per
    // connector.
    const TMainBoard* m_pChecked = nullptr;
    std::vector<std::unique_ptr<TPinParsing>> m_Ports;
};

// Date texts of the project and settings files, always with English month
// names: "14:05:09 March 07, 2015" and "14:05:09 MARCH 07,2015".
std::string ProjectDateText(const std::tm& Time);
std::string CreationDateText(const std::tm& Time);
