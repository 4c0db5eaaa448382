// The page base's policies that the Tressolin page does not use: saving in
// the destructor or never, the load failure box, Default Setting, generating
// from the page's own record, warnings without a success box.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "generator/boards/cyclone5/CONFIG_TRESSOLIN.h"
#include "generator/core/Ui_BoardPage.h"
#include "platform/base/Assert.h"
#include "generator/core/DaughterBoard.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Format.h"
#include "platform/base/Paths.h"
#include "platform/base/System.h"
#include "tests/support/PageControls.h"
#include "tests/support/TestFiles.h"

namespace {
// A plain page over the Tressolin record: project name, two components, one
// header with the 40-pin cards.
using R = TRESSOLIN_CONFIG;
// Component rows for the plain page: each pairs a checkbox key and caption with the byte offset of
// its flag in the record and the box's position. LED gives no Default and starts ticked, while
// VGA's Default of 0 leaves it unticked, as the first test checks.
const TComponentRow kPlainComponents[] = {
    {.Key = "LED", .Caption = "LED x 10", .Flag = offsetof(R, bLED), .BoxLeft = 16, .BoxTop = 104},
    {.Key = "VGA", .Caption = "VGA", .Flag = offsetof(R, bVGA), .Default = 0, .BoxLeft = 184, .BoxTop = 104},
};
// The one slot row binds the first GPIO header. The two offsets place the card id and the prefix
// text in the record. CONNECTOR_GPIO40 limits the combo to 40-pin cards, which is seven entries in
// the first test. The remaining fields position the title, combo, picture and prefix edit.
const TSlotRow kPlainSlots[] = {
    {.Key = "Gpio0", .Label = "GPIO-0", .IdOffset = offsetof(R, nGpioDaughterId[0]),
     .PrefixOffset = offsetof(R, szGpioPrefixName[0]), .MasterId = MASTER_GPIO_0, .ListType = CONNECTOR_GPIO40,
     .HeaderName = "GPIO_0", .TitleName = "Label1", .Title = "GPIO-0 Header", .TitleLeft = 16, .TitleTop = 312,
     .ComboLeft = 16, .ComboTop = 336, .ComboWidth = 240, .ImageLeft = 262, .ImageTop = 336,
     .PrefixLabelName = "Label4", .PrefixLabelLeft = 16, .PrefixLabelTop = 368, .PrefixEdit = {120, 368, 136, 28}},
};

// A test page over the Tressolin record. Its board definition is wrapped so each build is counted,
// and its warnings come from a static string, so a test controls both before pressing Generate.
class TFormPlain : public TBoardPageOf<TRESSOLIN_CONFIG> {
public:
    // The text GenerateWarnings returns. It is shared by every TFormPlain and keeps its value
    // between tests, so each test that generates sets it first.
    static inline std::string warnings;
    // Tests reset this to 0 before a click, so afterwards it tells how many times that one
    // Generate built the board.
    static inline int built = 0;  // boards the definition has filled

    // Define defaults to the plain Tressolin board; the shared-pin tests pass BuildSharingBoard
    // instead. The settings are stored after BuildPage lays out the rows and before Construct, so
    // Construct runs with the test's settings in place.
    TFormPlain(TComponent* Owner, const TBoardPageSettings& Settings, BoardDefinition Define = BuildTressolinBoard)
        : TBoardPageOf(Owner, [Define = std::move(Define)](TMainBoard* pBoard, const R& Record) {
              ++built;
              Define(pBoard, Record);
          })
    {
        BuildPage({.Caption = "Plain", .BoardTitle = "Plain Board", .Picture = &TressolinPicture()},
                  kPlainComponents, kPlainSlots);
        m_Settings = Settings;
        Construct();
    }

protected:
    // Warnings come from the static string rather than from the record, so a test can produce them
    // without touching the board.
    std::string GenerateWarnings() override { return warnings; }
};

// The Tressolin board with one more component whose pin is LEDR[0]'s.
void BuildSharingBoard(TMainBoard* pBoard, const R& Config)
{
    // The full Tressolin board comes first, so the extra connector is added beside all of its
    // pins.
    BuildTressolinBoard(pBoard, Config);
    auto* extra = new TConnector("Extra", "", CONNECTOR_NONE);
    // AA2 is also LEDR[0]'s location, so with LED ticked the board holds two signals on one pin.
    extra->AddPin(new TPin("EXTRA_LED", "AA2", PIN_DIR_OUTPUT, IO_STD_3V3_LVTTL));
    pBoard->AddConnector(extra);
}
// The exact text the page shows for that pin. The shared-pin tests compare against it whole.
const char* const kSharedLed =
    "PIN_AA2 is assigned to LEDR[0] and EXTRA_LED. Quartus will not fit this project until each pin has one "
    "signal: untick one of the components or choose another card.";

class PageBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The executable name is pointed into the temporary folder, so default.cfg and
        // CodeGenerated are created there. TearDown restores both global switches.
        EnsureApplication();
        dir = tmp.Path();
        SetExeNameForTesting(dir + "Pinwright");
        SetAssertionThrows(true);
        // Both PLAIN values make generated paths read CodeGenerated/PLAIN/<project>/ and make the
        // project edit start as PLAIN.
        settings.BoardFolder = "PLAIN";
        settings.DefaultProjectName = "PLAIN";
    }
    void TearDown() override
    {
        SetAssertionThrows(false);
        SetExeNameForTesting("");
    }
    TempFolder tmp;  // the program folder
    std::string dir;
    TBoardPageSettings settings;
    // Scripts the dialogs: AnswerFile or CancelFile decides the next file dialog, and Log and
    // MessageTexts record what was shown. Clear empties the record between clicks.
    ScopedDialogScript script;
};
}  // namespace

