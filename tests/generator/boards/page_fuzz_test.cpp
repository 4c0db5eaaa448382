// Damaged settings files never end the program: for every registered page,
// records mutated from the page's own defaults (a fixed seed, so every run
// sees the same records) go through Load Setting as the user picks a file,
// and Generate is pressed on each record the page takes. A page may refuse a
// record ("Failed to load setting") or refuse to generate it with a message
// box; it must not reach an assertion or crash (the sanitizers watch the
// rest). A record damaged in its Size field alone is refused exactly by the
// pages whose Generate would read that field as loaded. A page registered
// later is covered without touching this file.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <random>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "generator/core/Ui_BoardPage.h"
#include "generator/core/UnitMain.h"
#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Format.h"
#include "platform/base/Paths.h"
#include "platform/base/System.h"
#include "tests/support/MainFormFixture.h"
#include "tests/support/PageRecord.h"
#include "tests/support/RegisteredPages.h"
#include "tests/support/TestFiles.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {
// Distinct records per page (the pages take about half of them), and the seed
// they all come from. Each accepted record costs a Generate: the whole sweep
// takes about four minutes of one core under the sanitizers, spread over the
// parts the page tests run in.
constexpr int kRecordsPerPage = 2000;
constexpr uint32_t kSeed = 20261215;

// Whether Record differs from Defaults in its Size field alone.
bool OnlyTheSizeFieldDiffers(const std::string& Record, const std::string& Defaults)
{
    return Record.size() == Defaults.size() && Record.compare(0, 4, Defaults, 0, 4) == 0 &&
           Record.compare(4, 4, Defaults, 4, 4) != 0 && Record.compare(8, std::string::npos, Defaults, 8) == 0;
}

// A page's default record, as Default Setting shows it.
std::string DefaultRecord(TBoardPage* page, const std::string& scratch)
{
    page->ButtonDefaultSettingClick(nullptr);
    return PageRecord::Bytes(page, scratch);
}

// Answers every file dialog with one file and every question Yes.
class FuzzDialogs : public ConfirmingDialogs {
public:
    FileDialogResult RunFileDialog(const FileDialogRequest& request) override
    {
        return {true, file, request.filterIndex};
    }
    std::string file;
};

// The record being tried, told when the sanitizers end the process.
std::string g_trying;

// Mutated copies of one page's default record.
class Mutator {
public:
    Mutator(TBoardPage* page, std::string defaults, uint32_t seed) : m_defaults(std::move(defaults)), m_random(seed)
    {
        for (const TFlagBinding& flag : PageRecord::Flags(page))
            m_flags.push_back(flag.Offset);
        for (const TFieldCombo& field : PageRecord::Fields(page))
            for (std::size_t b = 0; b < field.Row.Bytes; ++b)
                m_flags.push_back(field.Row.Offset + b);
        for (const TCardSlot& slot : page->Slots()) {
            m_slots.push_back({slot.Row.IdOffset, slot.Row.IdBytes,
                               std::vector<uint8_t>(slot.List->Ids, slot.List->Ids + *slot.List->Count)});
            m_anyCard.insert(m_anyCard.end(), slot.List->Ids, slot.List->Ids + *slot.List->Count);
        }
    }

    // Record Number: one mutation of the kind the number picks (every kind
    // in turn), at times with a second one inside the record. Describes
    // itself in What.
    std::string Next(int Number, std::string& What)
    {
        std::string record = m_defaults;
        What.clear();
        const int kind = Number % kKinds;
        if (kind != kLength)
            Mutate(record, kind, What);
        if (Below(4) == 0)
            Mutate(record, kByte + Below(3), What);  // a byte, a card or a flag as well
        if (kind == kLength)
            Mutate(record, kind, What);
        return record;
    }

private:
    enum { kBoardId, kSize, kByte, kCard, kFlag, kLength, kKinds };

    uint32_t Below(uint32_t n) { return m_random() % n; }
    uint8_t AnyByte() { return static_cast<uint8_t>(m_random()); }
    // 0, 0xFF, 1, 2 or any byte.
    uint8_t EdgeByte()
    {
        const uint8_t edges[] = {0, 0xFF, 1, 2};
        const uint32_t pick = Below(5);
        return pick < 4 ? edges[pick] : AnyByte();
    }
    void Put32(std::string& record, std::size_t offset, int32_t value)
    {
        std::memcpy(record.data() + offset, &value, sizeof value);
    }

