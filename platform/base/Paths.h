#pragma once
// File and folder helpers of the class library, on POSIX. Paths use '/'.
#include <string>

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates the folder with every missing parent; true when it exists afterwards.
bool ForceDirectories(const std::string& path);
// Why a missing folder cannot be made, found without making anything: the
// reason as an errno value, with blocked naming the folder that cannot be
// made (the first missing one, below a folder that refuses new folders:
// EACCES, EROFS) or the file that stands where a folder should be (ENOTDIR).
// 0 when the folder exists or nothing stands in its way.
int WhyFolderCannotBeMade(const std::string& path, std::string& blocked);
bool DeleteFile(const std::string& path);
// Folder part with its trailing '/', or "" when the path has none.
std::string ExtractFilePath(const std::string& path);
std::string ExtractFileName(const std::string& path);
// Extension with its dot ("" when none).
std::string ExtractFileExt(const std::string& path);
std::string ChangeFileExt(const std::string& path, const std::string& ext);
std::string IncludeTrailingPathDelimiter(const std::string& path);

// The running program: its full path (Application->ExeName) and its folder
// with a trailing '/'. Tests may point them elsewhere.
std::string ExeName();
std::string ProgramFolder();
void SetExeNameForTesting(const std::string& path);  // "" restores the real one
// The program's INI file: ExeName with its extension replaced by ".INI".
std::string IniFilePath();
