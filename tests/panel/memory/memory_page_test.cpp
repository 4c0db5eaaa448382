// The memory page's fields, random word access and page state.
#include <QAccessible>
#include <chrono>
#include <cstring>
#include <random>
#include <thread>

#include "panel/Buttonmanager.h"
#include "platform/base/Format.h"
#include "platform/base/System.h"
#include "tests/panel/memory/MemoryFixture.h"

namespace {
// One case for the random write: the address and wDATA texts, and the exact error box text
// expected, or nullptr when both fields must pass.
struct FieldCase {
    const char* address;
    const char* data;
    const char* message;  // nullptr: accepted
};

// Format template for the out-of-range address box; %s takes the address text exactly as typed, as
// the sequential write check below fills it.
const char* const kAddressTooLarge =
    "The input value(%s) for the field 'Address' is expected to less or equal to 1FFFFFFh.";
}  // namespace

// The random operations check their fields before any exchange: the box,
// "Fail" in red on the info line, nothing sent.
TEST_F(MemoryPageTest, RandomFieldsAreCheckedBeforeAnyExchange)
{
    // The cases cover the address bounds (1FFFFFF passes, 2000000 gets the range message), text
    // that is not plain hex (empty, leading space, 0x prefix, minus sign), lower-case digits, and
    // the wDATA field, where ffff passes and a non-hex digit or empty text fails.
    const FieldCase cases[] = {
        {"1FFFFFF", "0", nullptr},
        {"2000000", "0", "The input value(2000000) for the field 'Address' is expected to less or equal to 1FFFFFFh."},
        {"", "0", "Value '' is invalid for 'Address'"},
        {" 12", "0", "Value ' 12' is invalid for 'Address'"},
        {"0x12", "0", "Value '0x12' is invalid for 'Address'"},
        {"-1", "0", "Value '-1' is invalid for 'Address'"},
        {"ff", "7f", nullptr},
        {"0", "ABCG", "Value 'ABCG' is invalid for 'wDATA'"},
        {"0", "", "Value '' is invalid for 'wDATA'"},
        {"0", "ffff", nullptr},
    };
    // Each case starts with no recorded boxes and its own write count, so a rejected case can be
    // shown to add no CMD_MEMORY_WRITE at all.
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " / " + c.data);
        m_dialogs.Clear();
        uint64_t writes = Count(CMD_MEMORY_WRITE);
        m_page->EditMemRdmAddr->SetText(c.address);
        m_page->EditMemRdmWrite->SetText(c.data);
        // RandomWrite returns false for any field error, and the info line still shows the
        // operation's Fail text.
        bool ok = m_page->RandomWrite(MEM_SDRAM, m_page->EditMemRdmAddr, m_page->EditMemRdmWrite);
        EXPECT_EQ(c.message == nullptr, ok);
        if (c.message) {
            ASSERT_EQ(1u, Boxes().size());
            EXPECT_EQ(mtError, Boxes()[0].first);
            EXPECT_EQ(c.message, Boxes()[0].second);
            EXPECT_EQ("SDRAM Random Write Fail", m_info);
            EXPECT_EQ(COLOR_FAILURE, m_infoColor);
            // No write command was counted: the field check returns before any exchange.
            EXPECT_EQ(writes, Count(CMD_MEMORY_WRITE));
        } else {
            EXPECT_TRUE(Boxes().empty());
            EXPECT_EQ("SDRAM Random Write Success", m_info);
            EXPECT_EQ(COLOR_SUCCESS, m_infoColor);
        }
    }
    // ff is the same word as FF.
    EXPECT_EQ(0x7F, m_sim->Sdram()[2 * 0xFF]);
}