TEST_F(PageBase, DefaultsOfTheBindings)
{
    // LightGrey false should leave the page in the plain button-face colour.
    settings.LightGrey = false;
    auto* page = new TFormPlain(nullptr, settings);
    EXPECT_EQ(page->Color(), clBtnFace);
    EXPECT_EQ(page->EditProjectName->Text(), "PLAIN");
    EXPECT_TRUE(ControlOf<TCheckBox>(page, "CheckBoxLED")->Checked());
    EXPECT_FALSE(ControlOf<TCheckBox>(page, "CheckBoxVGA")->Checked());
    // A 40-pin list: no 80-pin card.
    EXPECT_EQ(ControlOf<TComboBox>(page, "ComboBoxGpio0")->Items()->Count(), 7);
    // The record already mirrors the controls after construction: LED ticked gives bLED 1, and
    // Size holds 404, the same byte count a saved default.cfg has.
    EXPECT_EQ(page->Config.Config.bLED, 1);
    EXPECT_EQ(page->Config.Config.Size, 404);
    delete page;
}

TEST_F(PageBase, SavesInTheDestructorOrNever)
{
    // The first page saves when it is deleted, with no Close, so the destructor alone must write
    // default.cfg.
    settings.Save = TSavePolicy::InDestructor;
    auto* page = new TFormPlain(nullptr, settings);
    page->EditProjectName->SetText("FIRST");
    delete page;
    ASSERT_EQ(ReadFile(dir + "default.cfg").size(), 404u);

    // The second page neither reads default.cfg nor saves it. Its SECOND is lost, which the third
    // page shows by reading back FIRST.
    settings.Save = TSavePolicy::Never;
    settings.ReadsDefaultFile = false;
    page = new TFormPlain(nullptr, settings);
    EXPECT_EQ(page->EditProjectName->Text(), "PLAIN");  // the file is not read
    page->EditProjectName->SetText("SECOND");
    page->Close();
    delete page;
    settings.ReadsDefaultFile = true;
    page = new TFormPlain(nullptr, settings);
    EXPECT_EQ(page->EditProjectName->Text(), "FIRST");
    delete page;
}

TEST_F(PageBase, LoadFailureBoxAndDefaultSetting)
{
    // Cancelling the file dialog counts as a failed load. With this setting it shows the failure
    // box and leaves the edited controls as they were.
    settings.LoadFailureBox = true;
    auto* page = new TFormPlain(nullptr, settings);
    page->EditProjectName->SetText("CHANGED");
    ControlOf<TCheckBox>(page, "CheckBoxVGA")->SetChecked(true);
    script.CancelFile();
    page->ButtonLoadClick(nullptr);
    EXPECT_EQ(script.MessageTexts(), std::vector<std::string>{"Failed to load setting"});
    EXPECT_EQ(page->EditProjectName->Text(), "CHANGED");
    // Default Setting returns the controls to the bindings' defaults without writing default.cfg.
    page->ButtonDefaultSettingClick(nullptr);
    EXPECT_EQ(page->EditProjectName->Text(), "PLAIN");
    EXPECT_FALSE(ControlOf<TCheckBox>(page, "CheckBoxVGA")->Checked());
    EXPECT_FALSE(FileExists(dir + "default.cfg"));
    delete page;
}

