#pragma once
// A board page's record and the record bytes its controls keep, reached from
// outside the page, for the tests that go over every page.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "generator/core/Ui_BoardPage.h"
#include "tests/support/TestFiles.h"

class PageRecord : public TBoardPage {
public:
    // The page's own defaults in its record (the controls do not change).
    static void SetDefaults(TBoardPage* page) { (page->*&PageRecord::SetDefaultsOfConfig)(); }
    // The page's record written as it stands (the controls are not copied
    // into it first), through the file Scratch.
    static std::string Bytes(TBoardPage* page, const std::string& scratch)
    {
        EXPECT_TRUE((page->*&PageRecord::SaveConfig)(scratch));
        return ReadFile(scratch);
    }
    static const std::vector<TFlagBinding>& Flags(TBoardPage* page) { return page->*&PageRecord::m_Flags; }
    static const std::vector<TFieldCombo>& Fields(TBoardPage* page) { return page->*&PageRecord::m_Fields; }
    // Whether a slot is offered the cards of a voltage row's row.
    static bool FollowsAVoltageRow(TBoardPage* page, std::size_t slot)
    {
        const std::vector<TFieldCombo>& fields = Fields(page);
        return std::any_of(fields.begin(), fields.end(),
                           [&](const TFieldCombo& f) { return f.VoltageSlot == static_cast<int>(slot); });
    }
};
