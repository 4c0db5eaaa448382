#pragma once
// Shared helpers of the writer tests: temporary folders, file bytes, golden
// files and the checks of generated projects by outside tools.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "generator/core/Connector.h"
#include "generator/core/MainBoard.h"
#include "platform/base/Dialogs.h"

// One position of a hand-built connector: a null pin when Name is null.
struct PinSpec {
    const char* Name;
    const char* Location = "";
    uint8_t Direction = PIN_DIR_OUTPUT;
    uint8_t IOStandard = IO_STD_3V3_LVTTL;
};

// Appends a connector with the given positions to the board and returns it.
TConnector* AddConnector(TMainBoard& Board, const std::string& Name, const std::string& Description,
                         uint8_t Type, std::initializer_list<PinSpec> Pins);
// Appends Count pins named Base[0] .. Base[Count-1] at locations Prefix0 ...
void AddBus(TConnector* pConnector, const std::string& Base, int Count, uint8_t Direction,
            const std::string& LocationPrefix);

// A fresh folder below /tmp, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // The folder with its trailing '/'.
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// While it lives, no file of this process can grow beyond Bytes: writes past
// the limit fail (EFBIG), also for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long Bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long m_soft;
    void (*m_handler)(int);
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

// The date texts of the project and settings files replaced by "<DATE>".
std::string MaskDates(const std::string& text);

// Compares the file (dates masked) with golden/<name>; with the environment
// variable NORVALE_UPDATE_GOLDEN=1 the golden file is written instead. An
// empty result means equal; otherwise it describes the first difference.
std::string CompareWithGolden(const std::string& file, const std::string& name);

// Runs the outside tools on a generated project: the top-level module (with
// every other .v of its folder) through Icarus Verilog and Verilator, the
// settings and timing files through tclsh with stub commands, the report
// through xmllint. Empty when all accept it; otherwise their output.
std::string CheckWithTools(const std::string& projectFile);
