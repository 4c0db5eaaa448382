#pragma once
// TConfigBase<T>: what every board page does with its configuration record T:
// keep it, load and save it as a .cfg file (the record byte for byte), build
// the card list of a card combo box, propose the folder and file name of a
// generated project, and attach the chosen cards to the board model when it
// generates. Also the two prefix checks the pages run before saving or
// generating.
//
// A record type tells its board id through ConfigRecord<T> (below for the
// records of BoardRecords.h; a page that brings a record of its own adds the
// specialisation beside it). Its text fields follow the common names
// (szProjectName, sz...PrefixName).
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "generator/core/BoardRecords.h"
#include "generator/core/MainBoardId.h"
#include "platform/base/FileDialog.h"

class TMainBoard;

template <class T>
struct ConfigRecord;  // static constexpr uint8_t BoardId

template <> struct ConfigRecord<FENNORAL_X1_CONFIG> { static constexpr uint8_t BoardId = MAINBOARD_FENNORAL_X1; };
template <> struct ConfigRecord<USKOVAL_CONFIG> { static constexpr uint8_t BoardId = MAINBOARD_USKOVAL; };
template <> struct ConfigRecord<YARNOLT_CONFIG> { static constexpr uint8_t BoardId = MAINBOARD_YARNOLT; };
template <> struct ConfigRecord<OBRISCA_CONFIG> { static constexpr uint8_t BoardId = MAINBOARD_OBRISCA; };
template <> struct ConfigRecord<HESPERAK_CONFIG> { static constexpr uint8_t BoardId = MAINBOARD_HESPERAK; };
template <> struct ConfigRecord<ILVENOR_CONFIG> { static constexpr uint8_t BoardId = MAINBOARD_ILVENOR; };
template <> struct ConfigRecord<ONQUEREL_CONFIG> { static constexpr uint8_t BoardId = MAINBOARD_ONQUEREL; };
template <> struct ConfigRecord<FELUVRA_CONFIG> { static constexpr uint8_t BoardId = MAINBOARD_FELUVRA; };
template <> struct ConfigRecord<TRESSOLIN_CONFIG> { static constexpr uint8_t BoardId = MAINBOARD_TRESSOLIN; };

// What loading asks of a record's Size field. A page that writes the field
// itself before every save and Generate takes any value; a page whose board
// is built from the field as loaded (the board definitions assert it) takes
// only the record's own size.
enum class TSizeField { Ignored, MustBeTheRecordSize };

namespace config_detail {
// Every record begins with BoardId (one byte) and, at this offset, its Size
// (signed 32 bits).
constexpr size_t kSizeFieldOffset = 4;
// Reads a whole record file: true only when the file holds exactly Size bytes,
// its first byte is BoardId (the board definitions assert it) and, when
// SizeField asks, its Size field says Size. Record is written only on
// success.
bool LoadRecord(const std::string& FileName, void* Record, size_t Size, uint8_t BoardId, TSizeField SizeField);
// Writes the record through a temporary file renamed over FileName; failures
// show their error box.
bool SaveRecord(const std::string& FileName, const void* Record, size_t Size);

// Puts a NUL into the last byte of a text field (of every text of an array).
template <class Field>
void Terminate(Field& Text)
{
    if constexpr (std::rank_v<Field> == 1)
        Text[std::extent_v<Field> - 1] = '\0';
    else
        for (auto& Inner : Text)
            Terminate(Inner);
}

template <class T>
void TerminateTexts(T& Config)
{
    // A record of several configurations (one per FPGA) keeps its texts in them.
    if constexpr (requires { Config.F[0]; })
        for (auto& Element : Config.F)
            TerminateTexts(Element);
    if constexpr (requires { Config.szProjectName; })
        Terminate(Config.szProjectName);
    if constexpr (requires { Config.szGpioPrefixName; })
        Terminate(Config.szGpioPrefixName);
    if constexpr (requires { Config.szHSMCPrefixName; })
        Terminate(Config.szHSMCPrefixName);
    if constexpr (requires { Config.szFMCPrefixName; })
        Terminate(Config.szFMCPrefixName);
    if constexpr (requires { Config.szKobrennPrefixName; })
        Terminate(Config.szKobrennPrefixName);
}
}  // namespace config_detail

// Fills Ids with the card list of one card combo box and Count with its
// length: entry 0 is always 0 ("None"), then every offered card that fits the
// connector type (and voltage, on HSMC).
void BuildCardList(uint8_t* Ids, int32_t& Count, uint8_t ConnectorType, bool AllowTransceiver, uint8_t Voltage);

// Checks a project name, from the project edit or from the base name of the
// chosen project file: not empty, a Verilog identifier of at most 127 ASCII
// characters and no reserved word (VerilogKeywords.h). False, with Message
// set, when the name cannot be used.
bool CheckProjectName(const std::string& Name, std::string& Message);

