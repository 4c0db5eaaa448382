#pragma once
// The board pages of the Stratix V and Arria 10 boards with programmable
// oscillators (Hesperak, Obrisca, Ilvenor, Yselmar): a page base with their
// oscillator combos.
//
// Each oscillator combo (TOscillatorRow) is a field combo bound to its int32
// record row. It is enabled only while one of the interfaces it serves is
// ticked (OscillatorInUse); otherwise it shows its unused row, which is what
// the record then stores. The row the record showed, or the user chose since
// (where the row remembers the user's choices), is kept meanwhile and comes
// back when the combo is enabled again. Its frame over the board picture is
// visible while the combo's row is not row 0.
//
// The page describes its group boxes (made before the rows, which are placed
// in them) and its texts (headings and labels, in the smaller font of the
// oscillator groups).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "generator/boards/stratix5/S5Groups.h"
#include "generator/core/Ui_BoardPage.h"
#include "platform/base/Dialogs.h"

// A group box of the page: name, caption and place on the form.
struct TGroupPlace {
    const char* Name;
    const char* Caption;
    TPlace Place;
};

template <class T>
class TOscillatorPageOf : public TBoardPageOf<T> {
    using Base = TBoardPageOf<T>;

public:
    TOscillatorPageOf(TComponent* Owner, typename Base::BoardDefinition Define,
                      std::span<const TOscillatorRow> Oscillators)
        : Base(Owner, Define), m_Oscillators(Oscillators), m_Remembered(Oscillators.size(), 0)
    {
    }

    // The combo of oscillator Index (in the order of the page's rows).
    TComboBox* OscillatorCombo(std::size_t Index) const { return this->m_Fields[Index].Combo; }

    // The record onto the controls: the oscillators' rows are remembered
    // first, so that a disabled combo brings back the record's row.
    void ConfigToForm(T* pConfig) override
    {
        const auto* bytes = reinterpret_cast<const uint8_t*>(pConfig);
        for (std::size_t i = 0; i < m_Oscillators.size(); ++i) {
            int32_t row;
            std::memcpy(&row, bytes + m_Oscillators[i].Field.Offset, sizeof row);
            m_Remembered[i] = row;
        }
        Base::ConfigToForm(pConfig);
    }

protected:
    void BuildOscillatorPage(const TPageLayout& Layout, std::span<const TComponentRow> Components,
                             std::span<const TSlotRow> Slots, std::span<const TGroupPlace> Groups,
                             std::span<const TTextRow> Texts)
    {
        for (const TGroupPlace& group : Groups) {
            TGroupBox* box = nullptr;
            this->BuildComponents({TComponentDesc(box, group.Name, group.Place.Left, group.Place.Top,
                                                  group.Place.Width, group.Place.Height)
                                       .Caption(group.Caption)});
        }
        std::vector<TFieldRow> fields;
        for (const TOscillatorRow& row : m_Oscillators)
            fields.push_back(row.Field);
        this->BuildPage(Layout, Components, Slots, fields);

        for (const TTextRow& text : Texts) {
            TLabel* label = nullptr;
            this->BuildComponents({TComponentDesc(label, text.Name, text.Left, text.Top)
                                       .Parent(text.Parent).Caption(text.Caption)
                                       .Font(TFont{"MS Sans Serif", -13, text.Bold ? unsigned(fsBold) : 0u})});
        }
        for (const TOscillatorRow& row : m_Oscillators) {
            TShape* frame = nullptr;
            if (row.Frame.Width > 0) {
                const TPlace& f = row.Frame;
                this->BuildComponents({TComponentDesc(frame, (std::string("Shape") + row.Field.Key).c_str(), f.Left,
                                                      f.Top, f.Width, f.Height).Parent("Panel1")});
                frame->SetBrush(TBrush{clWhite, bsClear});
                frame->SetPen(TPen{clYellow, 3, psSolid});
            }
            m_Frames.push_back(frame);
        }
    }

    // Whether the interfaces oscillator Index serves are in use: one of the
    // component boxes of its InUseWith is ticked.
    virtual bool OscillatorInUse(std::size_t Index)
    {
        for (std::size_t flag : m_Oscillators[Index].InUseWith)
            if (Ticked(flag))
                return true;
        return false;
    }

    // The check box of the component whose flag byte is at Offset.
    bool Ticked(std::size_t Offset) const
    {
        for (const TFlagBinding& flag : this->m_Flags)
            if (flag.Offset == Offset)
                return flag.Box->Checked();
        return false;
    }

    // The question before generating with an interface whose oscillator is
    // off: a warning box with Yes and No; true only for Yes.
    static bool AskToContinue(const std::string& Question)
    {
        return MessageDlg(Question, mtWarning, mbYes | mbNo) == mrYes;
    }

    int OscillatorRow(std::size_t Index) const { return OscillatorCombo(Index)->ItemIndex(); }

    // The user's choice is kept for when the combo is disabled and enabled
    // again, where the row remembers it. The refresh that follows keeps the
    // row picked.
    void FieldChanged(TComboBox* Combo) override
    {
        for (std::size_t i = 0; i < m_Oscillators.size(); ++i)
            if (OscillatorCombo(i) == Combo && m_Oscillators[i].RemembersUsersRow)
                m_Remembered[i] = Combo->ItemIndex();
        m_RowPicked = true;
    }

    // Every refresh ends here: the combos follow their interfaces (they show
    // their remembered or unused rows; not after a pick), then their frames
    // follow the rows they show.
    void UpdatePageShapes() override
    {
        const bool picked = std::exchange(m_RowPicked, false);
        for (std::size_t i = 0; i < m_Oscillators.size(); ++i) {
            TComboBox* combo = OscillatorCombo(i);
            if (!picked) {
                const bool inUse = OscillatorInUse(i);
                combo->SetItemIndex(inUse ? m_Remembered[i] : m_Oscillators[i].UnusedRow);
                combo->SetEnabled(inUse);
            }
            if (m_Frames[i])
                m_Frames[i]->SetVisible(combo->ItemIndex() != 0);
        }
    }

private:
    std::span<const TOscillatorRow> m_Oscillators;
    std::vector<int> m_Remembered;
    std::vector<TShape*> m_Frames;
    bool m_RowPicked = false;
};