TEST_F(PageBase, GeneratesFromItsOwnRecordAndShowsOnlyTheWarnings)
{
    // Generating works on page->Config itself, not on a copy. Size is zeroed first to prove the
    // run writes the record: afterwards it holds 404 again and the project name is OWN.
    settings.GenerateFromCopy = false;
    settings.SuccessBox = false;
    // The header is set to SizeOnly for this run, and Size must still come back as 404.
    settings.Header = TRecordHeader::SizeOnly;
    auto* page = new TFormPlain(nullptr, settings);
    page->EditProjectName->SetText("OWN");
    page->Config.Config.Size = 0;
    // Empty warnings and no success box should leave the whole run silent.
    TFormPlain::warnings = "";
    script.AnswerFile(dir + "CodeGenerated/PLAIN/OWN/OWN.qpf");
    page->ButtonGen->Click();
    EXPECT_TRUE(script.MessageTexts().empty());
    EXPECT_TRUE(FileExists(dir + "CodeGenerated/PLAIN/OWN/OWN.v"));
    EXPECT_STREQ(page->Config.Config.szProjectName, "OWN");
    EXPECT_EQ(page->Config.Config.Size, 404);

    // Non-empty warnings are still shown, alone, even with the success box off.
    TFormPlain::warnings = "Check the clock settings.";
    script.AnswerFile(dir + "CodeGenerated/PLAIN/OWN/OWN.qpf");
    page->ButtonGen->Click();
    EXPECT_EQ(script.MessageTexts(), std::vector<std::string>{"Check the clock settings."});
    delete page;
}

// Generate builds the board once for the pin-name check and the project; the
// page's own record takes the controls only when a project is written.
TEST_F(PageBase, GenerateBuildsTheBoardOnce)
{
    // One click should build the board once, both when the file dialog is cancelled and when a
    // project is written.
    settings.GenerateFromCopy = false;
    settings.SuccessBox = false;
    auto* page = new TFormPlain(nullptr, settings);
    TFormPlain::warnings = "";
    page->EditProjectName->SetText("ONCE");
    TFormPlain::built = 0;
    script.CancelFile();
    page->ButtonGen->Click();
    EXPECT_EQ(TFormPlain::built, 1);
    // The cancelled run wrote nothing, so the record kept its PLAIN name. On the later run, the
    // written project puts ONCE there.
    EXPECT_STREQ(page->Config.Config.szProjectName, "PLAIN");  // nothing written, nothing kept

    TFormPlain::built = 0;
    script.AnswerFile(dir + "CodeGenerated/PLAIN/ONCE/ONCE.qpf");
    page->ButtonGen->Click();
    EXPECT_EQ(TFormPlain::built, 1);
    EXPECT_TRUE(script.MessageTexts().empty());
    EXPECT_TRUE(FileExists(dir + "CodeGenerated/PLAIN/ONCE/ONCE.v"));
    EXPECT_STREQ(page->Config.Config.szProjectName, "ONCE");
    delete page;
}

// The Default Setting button (below Load Setting) and the warnings box only
// where the settings ask for them.
TEST_F(PageBase, DefaultSettingButtonAndWarningsBoxOnlyWhenAsked)
{
    auto* page = new TFormPlain(nullptr, settings);
    // By default the button is never made. It is neither a field of the page nor a named
    // component.
    EXPECT_EQ(page->ButtonDefaultSetting, nullptr);
    EXPECT_EQ(page->FindComponent("ButtonDefaultSetting"), nullptr);
    delete page;

    settings.DefaultSettingButton = true;
    settings.WarningsBox = false;
    settings.SuccessBox = false;
    page = new TFormPlain(nullptr, settings);
    ASSERT_NE(page->ButtonDefaultSetting, nullptr);
    EXPECT_EQ(page->ButtonDefaultSetting->Caption(), "Default Setting");
    // The button sits at Load Setting's left, 48 pixels below it.
    EXPECT_EQ(page->ButtonDefaultSetting->Left(), page->ButtonLoad->Left());
    EXPECT_EQ(page->ButtonDefaultSetting->Top(), page->ButtonLoad->Top() + 48);
    page->EditProjectName->SetText("CHANGED");
    page->ButtonDefaultSetting->Click();
    EXPECT_EQ(page->EditProjectName->Text(), "PLAIN");
    // WarningsBox is false, so even this text shows nothing, and the project is still written.
    TFormPlain::warnings = "Check the clock settings.";
    script.AnswerFile(dir + "CodeGenerated/PLAIN/PLAIN/PLAIN.qpf");
    page->ButtonGen->Click();
    EXPECT_TRUE(script.MessageTexts().empty());
    EXPECT_TRUE(FileExists(dir + "CodeGenerated/PLAIN/PLAIN/PLAIN.v"));
    delete page;
}

