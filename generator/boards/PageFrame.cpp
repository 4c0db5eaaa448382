/*
 * Turns the frame's table of per-board policies into page settings and hands them out by board id.
 * MakeFramePages copies each row of kFrameRows into a TBoardPageSettings. FramePages builds that
 * list once and exposes it as a span. FrameSettings looks a board up in that list and returns a
 * copy. Settings that no row sets stay at TBoardPageSettings' defaults, so a page that adds its
 * own settings after FrameSettings keeps them.
 */
#include "generator/boards/PageFrame.h"

#include <vector>

#include "generator/core/MainBoardId.h"
#include "platform/base/Assert.h"

namespace {
using enum TSavePolicy;
using TRecordHeader::BoardIdAndSize, TRecordHeader::SizeOnly;

// One page of the frame, in the order of the frame's columns: when
// "default.cfg" is written (and whether it is read at all), the colour,
// "Failed to load setting" after a cancelled load, the Default Setting
// button, whether Change Main Board posts its message, the record Generate
// works on (a copy or Config itself) and the header fields FormToConfig
// writes, the boxes after a successful Generate, the board folder and the
// default project name.
struct TFrameRow {
    // These defaults apply only to a field a row leaves out; every row of kFrameRows sets all
    // thirteen fields, so changing a default here alters no current page.
    uint8_t BoardId = 0;
    TSavePolicy Saves = OnClose;
    bool ReadsDefaultFile = true;
    bool LightGrey = true;
    bool LoadBox = false;
    bool DefaultSetting = false;
    bool ChangeBoardPosts = true;
    bool FromCopy = true;
    TRecordHeader Header = BoardIdAndSize;
    bool WarningsBox = false;
    bool SuccessBox = true;
    const char* Folder = "";
    const char* Project = "";
};

// The Fennoral X2 project name is a format the page fills with its board type.
const TFrameRow kFrameRows[] = {
    {.BoardId = MAINBOARD_HALVENOR, .Saves = OnClose, .ReadsDefaultFile = true, .LightGrey = true,
     .LoadBox = false, .DefaultSetting = false, .ChangeBoardPosts = true,
     .FromCopy = true, .Header = BoardIdAndSize, .WarningsBox = false, .SuccessBox = true,
     .Folder = "HALVENOR", .Project = "HALVENOR"},
    {.BoardId = MAINBOARD_BRUNIQA, .Saves = InDestructor, .ReadsDefaultFile = true, .LightGrey = false,
     .LoadBox = false, .DefaultSetting = false, .ChangeBoardPosts = true,
     .FromCopy = true, .Header = BoardIdAndSize, .WarningsBox = false, .SuccessBox = false,
     .Folder = "BRUNIQA", .Project = "BRUNIQA"},
    {.BoardId = MAINBOARD_FENNORAL_X2, .Saves = InDestructor, .ReadsDefaultFile = true, .LightGrey = false,
     .LoadBox = true, .DefaultSetting = false, .ChangeBoardPosts = true,
     .FromCopy = false, .Header = BoardIdAndSize, .WarningsBox = false, .SuccessBox = false,
     .Folder = "FENNORAL_X2", .Project = "F%d_FENNORAL"},
    {.BoardId = MAINBOARD_FENNORAL_X1, .Saves = InDestructor, .ReadsDefaultFile = true, .LightGrey = true,
     .LoadBox = true, .DefaultSetting = true, .ChangeBoardPosts = true,
     .FromCopy = false, .Header = TRecordHeader::None, .WarningsBox = true, .SuccessBox = false,
     .Folder = "FENNORAL", .Project = "FENNORAL"},
    {.BoardId = MAINBOARD_GILVARRA, .Saves = InDestructor, .ReadsDefaultFile = true, .LightGrey = true,
     .LoadBox = true, .DefaultSetting = true, .ChangeBoardPosts = true,
     .FromCopy = false, .Header = TRecordHeader::None, .WarningsBox = true, .SuccessBox = false,
     .Folder = "GILVARRA", .Project = "GILVARRA"},
    {.BoardId = MAINBOARD_LURVETTA, .Saves = InDestructor, .ReadsDefaultFile = true, .LightGrey = true,
     .LoadBox = false, .DefaultSetting = false, .ChangeBoardPosts = true,
     .FromCopy = true, .Header = BoardIdAndSize, .WarningsBox = false, .SuccessBox = false,
     .Folder = "LURVETTA", .Project = "LURVETTA"},
    {.BoardId = MAINBOARD_USKOVAL, .Saves = OnClose, .ReadsDefaultFile = true, .LightGrey = true,
     .LoadBox = true, .DefaultSetting = true, .ChangeBoardPosts = true,
     .FromCopy = false, .Header = TRecordHeader::None, .WarningsBox = true, .SuccessBox = true,
     .Folder = "USKOVAL", .Project = "USKOVAL"},
    {.BoardId = MAINBOARD_ZORLITH, .Saves = OnClose, .ReadsDefaultFile = true, .LightGrey = true,
     .LoadBox = false, .DefaultSetting = true, .ChangeBoardPosts = true,
     .FromCopy = true, .Header = BoardIdAndSize, .WarningsBox = false, .SuccessBox = true,
     .Folder = "ZORLITH", .Project = "ZORLITH"},
    {.BoardId = MAINBOARD_YARNOLT, .Saves = OnClose, .ReadsDefaultFile = true, .LightGrey = true,
     .LoadBox = false, .DefaultSetting = false, .ChangeBoardPosts = true,
     .FromCopy = true, .Header = BoardIdAndSize, .WarningsBox = true, .SuccessBox = true,
     .Folder = "YARNOLT", .Project = "YARNOLT"},
    {.BoardId = MAINBOARD_OBRISCA, .Saves = OnClose, .ReadsDefaultFile = true, .LightGrey = true,
     .LoadBox = true, .DefaultSetting = true, .ChangeBoardPosts = false,
     .FromCopy = false, .Header = SizeOnly, .WarningsBox = true, .SuccessBox = true,
     .Folder = "OBRISCA", .Project = "OBRISCA"},
    {.BoardId = MAINBOARD_HESPERAK, .Saves = OnClose, .ReadsDefaultFile = true, .LightGrey = true,
     .LoadBox = true, .DefaultSetting = true, .ChangeBoardPosts = false,
     .FromCopy = false, .Header = SizeOnly, .WarningsBox = true, .SuccessBox = true,
     .Folder = "S5", .Project = "S5"},
    {.BoardId = MAINBOARD_ILVENOR, .Saves = OnClose, .ReadsDefaultFile = true, .LightGrey = true,
     .LoadBox = true, .DefaultSetting = true, .ChangeBoardPosts = false,
     .FromCopy = false, .Header = SizeOnly, .WarningsBox = true, .SuccessBox = true,
     .Folder = "ILVENOR", .Project = "ILVENOR"},
    {.BoardId = MAINBOARD_YSELMAR, .Saves = OnClose, .ReadsDefaultFile = true, .LightGrey = true,
     .LoadBox = true, .DefaultSetting = true, .ChangeBoardPosts = false,
     .FromCopy = false, .Header = SizeOnly, .WarningsBox = true, .SuccessBox = true,
     .Folder = "S5", .Project = "S5"},
    {.BoardId = MAINBOARD_NEVILOT, .Saves = Never, .ReadsDefaultFile = false, .LightGrey = false,
     .LoadBox = true, .DefaultSetting = false, .ChangeBoardPosts = true,
     .FromCopy = true, .Header = BoardIdAndSize, .WarningsBox = false, .SuccessBox = false,
     .Folder = "NEVILOT", .Project = "NEVILOT"},
};

// Makes one page per row, in kFrameRows order; a repeated board id still gets its own page, and
// FrameSettings then returns the later one.
std::vector<TFramePage> MakeFramePages()
{
    std::vector<TFramePage> pages;
    for (const TFrameRow& row : kFrameRows) {
        // s starts from TBoardPageSettings' defaults on each pass, so every setting not copied
        // below is the same on all frame pages.
        TBoardPageSettings s;
        s.BoardFolder = row.Folder;
        s.DefaultProjectName = row.Project;
        s.LightGrey = row.LightGrey;
        s.Save = row.Saves;
        s.ReadsDefaultFile = row.ReadsDefaultFile;
        s.ChangeBoardPosts = row.ChangeBoardPosts;
        s.LoadFailureBox = row.LoadBox;
        s.SuccessBox = row.SuccessBox;
        s.GenerateFromCopy = row.FromCopy;
        s.Header = row.Header;
        s.DefaultSettingButton = row.DefaultSetting;
        s.WarningsBox = row.WarningsBox;
        pages.push_back({row.BoardId, s});
    }
    return pages;
}
}  // namespace

std::span<const TFramePage> FramePages()
{
    // Built on the first call only; later calls return a span over the same vector, which lives
    // until the program ends, so the span stays valid.
    static const std::vector<TFramePage> pages = MakeFramePages();
    return pages;
}

TBoardPageSettings FrameSettings(uint8_t BoardId)
{
    const TFramePage* found = nullptr;
    // The loop has no break, so with duplicate ids the last match wins; the table holds 14 rows,
    // one for each board id the header lists, so the scan is short.
    for (const TFramePage& page : FramePages())
        if (page.BoardId == BoardId)
            found = &page;
    // An id with no frame row fails here instead of quietly yielding default settings; the
    // returned copy lets the caller add its own settings without touching the shared table.
    ASSERT_ALWAYS(found);
    return found->Settings;
}