// Bounds of the hexadecimal fields: 64-bit values, nothing beyond.
TEST_F(MemoryPageTest, HexFieldBounds)
{
    // One ParseHexField call: the text, the inclusive upper and lower bounds passed to it, and the
    // expected box, or nullptr when the text is accepted.
    struct Case {
        const char* text;
        uint64_t maximum, minimum;
        const char* message;
    };
    // Leading zeros do not count against the value. Sixteen digits still parse, and the value is
    // compared with the bounds. Seventeen digits or a trailing space give the invalid-value
    // message instead of a range message.
    const Case cases[] = {
        {"100000000", 0x1FFFFFF, 0, "The input value(100000000) for the field 'F' is expected to less or equal to 1FFFFFFh."},
        {"10000", 0xFFFF, 0, "The input value(10000) for the field 'F' is expected to less or equal to FFFFh."},
        {"10", 0x10, 1, nullptr},
        {"11", 0x10, 1, "The input value(11) for the field 'F' is expected to less or equal to 10h."},
        {"0", 0x10, 1, "The intput value(0) for the field 'F' is expected to larger or equal to 1h."},
        {"00000000000000000000001", 0x10, 1, nullptr},
        {"FFFFFFFFFFFFFFFF", 0x10, 0, "The intput value(FFFFFFFFFFFFFFFF) for the field 'F' is expected to larger or equal to 0h."},
        {"7FFFFFFFFFFFFFFF", 0x10, 0, "The input value(7FFFFFFFFFFFFFFF) for the field 'F' is expected to less or equal to 10h."},
        {"10000000000000000", 0x10, 0, "Value '10000000000000000' is invalid for 'F'"},
        {"1 ", 0x10, 0, "Value '1 ' is invalid for 'F'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m_dialogs.Clear();
        // The preset 0xDEAD shows that a rejected text leaves the output value as it was.
        uint32_t value = 0xDEAD;
        EXPECT_EQ(c.message == nullptr, m_page->ParseHexField(c.text, "F", value, c.maximum, c.minimum));
        if (c.message) {
            ASSERT_EQ(1u, Boxes().size());
            EXPECT_EQ(c.message, Boxes()[0].second);
            EXPECT_EQ(0xDEADu, value);
        } else {
            EXPECT_TRUE(Boxes().empty());
        }
    }
}

// For a sequential transfer, the Length field's upper bound comes from the address: 2000000h minus
// 1FFFFF0h leaves 10h words, so 11h is one word too many.
TEST_F(MemoryPageTest, SequentialLengthStopsAtTheEndOfMemory)
{
    // At word 1FFFFF0 at most 10h words are left; at least one is needed.
    SetReadFields("1FFFFF0", "11");
    // SaveFile fails on the field check, and the info line shows the generic invalid-input text
    // rather than a transfer failure.
    EXPECT_FALSE(SaveFile(Path("x.bin")));
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ("The input value(11) for the field 'Length' is expected to less or equal to 10h.", Boxes()[0].second);
    EXPECT_EQ("Invalid Input Data.", m_info);
    EXPECT_EQ(COLOR_FAILURE, m_infoColor);

    m_dialogs.Clear();
    // Without the File Length box ticked, a length of 0 is checked against the lower bound of 1.
    SetWriteFields("1FFFFF0", "0", false);
    EXPECT_FALSE(WriteFile(Path("x.bin")));
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ("The intput value(0) for the field 'Length' is expected to larger or equal to 1h.", Boxes()[0].second);
    EXPECT_EQ("Invalud Input Data.", m_info);

    m_dialogs.Clear();
    // With File Length ticked, the address is still checked against the end of memory.
    SetWriteFields("2000000", "1", true);
    EXPECT_FALSE(WriteFile(Path("x.bin")));
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(Format(kAddressTooLarge, "2000000"), Boxes()[0].second);
    // No file dialog opened for a bad field.
    for (const auto& shown : m_dialogs.Log())
        EXPECT_NE(ScriptedDialogs::Shown::FileDialog, shown.kind);
    // A rejected field leaves the button enabled for the next try.
    EXPECT_TRUE(m_page->Buttons()->Find(MEM_BUTTON_FILE_TO_MEMORY)->IsEnabled());
}

TEST_F(MemoryPageTest, RandomWordsReadBackEqual)
{
    // wDATA ABCD goes low byte first to byte address 2 x address.
    m_page->EditMemRdmAddr->SetText("123");
    // Word address 123h is byte address 246h (2 × 123h). ABCD is stored low byte first, so CD goes
    // to 246h and AB to 247h.
    m_page->EditMemRdmWrite->SetText("ABCD");
    ASSERT_TRUE(m_page->RandomWrite(MEM_SDRAM, m_page->EditMemRdmAddr, m_page->EditMemRdmWrite));
    EXPECT_EQ(0xCD, m_sim->Sdram()[0x246]);
    EXPECT_EQ(0xAB, m_sim->Sdram()[0x247]);

    // The fixed seed 7 makes the 40 random addresses the same on every run. The list also includes
    // word 0 and the last word, 1FFFFFF.
    std::mt19937 random(7);
    std::vector<uint32_t> addresses = {0, 0x1FFFFFF};
    for (int i = 0; i < 40; ++i)
        addresses.push_back(random() % 0x2000000);
    for (uint32_t address : addresses) {
        SCOPED_TRACE(address);
        // The word is formatted as four upper-case digits because the rDATA text is compared with
        // it exactly.
        std::string word = Format("%04X", static_cast<unsigned>(random() & 0xFFFF));
        m_page->EditMemRdmAddr->SetText(Format("%X", address));
        m_page->EditMemRdmWrite->SetText(word);
        ASSERT_TRUE(m_page->RandomWrite(MEM_SDRAM, m_page->EditMemRdmAddr, m_page->EditMemRdmWrite));
        // The read field is cleared first, so a value left from the last loop cannot make the
        // comparison pass.
        m_page->EditMemRdmRead->SetText("");
        ASSERT_TRUE(m_page->RandomRead(MEM_SDRAM, m_page->EditMemRdmAddr, m_page->EditMemRdmRead));
        EXPECT_EQ(word, m_page->EditMemRdmRead->Text());
        EXPECT_EQ("SDRAM Random Read Success", m_info);
    }
    EXPECT_TRUE(Boxes().empty());
    // After the random operations, the screen cursor is back to the default.
    EXPECT_EQ(crDefault, ScreenCursor());
}

TEST_F(MemoryPageTest, RandomAccessOnAClosedLinkFailsWithoutExchange)
{
    // BEEF is preset to show that a failed read leaves the rDATA field as it was.
    m_page->EditMemRdmRead->SetText("BEEF");
    m_board.Close();
    // The exchange count is taken after the link is closed. Both operations must fail without
    // adding any exchange.
    uint64_t exchanges = m_sim->Exchanges();
    EXPECT_FALSE(m_page->RandomRead(MEM_SDRAM, m_page->EditMemRdmAddr, m_page->EditMemRdmRead));
    EXPECT_EQ("SDRAM Random Read Fail", m_info);
    EXPECT_EQ(COLOR_FAILURE, m_infoColor);
    EXPECT_EQ("BEEF", m_page->EditMemRdmRead->Text());
    EXPECT_FALSE(m_page->RandomWrite(MEM_SDRAM, m_page->EditMemRdmAddr, m_page->EditMemRdmWrite));
    EXPECT_EQ("SDRAM Random Write Fail", m_info);
    EXPECT_EQ(exchanges, m_sim->Exchanges());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(0, m_linkLost);  // random access never reports a lost link
}

TEST_F(MemoryPageTest, ButtonsFollowTheLinkAndEraseStaysDisabled)
{
    // Looks up a button by its id in the page's button manager and reports whether it is enabled.
    auto enabled = [this](int id) { return m_page->Buttons()->Find(id)->IsEnabled(); };
    for (int id : {MEM_BUTTON_READ, MEM_BUTTON_WRITE, MEM_BUTTON_FILE_TO_MEMORY, MEM_BUTTON_MEMORY_TO_FILE})
        EXPECT_TRUE(enabled(id)) << id;
    EXPECT_FALSE(enabled(MEM_BUTTON_ERASE));
    // The erase caption is checked both through the button manager and on the page's own button.
    EXPECT_EQ("Chip Erase (70 sec)", m_page->Buttons()->Find(MEM_BUTTON_ERASE)->Caption());
    EXPECT_EQ("Chip Erase (70 sec)", m_page->ButtonMemRdmErase->Caption());

    // Deactivate disables every button, erase included, counting ids from 0 up to
    // MEM_BUTTON_COUNT.
    m_page->Deactivate();
    m_page->Deactivate();  // twice in a row is harmless
    for (int id = 0; id < MEM_BUTTON_COUNT; ++id)
        EXPECT_FALSE(enabled(id)) << id;
    m_board.Close();
    // Activating on a closed board leaves every button disabled. Only the edits and the type
    // selection stay as they were.
    m_page->Activate(&m_board);
    for (int id = 0; id < MEM_BUTTON_COUNT; ++id)
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(m_page->EditMemRdmAddr->Enabled());  // edits stay usable
    EXPECT_EQ("SDRAM (2000000h WORDS, 64 MB)", m_page->ComboBoxMemType->Text());
    EXPECT_EQ(0, m_page->MemoryTypeIndex());
}

TEST_F(MemoryPageTest, EntireMemoryAndFileLengthBoxes)
{
    m_page->EditMemReadAddr->SetText("12");
    // Clicking the label ticks the box, replaces the typed 12 with the whole range (address
    // 0000000, length 2000000), and disables both edits.
    m_page->LabelEntireMemoryClick(m_page->LabelEntireMemory);
    EXPECT_TRUE(m_page->CheckBoxMemReadEntireMem->Checked());
    EXPECT_EQ("0000000", m_page->EditMemReadAddr->Text());
    EXPECT_EQ("2000000", m_page->EditMemReadLen->Text());
    EXPECT_FALSE(m_page->EditMemReadAddr->Enabled());
    EXPECT_FALSE(m_page->EditMemReadLen->Enabled());
    // Unticking enables the edits again but keeps the whole-range text.
    m_page->CheckBoxMemReadEntireMem->SetChecked(false);
    EXPECT_TRUE(m_page->EditMemReadAddr->Enabled());
    EXPECT_EQ("0000000", m_page->EditMemReadAddr->Text());

    // Ticking File Length changes nothing; unticking resets both fields.
    m_page->EditMemWriteAddr->SetText("12");
    m_page->EditMemWriteLen->SetText("34");
    // The label click toggles the File Length box. Ticking it keeps the typed texts and leaves
    // Length enabled.
    m_page->LabelFileLengthClick(m_page->LabelFileLength);
    EXPECT_TRUE(m_page->CheckBoxMemWriteFileLen->Checked());
    EXPECT_EQ("12", m_page->EditMemWriteAddr->Text());
    EXPECT_EQ("34", m_page->EditMemWriteLen->Text());
    EXPECT_TRUE(m_page->EditMemWriteLen->Enabled());
    // The second click unticks the box, and both write fields go back to the whole range.
    m_page->LabelFileLengthClick(m_page->LabelFileLength);
    EXPECT_EQ("0000000", m_page->EditMemWriteAddr->Text());
    EXPECT_EQ("2000000", m_page->EditMemWriteLen->Text());
}

TEST_F(MemoryPageTest, TypeSelectionAsksForTheFrame)
{
    int updates = 0;
    // The handler must receive the page itself as sender. It counts each request to rebuild the
    // test area.
    m_page->OnUpdateTestArea = [&](TObject* sender) {
        EXPECT_EQ(m_page.get(), sender);
        ++updates;
    };
    // A sentinel text: if a type handler rewrote the info line, this check would catch it.
    m_info = "kept";
    m_page->ComboBoxMemTypeSelect(m_page->ComboBoxMemType);
    m_page->ComboBoxMemTypeChange(m_page->ComboBoxMemType);
    // Select and Change each ask once, even though the type did not change.
    EXPECT_EQ(2, updates);
    EXPECT_EQ("kept", m_info);  // the same type: the info line stays
}

// Word 10h holds 1111h, word 20h 2222h; the reply to the read of word 10h
// comes after the read gave up. The read of word 20h right after it must not
// show 1111h with success (the late reply taken for its own).
TEST_F(MemoryPageTest, ALateReplyIsNotShownAsTheNextWord)
{
    using Clock = std::chrono::steady_clock;
    // Word n lives at bytes 2n and 2n+1, so word 10h is bytes 20h–21h and word 20h is bytes
    // 40h–41h.
    uint8_t* sdram = m_sim->Sdram();
    sdram[0x20] = 0x11, sdram[0x21] = 0x11, sdram[0x40] = 0x22, sdram[0x41] = 0x22;
    const uint32_t lateMs = 1000;  // real time; the time-out passes at once
    // Only the first CMD_MEMORY_READ is delayed, by lateMs of real time.
    m_sim->InjectFault(SIM_FAULT_LATE, 1, CMD_MEMORY_READ, lateMs);
    // Each clock reading advances the fake clock by 50 ms, so the read's time-out passes after a
    // few readings.
    m_step = 50;
    auto read = [this](const char* address) {
        m_page->EditMemRdmAddr->SetText(address);
        return m_page->RandomRead(MEM_SDRAM, m_page->EditMemRdmAddr, m_page->EditMemRdmRead);
    };
    // The delayed read fails, and the field shows 0000 rather than the old text.
    EXPECT_FALSE(read("10"));
    auto failed = Clock::now();
    EXPECT_EQ("SDRAM Random Read Fail", m_info);
    EXPECT_EQ("0000", m_page->EditMemRdmRead->Text());

    // At once, on a clock that runs in real time, so that the read would
    // still be waiting when the late reply comes.
    SetTickSource([this, base = m_now, failed] {
        // The clock now tracks real milliseconds since the first failure. The second read keeps
        // waiting, so the late 1111h reply arrives while it still expects an answer.
        return m_now = base + static_cast<uint32_t>(
                                  std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - failed).count());
    });
    // The read must fail rather than accept the late reply to word 10h as the value of word 20h.
    EXPECT_FALSE(read("20"));
    EXPECT_EQ("SDRAM Random Read Fail", m_info);
    EXPECT_EQ(COLOR_FAILURE, m_infoColor);
    EXPECT_EQ("0000", m_page->EditMemRdmRead->Text());

    // Once the link has been quiet long enough, word 20h reads right.
    std::this_thread::sleep_until(failed + std::chrono::milliseconds(lateMs + 50));
    // The stepping clock is back, after the late reply has surely arrived.
    SetTickSource([this] { return m_now += m_step; });
    // A full LATE_REPLY_LIMIT_MS passes before each of the next two reads, so each sees the link
    // quiet for that long.
    m_now += LATE_REPLY_LIMIT_MS;
    EXPECT_FALSE(read("20"));  // drops the late reply: quiet from now on
    m_now += LATE_REPLY_LIMIT_MS;
    EXPECT_TRUE(read("20"));
    EXPECT_EQ("2222", m_page->EditMemRdmRead->Text());
    EXPECT_EQ("SDRAM Random Read Success", m_info);
    // Neither the late reply nor the failed reads counted as a lost link.
    EXPECT_EQ(0, m_linkLost);
}

// Each field is read out under its section and its label, not as one of
// three nameless "Address" fields.
TEST_F(MemoryPageTest, FieldsAreNamedAfterTheirLabels)
{
    // Returns an empty name when Qt has no accessible interface for the widget, so that check
    // fails instead of dereferencing null.
    auto name = [](const TControl* edit) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit->Widget());
        return accessible ? accessible->text(QAccessible::Name).toStdString() : std::string();
    };
    EXPECT_EQ(name(m_page->EditMemRdmAddr), "Random Access Address");
    EXPECT_EQ(name(m_page->EditMemRdmWrite), "Random Access wDATA");
    EXPECT_EQ(name(m_page->EditMemRdmRead), "Random Access rDATA");
    EXPECT_EQ(name(m_page->EditMemWriteAddr), "Sequential Write Address");
    EXPECT_EQ(name(m_page->EditMemWriteLen), "Sequential Write Length");
    EXPECT_EQ(name(m_page->EditMemReadAddr), "Sequential Read Address");
    EXPECT_EQ(name(m_page->EditMemReadLen), "Sequential Read Length");
}