TEST_F(PageBase, ACardWithoutAPinMapIsRefusedBeforeAnythingIsWritten)
{
    // A slot offering the connector's cards, card 5 among them.
    static const TSlotRow kobrenn[] = {{.Key = "KobrennA", .Label = "KOBRENN-A",
                                        .IdOffset = offsetof(R, nGpioDaughterId[0]),
                                        .PrefixOffset = offsetof(R, szGpioPrefixName[0]),
                                        .MasterId = MASTER_KOBRENN_A, .ListType = CONNECTOR_KOBRENN,
                                        .Check = TPrefixCheck::None, .TitleName = "Label1", .Title = "KOBRENN-A",
                                        .TitleLeft = 16, .TitleTop = 312, .ComboLeft = 16, .ComboTop = 336,
                                        .ComboWidth = 240, .ImageLeft = 262, .ImageTop = 336,
                                        .PrefixLabelName = "Label4", .PrefixLabelLeft = 16, .PrefixLabelTop = 368,
                                        .PrefixEdit = {120, 368, 136, 28}}};
    // A page with no components and only the KOBRENN-A slot. Check None leaves the prefix
    // unchecked, so only the card can stop Generate.
    struct TFormKobrenn : TBoardPageOf<TRESSOLIN_CONFIG> {
        explicit TFormKobrenn(const TBoardPageSettings& Settings) : TBoardPageOf(nullptr, BuildTressolinBoard)
        {
            BuildPage({.Caption = "K", .BoardTitle = "K", .Picture = &TressolinPicture()}, {}, kobrenn);
            m_Settings = Settings;
            Construct();
        }
    };
    auto* page = new TFormKobrenn(settings);
    auto* combo = ControlOf<TComboBox>(page, "ComboBoxKobrennA");
    // Row 0 cannot match, because the assertion below needs a later row. If the name appears more
    // than once, the last match wins.
    int row = -1;
    for (int i = 0; i < combo->Items()->Count(); ++i)
        if (combo->Items()->Strings(i) == BoardName(DAUGHTER_KOBRENN_DEFAULT))
            row = i;
    ASSERT_GT(row, 0);
    combo->SetItemIndex(row);
    // No file answer is scripted for this click. The refusal box is the only message expected, and
    // no CodeGenerated folder may exist afterwards.
    page->ButtonGen->Click();
    EXPECT_EQ(script.MessageTexts(),
              std::vector<std::string>{Format("The card \"%s\" on KOBRENN-A has no pin map, so no project can be "
                                              "generated with it.",
                                              BoardName(DAUGHTER_KOBRENN_DEFAULT).c_str())});
    EXPECT_FALSE(DirectoryExists(dir + "CodeGenerated"));
    delete page;
}

