#include "platform/base/FileDialog.h"

#include <cctype>
#include <vector>

#include "platform/base/Dialogs.h"
#include "platform/base/Format.h"
#include "platform/base/Paths.h"

namespace {
std::string Lower(std::string Text)
{
    for (char& c : Text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return Text;
}

std::string Trimmed(const std::string& Text)
{
    const size_t first = Text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return Text.substr(first, Text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> Split(const std::string& Text, char Separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = Text.find(Separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(Text.substr(start, end - start));
    parts.push_back(Text.substr(start));
    return parts;
}

// The file types a dialog is for: its default extension and the extensions
// of the chosen filter's patterns ("*.CFG"), lower case and without the dot.
// Any is set by a pattern that takes every file ("*", "*.*").
struct OwnTypes {
    std::vector<std::string> Extensions;
    bool Any = false;
};

OwnTypes TypesOf(const std::string& Filter, int FilterIndex, const std::string& DefaultExt)
{
    OwnTypes types;
    if (!DefaultExt.empty())
        types.Extensions.push_back(Lower(DefaultExt));
    const std::vector<std::string> parts = Split(Filter, '|');
    const size_t pattern = 2 * static_cast<size_t>(FilterIndex > 0 ? FilterIndex : 1) - 1;
    if (pattern >= parts.size())
        return types;
    for (const std::string& raw : Split(parts[pattern], ';')) {
        const std::string p = Trimmed(raw);
        if (p == "*" || p == "*.*")
            types.Any = true;
        else if (p.size() > 2 && p.compare(0, 2, "*.") == 0 && p.find_first_of("*?", 2) == std::string::npos)
            types.Extensions.push_back(Lower(p.substr(2)));
    }
    return types;
}

// True when FileName exists and is not of the dialog's own types: saving
// would replace a file of another kind (a settings record over a project
// file, say), which the user is asked about first.
bool ReplacesOtherType(const std::string& FileName, const OwnTypes& Types)
{
    if (Types.Any || Types.Extensions.empty() || !FileExists(FileName))
        return false;
    std::string ext = ExtractFileExt(FileName);
    ext = Lower(ext.empty() ? ext : ext.substr(1));
    for (const std::string& own : Types.Extensions)
        if (ext == own)
            return false;
    return true;
}
}  // namespace

bool TOpenDialog::Execute()
{
    FileDialogRequest request;
    request.save = IsSave();
    request.title = Title;
    request.initialDir = InitialDir;
    request.filter = Filter;
    request.filterIndex = FilterIndex;
    request.defaultExt = DefaultExt;
    request.fileName = FileName;
    for (;;) {
        FileDialogResult result = CurrentDialogs().RunFileDialog(request);
        if (!result.ok)
            return false;
        const OwnTypes types = TypesOf(Filter, result.filterIndex, DefaultExt);
        if (request.save && ReplacesOtherType(result.fileName, types)) {
            const std::string question = Format(
                "%s already exists and is not a .%s file.\r\nDo you want to replace it?",
                ExtractFileName(result.fileName).c_str(), types.Extensions.front().c_str());
            if (MessageDlg(question, mtWarning, mbYes | mbNo, mbNo) != mrYes) {
                // Back to the dialog, with the name the user chose.
                request.fileName = result.fileName;
                request.filterIndex = result.filterIndex;
                continue;
            }
        }
        FileName = result.fileName;
        FilterIndex = result.filterIndex;
        return true;
    }
}
