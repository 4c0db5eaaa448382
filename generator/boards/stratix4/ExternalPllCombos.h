#pragma once
// The three combo boxes of an external PLL's outputs on the Fennoral X1 and
// Uskoval pages: field rows of the record's three setting bytes, in a group
// box of their own, each with a label before it and "MHZ" after it. They can
// be changed only while the page's "Programmable PLL" box is ticked.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "generator/boards/BoardRows.h"
#include "generator/core/OscillatorControllers.h"
#include "platform/qt/StdCtrls.h"

struct TPllComboPlace {
    const char* Key;        // ComboBox<Key>
    const char* LabelName;
    const char* Label;      // "HSMA_REFCLK:"
};

// The field rows of the three settings at Offset, Offset + 1 and Offset + 2 of
// the record (4, "100", in the defaults): one row per 28 pixels of the
// group, the label at the left and the combo at ComboLeft.
inline std::vector<TFieldRow> ExtPllFieldRows(std::size_t Offset, const std::array<TPllComboPlace, 3>& Places,
                                              const char* Group, int ComboLeft, int ComboWidth)
{
    const auto names = ExtPllRowNames();
    std::vector<TFieldRow> rows;
    for (std::size_t i = 0; i < Places.size(); ++i) {
        const int top = 22 + 28 * static_cast<int>(i);
        rows.push_back({.Key = Places[i].Key, .Offset = Offset + i, .Items = {names.begin(), names.end()},
                        .Default = 4, .Combo = {ComboLeft, top, ComboWidth, 0}, .Parent = Group,
                        .LabelName = Places[i].LabelName, .Label = Places[i].Label, .LabelLeft = 8,
                        .LabelTop = top + 4});
    }
    return rows;
}

// With the box ticked the combos can be changed and show the rows of the
// page's record; without it each shows row 0 ("Unchange") and is disabled.
inline void ShowExtPllRows(const std::array<TComboBox*, 3>& Combos, bool Ticked, const int8_t (&Rows)[3])
{
    for (std::size_t i = 0; i < Combos.size(); ++i) {
        Combos[i]->SetEnabled(Ticked);
        Combos[i]->SetItemIndex(Ticked ? Rows[i] : 0);
    }
}