TEST_F(PageBase, AFieldComboKeepsItsRowInTheRecordAndRefusesRowsItHasNot)
{
    // A 32-bit row kept in the two prefix bytes behind the header's prefix.
    static const TFieldRow fields[] = {{.Key = "Mode", .Offset = offsetof(R, szGpioPrefixName[1]), .Bytes = 4,
                                        .Items = {"A", "B", "C"}, .Default = 2, .Combo = {16, 400, 100, 0}}};
    // A page with the plain rows plus one field combo, stored as a 4-byte row index at the record
    // offset given in the row.
    struct TFormFields : TBoardPageOf<TRESSOLIN_CONFIG> {
        explicit TFormFields(const TBoardPageSettings& Settings) : TBoardPageOf(nullptr, BuildTressolinBoard)
        {
            BuildPage({.Caption = "F", .BoardTitle = "F", .Picture = &TressolinPicture()}, kPlainComponents,
                      kPlainSlots, fields);
            m_Settings = Settings;
            Construct();
        }
    };
    auto* page = new TFormFields(settings);
    auto* combo = ControlOf<TComboBox>(page, "ComboBoxMode");
    // A new page starts at the field's Default of 2, the third item.
    EXPECT_EQ(combo->ItemIndex(), 2);
    combo->SetItemIndex(1);
    script.AnswerFile(dir + "f.cfg");
    page->ButtonSave->Click();
    std::string bytes = ReadFile(dir + "f.cfg");
    // Save writes the whole record. The stored row is read with memcpy because the offset inside a
    // char array need not suit int32_t alignment.
    ASSERT_EQ(bytes.size(), sizeof(TRESSOLIN_CONFIG));
    int32_t stored;
    std::memcpy(&stored, bytes.data() + offsetof(R, szGpioPrefixName[1]), sizeof stored);
    EXPECT_EQ(stored, 1);

    // Default Setting brings the combo back to 2. Loading f.cfg then restores the saved 1.
    page->ButtonDefaultSettingClick(nullptr);
    EXPECT_EQ(combo->ItemIndex(), 2);
    script.AnswerFile(dir + "f.cfg");
    page->ButtonLoad->Click();
    EXPECT_EQ(combo->ItemIndex(), 1);

    // 3 is one past the three items and -1 is below them. Each must fail with the load box and
    // leave the combo at 1; the message is labelled with the bad value.
    for (int32_t bad : {3, -1}) {
        std::memcpy(bytes.data() + offsetof(R, szGpioPrefixName[1]), &bad, sizeof bad);
        WriteFile(dir + "bad.cfg", bytes);
        script.Clear();
        script.AnswerFile(dir + "bad.cfg");
        page->ButtonLoad->Click();
        EXPECT_EQ(script.MessageTexts(), std::vector<std::string>{"Failed to load setting"}) << bad;
        EXPECT_EQ(combo->ItemIndex(), 1) << bad;
    }
    delete page;
}

// A pin the board gives two signals is told after the page's warnings, also
// on a page without the success box; unticking one component ends it.
TEST_F(PageBase, SharedPinsAreToldAfterThePagesWarnings)
{
    // Even without the success box, the shared-pin warning follows the page's own warnings, and
    // the last box is a warning box.
    settings.SuccessBox = false;
    auto* page = new TFormPlain(nullptr, settings, BuildSharingBoard);
    TFormPlain::warnings = "Check the clock settings.";
    script.AnswerFile(dir + "CodeGenerated/PLAIN/PLAIN/PLAIN.qpf");
    page->ButtonGen->Click();
    EXPECT_EQ(script.MessageTexts(), (std::vector<std::string>{"Check the clock settings.", kSharedLed}));
    EXPECT_EQ(script.Log().back().type, mtWarning);

    // Unticking LED drops LEDR[0] from the board, so AA2 has one signal and only the page's
    // warnings remain.
    ControlOf<TCheckBox>(page, "CheckBoxLED")->SetChecked(false);
    script.Clear();
    script.AnswerFile(dir + "CodeGenerated/PLAIN/PLAIN/PLAIN.qpf");
    page->ButtonGen->Click();
    EXPECT_EQ(script.MessageTexts(), std::vector<std::string>{"Check the clock settings."});

    // A project that is not written tells nothing about its pins.
    ControlOf<TCheckBox>(page, "CheckBoxLED")->SetChecked(true);
    TFormPlain::warnings = "";
    DeleteFile(dir + "CodeGenerated/PLAIN/PLAIN/PLAIN.qsf");
    // A folder at the .qsf path makes writing that file fail. The run then ends in the generation
    // failure box, and none of its messages may mention shared pins.
    ASSERT_TRUE(ForceDirectories(dir + "CodeGenerated/PLAIN/PLAIN/PLAIN.qsf"));  // a folder where the file goes
    script.Clear();
    script.AnswerFile(dir + "CodeGenerated/PLAIN/PLAIN/PLAIN.qpf");
    page->ButtonGen->Click();
    ASSERT_FALSE(script.MessageTexts().empty());
    EXPECT_EQ(script.MessageTexts().back(), "Failed to generate Quartus project: PLAIN.qpf.");
    for (const std::string& text : script.MessageTexts())
        EXPECT_EQ(text.find("is assigned to"), std::string::npos) << text;
    delete page;
}