    void Mutate(std::string& record, int kind, std::string& What)
    {
        const int32_t size = static_cast<int32_t>(m_defaults.size());
        switch (kind) {
        case kBoardId: {
            const uint8_t id = Below(2) ? AnyByte() : static_cast<uint8_t>(uint8_t(record[0]) + 1 + Below(3));
            record[0] = static_cast<char>(id);
            What += Format("BoardId %d; ", id);
            break;
        }
        case kSize: {
            // Sizes of neighbouring records, edges, any value.
            const int32_t sizes[] = {0, size - 1, size + 1, -size, 404, 408, 924, 1336, INT32_MAX,
                                     static_cast<int32_t>(m_random())};
            const int32_t value = sizes[Below(std::size(sizes))];
            Put32(record, 4, value);
            What += Format("Size %d; ", value);
            break;
        }
        case kLength:
            if (Below(2)) {
                record.pop_back();
                What += "one byte short; ";
            } else {
                record.push_back(static_cast<char>(AnyByte()));
                What += "one byte long; ";
            }
            break;
        case kByte: {
            const std::size_t at = Below(static_cast<uint32_t>(record.size()));
            const uint8_t value = EdgeByte();
            record[at] = static_cast<char>(value);
            What += Format("byte %zu := %d; ", at, value);
            break;
        }
        case kCard: {
            if (m_slots.empty())
                return Mutate(record, kByte, What);
            const Slot& slot = m_slots[Below(static_cast<uint32_t>(m_slots.size()))];
            // A card of the slot's list, of another slot's, any card id, an edge.
            int32_t card = 0;
            switch (Below(4)) {
            case 0: card = slot.cards[Below(static_cast<uint32_t>(slot.cards.size()))]; break;
            case 1: card = m_anyCard[Below(static_cast<uint32_t>(m_anyCard.size()))]; break;
            case 2: card = static_cast<int32_t>(Below(70)); break;
            default: card = slot.bytes == 4 && Below(2) ? -1 : EdgeByte(); break;
            }
            if (slot.bytes == 4)
                Put32(record, slot.offset, card);
            else
                record[slot.offset] = static_cast<char>(card);
            What += Format("card at %zu := %d; ", slot.offset, card);
            break;
        }
        case kFlag: {
            if (m_flags.empty())
                return Mutate(record, kByte, What);
            const std::size_t at = m_flags[Below(static_cast<uint32_t>(m_flags.size()))];
            const uint8_t value = EdgeByte();
            record[at] = static_cast<char>(value);
            What += Format("flag at %zu := %d; ", at, value);
            break;
        }
        }
    }

    struct Slot {
        std::size_t offset;
        uint8_t bytes;
        std::vector<uint8_t> cards;
    };
    std::string m_defaults;
    std::mt19937 m_random;
    std::vector<std::size_t> m_flags;  // flag bytes and the bytes of field combos
    std::vector<Slot> m_slots;
    std::vector<uint8_t> m_anyCard;
};

class PageFuzz : public GuiTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        SetDialogBackend(&dialogs);
        SetKeyDown(VK_LCONTROL, false);
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback([] { std::fprintf(stderr, "while trying %s\n", g_trying.c_str()); });
#endif
    }
    void TearDown() override
    {
        delete FormMain;
        SetDialogBackend(script.get());
        g_trying.clear();
        GuiTest::TearDown();
    }

    // Runs a press of a button; what went wrong, empty when nothing did.
    template <class Press>
    static std::string Fault(Press press)
    {
        try {
            press();
        } catch (const AssertionFailure& failure) {
            return failure.what();
        } catch (const std::exception& e) {
            return std::string("exception: ") + e.what();
        }
        return std::string();
    }

    bool Shown(const std::string& text) const
    {
        for (const auto& shown : dialogs.Log())
            if (shown.kind == ScriptedDialogs::Shown::Message && shown.text == text)
                return true;
        return false;
    }

    FuzzDialogs dialogs;
};

TEST_P(PageFuzz, DamagedRecordsAreRefusedOrGenerateWithoutAnAssertion)
{
    new TFormMain(nullptr);
    FormMain->DestroyBoardForms();
    DeleteFile(dir + "default.cfg");
    FormMain->OpenBoard(static_cast<uint8_t>(GetParam()));
    auto* page = dynamic_cast<TBoardPage*>(FormMain->OpenPage());
    if (!page)
        GTEST_SKIP() << "a page outside the frame has no record";

    const std::string defaults = DefaultRecord(page, dir + "defaults.cfg");
    Mutator mutator(page, defaults, kSeed + GetParam());
    const std::string cfg = dir + "fuzz.cfg";
    const std::string qpf = dir + "project/FUZZ.qpf";
    ForceDirectories(dir + "project");
    // Records already tried (the header mutations have few values) are not
    // counted again; a page stops after a few faults.
    std::set<std::string> tried;
    int faults = 0, accepted = 0;
    for (int number = 0; int(tried.size()) < kRecordsPerPage && number < 4 * kRecordsPerPage && faults < 5;
         ++number) {
        std::string what;
        const std::string record = mutator.Next(number, what);
        if (!tried.insert(record).second)
            continue;
        g_trying = Format("board %d record %d: %s", GetParam(), number, what.c_str());
        WriteFile(cfg, record);
        dialogs.Clear();
        dialogs.file = cfg;
        std::string fault = Fault([&] { page->ButtonLoadClick(nullptr); });
        const bool refused = fault.empty() && Shown("Failed to load setting");
        // A Size field alone keeps out only the pages whose board would read it.
        if (fault.empty() && OnlyTheSizeFieldDiffers(record, defaults)) {
            EXPECT_EQ(refused, KeepsTheLoadedSizeField(GetParam())) << g_trying;
        }
        if (refused)
            continue;
        if (fault.empty()) {
            ++accepted;
            DeleteFile(qpf);
            dialogs.Clear();
            dialogs.file = qpf;
            fault = Fault([&] { page->ButtonGenClick(nullptr); });
            if (fault.empty() && !FileExists(qpf) && dialogs.Log().empty())
                fault = "Generate wrote nothing and told nothing";
        }
        if (!fault.empty()) {
            ++faults;
            ADD_FAILURE() << g_trying << "\n  " << fault;
        }
    }
    EXPECT_GT(accepted, 0) << "no record reached Generate";
    RecordProperty("records", int(tried.size()));
    RecordProperty("accepted", accepted);
}

INSTANTIATE_TEST_SUITE_P(Registered, PageFuzz, ::testing::ValuesIn(RegisteredPageIds()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Board" + std::to_string(info.param);
                         });
}  // namespace
