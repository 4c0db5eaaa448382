#pragma once
// A board page of the Fennoral and Uskoval boards in the main window (the
// family's BoardPageFixture), with the check boxes clicked as the user does
// and the record the page saves read back.
#include <string>

#include "tests/support/BoardPageFixture.h"

template <class Page, class Record>
class RecordPageFixture : public BoardPageFixture<Page> {
protected:
    // Clicks CheckBox<Key> when it is not in the state asked for.
    void Tick(const char* Key, bool Ticked)
    {
        TCheckBox* box = ControlOf<TCheckBox>(this->page, std::string("CheckBox") + Key);
        if (box->Checked() != Ticked) {
            box->SetChecked(Ticked);
            box->Click();
        }
    }

    // Save Setting into a file of the test, read back.
    Record Saved() { return BoardPageTest::Saved<Record>(this->page); }
};