// When the proposed project folder cannot be made, Generate names the folder
// that could not be made and why, then the file and the project that were
// not written; no success box.
TEST_F(PageBase, NamesTheProjectFolderThatCannotBeMade)
{
    // Each case blocks a different folder on the way to the project and names the errno its
    // creation should report.
    struct Case {
        const char* what;
        bool asRootToo;                // root may write into any folder
        std::string blocked;           // the folder Pinwright cannot make
        int reason;
    };
    const std::string project = dir + "CodeGenerated/PLAIN/PLAIN";
    // ENOTDIR comes from a file named CodeGenerated. EACCES comes from a read-only CodeGenerated
    // that cannot take PLAIN. EEXIST comes from a dangling link sitting at the project path.
    const Case cases[] = {
        {"a file where CodeGenerated goes", true, dir + "CodeGenerated", ENOTDIR},
        {"a read-only CodeGenerated", false, dir + "CodeGenerated/PLAIN", EACCES},
        // Nothing looked at beforehand tells this one: only making it fails.
        {"a link to nowhere where the project folder goes", true, project, EEXIST},
    };
    auto* page = new TFormPlain(nullptr, settings);
    for (const Case& c : cases) {
        // Root can write into a 0555 folder, so the EACCES case cannot fail there and is skipped.
        if (!c.asRootToo && ::geteuid() == 0)
            continue;
        SCOPED_TRACE(c.what);
        if (c.reason == ENOTDIR) {
            WriteFile(dir + "CodeGenerated", "x");
        } else if (c.reason == EEXIST) {
            ASSERT_TRUE(ForceDirectories(dir + "CodeGenerated/PLAIN"));
            ASSERT_EQ(::symlink((dir + "nowhere").c_str(), project.c_str()), 0);
        } else {
            ASSERT_TRUE(ForceDirectories(dir + "CodeGenerated"));
            ASSERT_EQ(::chmod((dir + "CodeGenerated").c_str(), 0555), 0);
        }
        script.Clear();
        script.AnswerFile(dir + "CodeGenerated/PLAIN/PLAIN/PLAIN.qpf");
        page->ButtonGen->Click();
        std::vector<std::string> shown;
        // File dialogs are left out, so only the three message boxes are compared, in order.
        for (const ScriptedDialogs::Shown& box : script.Log())
            if (box.kind != ScriptedDialogs::Shown::FileDialog)
                shown.push_back(box.text);
        EXPECT_EQ(shown, (std::vector<std::string>{
                             Format("Cannot create folder \"%s\". %s", c.blocked.c_str(), std::strerror(c.reason)),
                             "Failed to create file PLAIN.qpf",
                             "Failed to generate Quartus project: PLAIN.qpf.",
                         }));
        // The second logged entry must come through the exception display, and the run must end on
        // an error box.
        ASSERT_EQ(script.Log()[1].kind, ScriptedDialogs::Shown::ExceptionDisplay);
        EXPECT_EQ(script.Log().back().type, mtError);
        // What Generate made is gone again (the link's folder is the test's).
        EXPECT_FALSE(DirectoryExists(c.reason == EEXIST ? project : dir + "CodeGenerated/PLAIN"));
        ::chmod((dir + "CodeGenerated").c_str(), 0755);
        ::unlink(project.c_str());
        ::rmdir((dir + "CodeGenerated/PLAIN").c_str());
        ::unlink((dir + "CodeGenerated").c_str());
        ::rmdir((dir + "CodeGenerated").c_str());
    }
    // Each cleanup call above only succeeds for the entry its own case made; the others fail
    // harmlessly. The next case therefore starts with no CodeGenerated.
    delete page;
}

// A batch tells its shared pins once, after its last project.
TEST_F(PageBase, ABatchTellsItsSharedPinsOnceAtItsEnd)
{
    // With a BatchName, Generate run with Left Ctrl held writes projects named from this pattern.
    // In the checked output, %s became GPIO_Default.
    settings.BatchName = "PLAIN_GPIO_%s";
    auto* page = new TFormPlain(nullptr, settings, BuildSharingBoard);
    TFormPlain::warnings = "";
    script.AnswerFile(dir + "CodeGenerated/PLAIN/PLAIN/PLAIN.qpf");
    // The key is released straight after the click, so no later test sees Ctrl held down.
    SetKeyDown(VK_LCONTROL, true);
    page->ButtonGen->Click();
    SetKeyDown(VK_LCONTROL, false);
    EXPECT_TRUE(FileExists(dir + "CodeGenerated/PLAIN/PLAIN/PLAIN_GPIO_GPIO_Default/PLAIN_GPIO_GPIO_Default.v"));
    // The shared pin is reported once for the batch, and only that message is shown, since the
    // warnings are empty.
    EXPECT_EQ(script.MessageTexts(), std::vector<std::string>{kSharedLed});
    delete page;
}
