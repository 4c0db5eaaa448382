// The text-file generator and the HTML emitter.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "generator/core/Htmlgenerator.h"
#include "platform/base/Paths.h"
#include "platform/base/Dialogs.h"
#include "tests/support/TestFiles.h"

// Every entry ends in CRLF, and an empty alignment or colour drops its attribute. Counts 0, -1 and
// 2 passed to LineBreak give two breaks in all. Anchor ends no line, so the next table starts on
// its line. A border of 1 still comes out as border="3", while 0 leaves the attribute out, and an
// aligned caption has two spaces before align. No </table> is added for the tables left open.
TEST(HtmlGenerator, EmittersWriteTheirExactEntries)
{
    THtmlGenerator html;
    html.HtmlBegin();
    html.Heading("Board", 1, "");
    html.Heading("Pins:", 2, "left");
    html.LineBreak(0);
    html.LineBreak(-1);
    html.LineBreak(2);
    html.ListBegin(false);
    // ListItem's result goes to Link, and the text holds the item inside the link as a single
    // line.
    html.Link("CLOCK", html.ListItem("CLOCK"));
    html.ListEnd(false);
    html.ListBegin(true);
    html.ListEnd(true);
    html.Anchor("GPIO", "");
    html.TableBegin(3, "", "left");
    html.TableEnd();
    html.TableBegin(0, "Cap", "");
    html.TableBegin(1, "Cap", "left");
    html.RowBegin();
    html.Cell("Name", "left", "Khaki", true);
    html.Cell("LEDR[0]", "left", "", false);
    html.EscapedCell("A<&>\"B", "left");
    html.NumberCell(-12, "center");
    html.RowEnd();
    html.HtmlEnd();
    EXPECT_EQ(html.Text(),
              "<html>\r\n<body>\r\n"
              "<h1>Board</h1>\r\n"
              "<h2 align=\"left\">Pins:</h2>\r\n"
              "<br />\r\n<br />\r\n"
              "<ul>\r\n"
              "<a href=\"#CLOCK\"><li>CLOCK</li></a>\r\n"
              "</ul>\r\n"
              "<ol>\r\n</ol>\r\n"
              "<h2><a name=\"GPIO\"></a></h2><table border=\"3\">\r\n"  // anchor and table share a line
              "</table>\r\n"
              "<table>\r\n<caption>Cap</caption>\r\n"
              "<table border=\"3\">\r\n<caption  align=\"left\">Cap</caption>\r\n"
              "<tr>\r\n"
              "   <th align=\"left\" bgcolor=\"Khaki\">Name</th>\r\n"
              "   <td align=\"left\">LEDR[0]</td>\r\n"
              "   <td align=\"left\">A&lt;&amp;&gt;&quot;B</td>\r\n"
              "   <td align=\"center\">-12</td>\r\n"
              "</tr>\r\n"
              "</body>\r\n</html>\r\n");
}

// Only <, >, & and " are replaced; brackets, underscores and the single quote pass through, and an
// empty string stays empty.
TEST(HtmlGenerator, EscapeTouchesOnlyMarkupCharacters)
{
    EXPECT_EQ(HtmlEscape("GPIO_0[3]"), "GPIO_0[3]");
    EXPECT_EQ(HtmlEscape("a<b>&\"c'"), "a&lt;b&gt;&amp;&quot;c'");
    EXPECT_EQ(HtmlEscape(""), "");
}

// A 3000-character argument through the %s format comes back whole, so AddLine does not cut
// entries at this length.
TEST(FileGenerator, KeepsLongEntriesWhole)
{
    FileGenerator file;
    std::string longText(3000, 'x');
    file.AddLine("%s\r\n", longText.c_str());
    EXPECT_EQ(file.Text(), longText + "\r\n");
}

// SaveToFile creates the missing folders one, two and three, writes the collected text byte for
// byte, and replaces an existing file. A generator with no entries still writes an empty file.
TEST(FileGenerator, SavesBytesUnchangedAndCreatesTheFolderChain)
{
    TempFolder tmp;
    FileGenerator file;
    file.AddLine("a\r\n");
    file.AddLine("\xE4\xB5 %d", 7);  // 8-bit bytes, no line end translation
    const std::string name = tmp.Path() + "one/two/three/report.htm";
    ASSERT_TRUE(file.SaveToFile(name.c_str()));
    EXPECT_EQ(ReadFile(name), "a\r\n\xE4\xB5 7");

    FileGenerator other;
    other.AddLine("b");
    ASSERT_TRUE(other.SaveToFile(name.c_str()));  // replaces the old file
    EXPECT_EQ(ReadFile(name), "b");

    FileGenerator empty;
    ASSERT_TRUE(empty.SaveToFile((tmp.Path() + "empty.htm").c_str()));
    EXPECT_TRUE(FileExists(tmp.Path() + "empty.htm"));
    EXPECT_EQ(ReadFile(tmp.Path() + "empty.htm"), "");
}

// Three cases all make the save return false: a file where a parent folder goes, a file as the
// folder itself, and a folder at the file's name. The empty dialog log shows that the save reports
// nothing itself.
TEST(FileGenerator, FailsWithoutMessageWhereNothingCanBeWritten)
{
    TempFolder tmp;
    WriteFile(tmp.Path() + "plain", "x");  // a file where a folder is expected
    ScopedDialogScript dialogs;
    FileGenerator file;
    file.AddLine("x");
    EXPECT_FALSE(file.SaveToFile((tmp.Path() + "plain/sub/report.htm").c_str()));
    EXPECT_FALSE(file.SaveToFile((tmp.Path() + "plain/report.htm").c_str()));
    ForceDirectories(tmp.Path() + "dir.htm");  // a folder where the file is expected
    EXPECT_FALSE(file.SaveToFile((tmp.Path() + "dir.htm").c_str()));
    EXPECT_TRUE(dialogs.Log().empty());
}

// A file is replaced whole: another name of the old file keeps the old bytes,
// a write that fails leaves the old file as it was, and no temporary file
// stays behind.
TEST(FileGenerator, ReplacesTheFileWholeAndLeavesNoTemporaryFile)
{
    TempFolder tmp;
    const std::string name = tmp.Path() + "report.htm";
    WriteFile(name, "old");
    // A hard link to the old file. It still reads old after the save, so the save puts a new file
    // in place under the name rather than rewriting the old bytes.
    ASSERT_EQ(::link(name.c_str(), (tmp.Path() + "kept").c_str()), 0);
    FileGenerator file;
    file.AddLine("new");
    ASSERT_TRUE(file.SaveToFile(name.c_str()));
    EXPECT_EQ(ReadFile(name), "new");
    EXPECT_EQ(ReadFile(tmp.Path() + "kept"), "old");
    {
        FileSizeLimit limit(2);
        FileGenerator longer;
        longer.AddLine("longer");
        EXPECT_FALSE(longer.SaveToFile(name.c_str()));
    }
    EXPECT_EQ(ReadFile(name), "new");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(tmp.Path()))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"kept", "report.htm"}));
}