// The folders created for one project, so that none is left behind when the
// project is not written there: RemoveEmpty removes, deepest first, those
// that are still empty. A folder that existed before is never recorded, and
// one that holds anything (a file, another folder) stays. The destructor
// calls RemoveEmpty.
class TCreatedFolders {
public:
    TCreatedFolders() = default;
    TCreatedFolders(const TCreatedFolders&) = delete;
    TCreatedFolders& operator=(const TCreatedFolders&) = delete;
    ~TCreatedFolders() { RemoveEmpty(); }

    // Creates Folder with every missing parent and records those it made;
    // true when the folder exists afterwards. When it does not, the folder
    // that was refused and why are noted for the writer (NoteFolderNotMade).
    bool Create(const std::string& Folder);
    void RemoveEmpty();
    // Takes over the folders Other recorded; Other forgets them.
    void Adopt(TCreatedFolders& Other);
    // Forgets the folders: they stay whatever becomes of them.
    void Keep() { m_Folders.clear(); }

private:
    std::vector<std::string> m_Folders;  // in the order made: parents first
};

// The operations that do not depend on the record type.
struct TConfigSteps {
    // Proposes <program folder>CodeGenerated/<BoardFolder>/<ProjectName>/,
    // creating the folders that are missing, and runs the save dialog there
    // with the project file's name and filter; the chosen .qpf path, or ""
    // when cancelled. A cancelled dialog removes again the folders it made;
    // after a confirmed one they are recorded in Created (when given), whose
    // owner removes those that no project filled.
    static std::string SelectProjectFile(TSaveDialog* Dialog, const std::string& BoardFolder,
                                         const std::string& ProjectName, TCreatedFolders* Created = nullptr);

    // Card-attach steps: map one card (or memory module) onto the master
    // connector ConnectorId of pBoard. Prefix and header names may be null.
    static void AttachGpioBoard(TMainBoard* pBoard, uint8_t DaughterId, int ConnectorId, const char* GpioName,
                                const char* PrefixName);
    static void AttachHsmcBoard(TMainBoard* pBoard, uint8_t DaughterId, int ConnectorId, int Port,
                                uint8_t IOStandard, const char* PrefixName);
    static void AttachFmcBoard(TMainBoard* pBoard, uint8_t DaughterId, int ConnectorId, const char* PrefixName);
    static void AttachKobrennBoard(TMainBoard* pBoard, uint8_t DaughterId, int ConnectorId, const char* PrefixName);
    static void AttachDdr2Sodimm(TMainBoard* pBoard, int ConnectorId, const char* PrefixName, uint8_t Differential,
                                 uint8_t IOStandard, uint8_t IOStandard2);
    static void AttachDdr3SodimmLowerCase(TMainBoard* pBoard, int ConnectorId, const char* PrefixName,
                                          uint8_t Differential, uint8_t IOStandard, uint8_t IOStandard2);
    static void AttachDdr3Sodimm(TMainBoard* pBoard, int ConnectorId, const char* PrefixName, uint8_t Differential,
                                 uint8_t IOStandard, uint8_t IOStandard2);
};

template <class T>
class TConfigBase : public TConfigSteps {
public:
    T Config{};  // first field: the object's address is the record's address
    // Folder of the last .cfg file chosen in the page's dialogs, with its
    // trailing separator.
    std::string m_LastDir;
    int32_t m_nDaughterNum = 0;
    uint8_t m_DaughterId[256] = {};

    // Reads FileName into *pConfig when it is a record of this board (right
    // size and board id, and the Size field SizeField asks for); the texts
    // are NUL-terminated. Silent; on false the record is unchanged.
    bool Load(T* pConfig, const std::string& FileName, TSizeField SizeField = TSizeField::Ignored)
    {
        static_assert(offsetof(T, Size) == config_detail::kSizeFieldOffset);
        T Record;
        if (!config_detail::LoadRecord(FileName, &Record, sizeof(T), ConfigRecord<T>::BoardId, SizeField))
            return false;
        config_detail::TerminateTexts(Record);
        *pConfig = Record;
        return true;
    }

    // Writes *pConfig to FileName; an existing file is replaced only once the
    // new one is complete. Shows "Failed to create file." or "Failed to write
    // file." and returns false on failure.
    bool Save(const T* pConfig, const std::string& FileName)
    {
        return config_detail::SaveRecord(FileName, pConfig, sizeof(T));
    }

    void BuildCardList(uint8_t ConnectorType, bool AllowTransceiver, uint8_t Voltage)
    {
        ::BuildCardList(m_DaughterId, m_nDaughterNum, ConnectorType, AllowTransceiver, Voltage);
    }
};

// Prefix checks over Count connectors (one card id and one prefix each): false,
// with Message set, when two connectors carry the same card under the same
// prefix (an 80-position GPIO card spans both headers and never clashes).
bool CheckGpioPrefixName(int Count, const uint8_t* DaughterIds, const char (*PrefixNames)[128],
                         std::string& Message);
bool CheckHsmcPrefixName(int Count, const uint8_t* DaughterIds, const char (*PrefixNames)[128],
                         std::string& Message);
