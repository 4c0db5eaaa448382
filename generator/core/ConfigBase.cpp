/*
 * Loads and saves fixed-size board records, checks project and prefix names, lists the cards a
 * connector can take, and attaches daughter cards or SODIMM modules to a main board's master
 * connectors. Loading accepts only a regular file of exactly the record's size whose first byte is
 * the board id. Saving writes a temporary file beside the target and renames it over the target,
 * so a save that fails earlier leaves the old file in place. TCreatedFolders records the folders
 * it made so RemoveEmpty can take them away again. Each Attach step builds a TDaughterBoard that
 * lives only for that call and maps it onto the master connector.
 */
#include "generator/core/ConfigBase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "generator/core/DaughterBoard.h"
#include "generator/core/Filegenerator.h"
#include "generator/core/MainBoard.h"
#include "generator/core/VerilogKeywords.h"
#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Format.h"
#include "platform/base/Paths.h"

namespace {
// Reads up to Size bytes; the count read.
size_t ReadFully(int fd, void* Buffer, size_t Size)
{
    size_t done = 0;
    // read may return fewer bytes than asked, so the loop keeps going until it has Size bytes,
    // reaches end of file or hits an error other than EINTR.
    while (done < Size) {
        ssize_t n = ::read(fd, static_cast<char*>(Buffer) + done, Size - done);
        if (n < 0 && errno == EINTR)
            continue;
        // 0 is end of file and a negative value is an error; both stop the loop with the count
        // read so far.
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    return done;
}

// Whether the Size field of the record in Bytes says Size.
bool SizeFieldIs(const std::string& Bytes, size_t Size)
{
    int32_t Field = 0;
    // A buffer too short to hold the 4-byte field counts as a mismatch rather than being read past
    // its end.
    if (Bytes.size() < config_detail::kSizeFieldOffset + sizeof Field)
        return false;
    // memcpy rather than a cast, because the string's bytes have no int32 alignment guarantee.
    std::memcpy(&Field, Bytes.data() + config_detail::kSizeFieldOffset, sizeof Field);
    // A negative field never matches, and testing it first keeps the cast from turning -1 into a
    // huge size_t.
    return Field >= 0 && static_cast<size_t>(Field) == Size;
}

// The file a save replaces: the target of a symbolic link, so that the link
// keeps pointing at the saved settings.
std::string SaveTarget(const std::string& FileName)
{
    char resolved[PATH_MAX];
    struct stat st;
    // lstat sees the link itself, while realpath follows the whole chain; if realpath fails, the
    // link path is returned and the save replaces the link itself.
    if (::lstat(FileName.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && ::realpath(FileName.c_str(), resolved))
        return resolved;
    return FileName;
}

// Permission bits of a newly created file: those of the file it replaces, or
// the usual ones under the process's mask.
mode_t NewFileMode(const std::string& Target)
{
    struct stat st;
    if (::stat(Target.c_str(), &st) == 0)
        return st.st_mode & 07777;
    // umask can only be read by setting it, so it is set to 0 and restored at once; with a mask of
    // 022 this gives 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Without its trailing separators ("/" stays "/").
std::string WithoutTrailingSlash(std::string Folder)
{
    while (Folder.size() > 1 && Folder.back() == '/')
        Folder.pop_back();
    return Folder;
}

// ASCII only, whatever the user's locale counts as a letter: the name ends up
// in the top-level module and in folder names.
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Shows the error and returns false, so a caller can report and fail in one statement.
bool SaveFailed(const char* Text)
{
    MessageDlg(Text, mtError, mbOK);
    return false;
}

// Two connectors clash when they carry the same card under the same prefix.
bool CheckPrefixNames(int Count, const uint8_t* DaughterIds, const char (*PrefixNames)[128], bool SpanningCardsPass,
                      const char* Text, char FirstLetter, std::string& Message)
{
    for (int i = 0; i < Count; i++) {
        if (DaughterIds[i] == 0)
            continue;
        const uint8_t Type = BoardConnectorType(DaughterIds[i]);
        // Each pair is compared once (j > i), and empty slots (id 0) never clash; with FirstLetter
        // 'A', a clash between indexes 1 and 3 reports HSMC-B and HSMC-D.
        for (int j = i + 1; j < Count; j++) {
            // strncmp stops at 128, the field size; with SpanningCardsPass set, two GPIO80 cards
            // under the same prefix are let through.
            if (DaughterIds[j] != 0 && DaughterIds[j] == DaughterIds[i] &&
                std::strncmp(PrefixNames[i], PrefixNames[j], 128) == 0 &&
                !(SpanningCardsPass && Type == CONNECTOR_GPIO80)) {
                Message = Format(Text, FirstLetter + i, FirstLetter + j);
                return false;
            }
        }
    }
    return true;
}

// Builds the card into a daughter board and maps it onto the master
// connector. The consistency checks name the step's own variables.
void AttachCard(TMainBoard* pBoard, uint8_t DaughterId, int ConnectorId, int Port, uint8_t IOStandard,
                const char* GpioName, const char* PrefixName)
{
    // A null prefix is treated as the empty one.
    const std::string pPrefixName = PrefixName ? PrefixName : "";
    TConnector* pMasterConn = pBoard->FindMasterConnector(ConnectorId);
    ASSERT_ALWAYS(pMasterConn);
    // The daughter board is local, so only what UpdateMasterConnector writes into the master
    // connector outlasts this call.
    TDaughterBoard Daughter;
    TDaughterBoard* pDaughter = &Daughter;
    ASSERT_ALWAYS(pDaughter->Build(DaughterId, pBoard->GetBoardIdByte(), Port, IOStandard, GpioName ? GpioName : ""));
    ASSERT_ALWAYS(pDaughter->UpdateMasterConnector(pMasterConn, pPrefixName));
}

// Picks which TDaughterBoard builder AttachSodimm calls.
enum SodimmKind { SODIMM_DDR2, SODIMM_DDR3_LOWER_CASE, SODIMM_DDR3 };

void AttachSodimm(SodimmKind Kind, TMainBoard* pBoard, int ConnectorId, const char* PrefixName,
                  uint8_t Differential, uint8_t IOStandard, uint8_t IOStandard2)
{
    const std::string pPrefixName = PrefixName ? PrefixName : "";
    TConnector* pMasterConn = pBoard->FindMasterConnector(ConnectorId);
    ASSERT_ALWAYS(pMasterConn);
    TDaughterBoard Daughter;
    TDaughterBoard* pDaughter = &Daughter;
    switch (Kind) {
    case SODIMM_DDR2: pDaughter->BuildDdr2Sodimm(Differential, IOStandard, IOStandard2); break;
    case SODIMM_DDR3_LOWER_CASE: pDaughter->BuildDdr3SodimmLowerCase(Differential, IOStandard, IOStandard2); break;
    case SODIMM_DDR3: pDaughter->BuildDdr3Sodimm(Differential, IOStandard, IOStandard2); break;
    }
    ASSERT_ALWAYS(pDaughter->UpdateMasterConnector(pMasterConn, pPrefixName));
}
}  // namespace

namespace config_detail {
bool LoadRecord(const std::string& FileName, void* Record, size_t Size, uint8_t BoardId, TSizeField SizeField)
{
    // A missing file gives a plain false without an open attempt.
    if (!FileExists(FileName))
        return false;
    // O_CLOEXEC keeps the descriptor from passing to any program started while it is open.
    int fd = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    // Only a regular file whose size already equals the record is read; for example, a 683-byte
    // file for a 684-byte record is refused before reading.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) == Size;
    if (ok) {
        // Read one byte more than the record to notice a file that grew.
        std::string Bytes(Size + 1, '\0');
        // Success needs exactly Size bytes (a count of Size + 1 means the file grew after fstat),
        // byte 0 equal to BoardId, and the stored size matching unless the Size field is ignored.
        ok = ReadFully(fd, Bytes.data(), Size + 1) == Size && static_cast<uint8_t>(Bytes[0]) == BoardId &&
             (SizeField == TSizeField::Ignored || SizeFieldIs(Bytes, Size));
        // Record is written only on full success, so a failed load leaves the caller's record as
        // it was.
        if (ok)
            std::memcpy(Record, Bytes.data(), Size);
    }
    ::close(fd);
    return ok;
}

bool SaveRecord(const std::string& FileName, const void* Record, size_t Size)
{
    // Because links are resolved first, the temporary file is made in the real file's folder, and
    // rename then stays on one file system.
    const std::string Target = SaveTarget(FileName);
    struct stat st;
    const bool exists = ::stat(Target.c_str(), &st) == 0;
    if (exists && (!S_ISREG(st.st_mode) || ::access(Target.c_str(), W_OK) != 0))
        return SaveFailed("Failed to create file.");  // a folder, or a read-only file
    // A hidden name in the target's folder: x.cfg gives .x.cfg.XXXXXX, whose six Xs mkstemp
    // replaces.
    std::string Temp = ExtractFilePath(Target) + "." + ExtractFileName(Target) + ".XXXXXX";
    int fd = ::mkstemp(Temp.data());
    if (fd < 0)
        return SaveFailed("Failed to create file.");
    // The permissions are set before any data goes in, and WriteBytes runs only if fchmod
    // succeeded.
    bool written = ::fchmod(fd, NewFileMode(Target)) == 0 && WriteBytes(fd, Record, Size);
    // close is checked as well, since a write error can first show at close; the descriptor is
    // closed even when writing failed.
    written = ::close(fd) == 0 && written;
    if (!written) {
        ::unlink(Temp.c_str());
        return SaveFailed("Failed to write file.");
    }
    // rename swaps the target in one step, so a reader sees either the old record or the new one,
    // never a partial file.
    if (::rename(Temp.c_str(), Target.c_str()) != 0) {
        ::unlink(Temp.c_str());
        return SaveFailed("Failed to create file.");
    }
    return true;
}
}  // namespace config_detail

// Ids needs room for up to 54 entries: slot 0 is always 0 (no card), and each id from 0 to 52 that
// fits may follow; Count includes slot 0.
void BuildCardList(uint8_t* Ids, int32_t& Count, uint8_t ConnectorType, bool AllowTransceiver, uint8_t Voltage)
{
    Ids[0] = 0;
    Count = 1;
    for (int i = 0; i <= 52; i++) {
        const uint8_t Id = static_cast<uint8_t>(i);
        const uint8_t t = BoardConnectorType(Id);
        const bool kobrennHsmcCard = i == 6 || i == 7 || i == 8 || i == 21 || i == 22 || i == 23;
        // A card fits when its connector type matches, and for HSMC also its voltage unless it
        // takes any voltage; a GPIO80 connector also takes GPIO40 cards, and a KOBRENN connector
        // takes only the six HSMC ids listed above.
        const bool fits =
            (t == ConnectorType && ConnectorType != CONNECTOR_HSMC) ||
            (t == ConnectorType && ConnectorType == CONNECTOR_HSMC &&
             (BoardAnyVoltage(Id) || BoardVoltage(Id) == Voltage)) ||
            (ConnectorType == CONNECTOR_GPIO80 && t == CONNECTOR_GPIO40) ||
            (ConnectorType == CONNECTOR_KOBRENN && t == CONNECTOR_HSMC && kobrennHsmcCard);
        // Unlisted cards never appear, and cards that need a transceiver are dropped unless
        // AllowTransceiver is set.
        if (fits && BoardListed(Id) && (!BoardNeedTransceiver(Id) || AllowTransceiver))
            Ids[Count++] = Id;
    }
}

bool CheckProjectName(const std::string& Name, std::string& Message)
{
    if (Name.empty()) {
        Message = "Project Name cannot be empty.";
        return false;
    }
    // 127 is the longest name that fits a 128-byte record field with its NUL; '9abc' fails on its
    // first character and 'my-proj' fails on '-'.
    bool ok = Name.size() <= 127 && (IsAsciiLetter(Name[0]) || Name[0] == '_') && !IsVerilogKeyword(Name);
    for (char c : Name)
        ok = ok && (IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_');
    if (!ok)
        Message = "Project Name must start with a letter or underscore, contain only letters, digits and "
                  "underscores (at most 127 characters) and must not be a Verilog keyword.";
    return ok;
}

bool TCreatedFolders::Create(const std::string& Folder)
{
    // Folders are made from the deepest up until one is made or exists
    // (usually the first try makes the project folder, with no look first),
    // then down again: the missing ones are made parents first.
    // The folder that was refused and why are noted for the writer, which
    // names them when the project's files cannot be written there.
    std::vector<std::string> Missing;
    // With Made at -1 and Error at 0, an empty Folder skips both loops and, unless it exists, is
    // noted as ENOENT.
    int Made = -1, Error = 0;
    std::string Refused;
    for (std::string Dir = WithoutTrailingSlash(Folder); !Dir.empty();) {
        Made = ::mkdir(Dir.c_str(), 0777);
        Error = Made == 0 ? 0 : errno;
        if (Made == 0)
            m_Folders.push_back(Dir);  // made here, so this object may remove it
        // Climbing stops on success or on any error other than a missing parent; EEXIST also stops
        // here, because an existing folder is where making downward can start.
        if (Made == 0 || Error != ENOENT) {
            Refused = Dir;
            break;
        }
        Missing.push_back(Dir);
        const size_t Slash = Dir.find_last_of('/');
        // There is no parent to climb to: a relative name with no slash, or a child of the root.
        if (Slash == std::string::npos || Slash == 0)
            break;
        Dir = WithoutTrailingSlash(Dir.substr(0, Slash));
    }
    // Going down, each missing folder is tried only while the one above was made or already
    // existed; the first other failure ends the chain and keeps its errno.
    for (auto Dir = Missing.rbegin(); Dir != Missing.rend() && (Made == 0 || Error == EEXIST); ++Dir) {
        Made = ::mkdir(Dir->c_str(), 0777);
        Error = Made == 0 ? 0 : errno;
        // Refused follows the last folder tried, so on failure it names the one that could not be
        // made.
        Refused = *Dir;
        if (Made == 0)
            m_Folders.push_back(*Dir);
    }
    // DirectoryExists covers an EEXIST on the deepest folder, where nothing was made but a folder
    // is there; a file of that name still fails.
    if (Made == 0 || DirectoryExists(Folder)) {
        NoteFolderNotMade(Folder, 0);
        return true;
    }
    if (Refused.empty())
        Refused = WithoutTrailingSlash(Folder);
    // A file where a folder should be is named itself, not the folder below it.
    std::string Blocked;
    if (Error == ENOTDIR && WhyFolderCannotBeMade(Refused, Blocked) == ENOTDIR)
        Refused = Blocked;
    // An Error of 0 here means nothing failed with an errno, and it is reported as ENOENT so the
    // note never reads as success.
    NoteFolderNotMade(Refused, Error != 0 ? Error : ENOENT);
    return false;
}

// Walked in reverse so that children, recorded after their parents, are removed before the parents
// that hold them.
void TCreatedFolders::RemoveEmpty()
{
    // rmdir removes only an empty folder: one that holds anything stays.
    for (auto Dir = m_Folders.rbegin(); Dir != m_Folders.rend(); ++Dir)
        ::rmdir(Dir->c_str());
    // Emptied so that this object no longer lists the folders it has tried to remove.
    m_Folders.clear();
}

void TCreatedFolders::Adopt(TCreatedFolders& Other)
{
    // Other is emptied, so each folder is listed in only one object and is not removed twice.
    m_Folders.insert(m_Folders.end(), Other.m_Folders.begin(), Other.m_Folders.end());
    Other.m_Folders.clear();
}

std::string TConfigSteps::SelectProjectFile(TSaveDialog* Dialog, const std::string& BoardFolder,
                                            const std::string& ProjectName, TCreatedFolders* Created)
{
    // For example, project top on board folder X gives <program folder>CodeGenerated/X/top/.
    const std::string Folder =
        Format("%sCodeGenerated/%s/%s/", ProgramFolder().c_str(), BoardFolder.c_str(), ProjectName.c_str());
    TCreatedFolders Made;
    Made.Create(Folder);  // a failure shows when the project files are written
    Dialog->InitialDir = Folder;
    Dialog->Filter = "Quartus Project File (*.qpf)|*.QPF";
    Dialog->FilterIndex = 1;
    Dialog->DefaultExt = "qpf";
    Dialog->FileName = ProjectName + ".qpf";
    if (!Dialog->Execute())
        return std::string();  // Made removes the folders again
    // When the user confirms, the folders made for the dialog go to the caller's list if there is
    // one.
    if (Created)
        Created->Adopt(Made);
    else
        Made.Keep();
    return Dialog->FileName;
}

void TConfigSteps::AttachGpioBoard(TMainBoard* pBoard, uint8_t DaughterId, int ConnectorId, const char* GpioName,
                                   const char* PrefixName)
{
    const uint8_t Type = BoardConnectorType(DaughterId);
    ASSERT_ALWAYS(Type == CONNECTOR_GPIO40 || Type == CONNECTOR_GPIO80);
    // GPIO cards are always built on port 0 with 3.3 V LVTTL, whatever the board's own standard.
    AttachCard(pBoard, DaughterId, ConnectorId, 0, IO_STD_3V3_LVTTL, GpioName, PrefixName);
}

void TConfigSteps::AttachHsmcBoard(TMainBoard* pBoard, uint8_t DaughterId, int ConnectorId, int Port,
                                   uint8_t IOStandard, const char* PrefixName)
{
    const uint8_t Type = BoardConnectorType(DaughterId);
    ASSERT_ALWAYS(Type == CONNECTOR_HSMC);
    // Only HSMC cards take the caller's port and standard; they get an empty GPIO name.
    AttachCard(pBoard, DaughterId, ConnectorId, Port, IOStandard, "", PrefixName);
}

void TConfigSteps::AttachFmcBoard(TMainBoard* pBoard, uint8_t DaughterId, int ConnectorId, const char* PrefixName)
{
    const uint8_t Type = BoardConnectorType(DaughterId);
    ASSERT_ALWAYS(Type == CONNECTOR_FMC_HPC);
    AttachCard(pBoard, DaughterId, ConnectorId, 0, IO_STD_3V3_LVTTL, "", PrefixName);
}

void TConfigSteps::AttachKobrennBoard(TMainBoard* pBoard, uint8_t DaughterId, int ConnectorId,
                                      const char* PrefixName)
{
    const uint8_t Type = BoardConnectorType(DaughterId);
    // A KOBRENN connector accepts HSMC-type cards too, matching the HSMC ids BuildCardList offers
    // for it.
    ASSERT_ALWAYS(Type == CONNECTOR_HSMC || Type == CONNECTOR_KOBRENN);
    AttachCard(pBoard, DaughterId, ConnectorId, 0, IO_STD_3V3_LVTTL, "", PrefixName);
}

void TConfigSteps::AttachDdr2Sodimm(TMainBoard* pBoard, int ConnectorId, const char* PrefixName,
                                    uint8_t Differential, uint8_t IOStandard, uint8_t IOStandard2)
{
    // The three SODIMM steps differ only in the builder kind they pass to AttachSodimm.
    AttachSodimm(SODIMM_DDR2, pBoard, ConnectorId, PrefixName, Differential, IOStandard, IOStandard2);
}

void TConfigSteps::AttachDdr3SodimmLowerCase(TMainBoard* pBoard, int ConnectorId, const char* PrefixName,
                                             uint8_t Differential, uint8_t IOStandard, uint8_t IOStandard2)
{
    AttachSodimm(SODIMM_DDR3_LOWER_CASE, pBoard, ConnectorId, PrefixName, Differential, IOStandard, IOStandard2);
}

void TConfigSteps::AttachDdr3Sodimm(TMainBoard* pBoard, int ConnectorId, const char* PrefixName,
                                    uint8_t Differential, uint8_t IOStandard, uint8_t IOStandard2)
{
    AttachSodimm(SODIMM_DDR3, pBoard, ConnectorId, PrefixName, Differential, IOStandard, IOStandard2);
}

bool CheckGpioPrefixName(int Count, const uint8_t* DaughterIds, const char (*PrefixNames)[128],
                         std::string& Message)
{
    // With spanning cards passing, two GPIO80 cards may share a prefix; the connectors are
    // lettered from '0', so indexes 0 and 1 read GPIO-0 and GPIO-1.
    return CheckPrefixNames(Count, DaughterIds, PrefixNames, true,
                            "GPIO-%c and GPIO-%c cannot have the same prefix name when both connect to the same "
                            "type of daughter boards.",
                            '0', Message);
}

bool CheckHsmcPrefixName(int Count, const uint8_t* DaughterIds, const char (*PrefixNames)[128],
                         std::string& Message)
{
    // There is no spanning exception here; the letters start at 'A', so a clash between indexes 0
    // and 2 reads HSMC-A and HSMC-C.
    return CheckPrefixNames(Count, DaughterIds, PrefixNames, false,
                            "HSMC-%c and HSMC-%c cannot have the same prefix name when both connect to the same "
                            "type of daughter boards.",
                            'A', Message);
}
