#pragma once
// The pages of the Cyclone V SoC boards: a successful Generate while the HPS
// box is ticked is followed by a reminder that the design needs the HPS IP.
#include "generator/core/Ui_BoardPage.h"
#include "platform/base/Dialogs.h"

inline constexpr const char* kHpsNotice =
    "===== HPS System warning =====\r\n"
    "To prevent any errors while compiling your Quartus project, \r\n"
    "please add the Altera HPS IP to your design.\r\n";

template <class T>
class THpsBoardPageOf : public TBoardPageOf<T> {
public:
    using TBoardPageOf<T>::TBoardPageOf;

protected:
    void AfterGenerateNotice() override
    {
        const auto* hps = dynamic_cast<const TCheckBox*>(this->FindComponent("CheckBoxHPS"));
        if (hps && hps->Checked())
            MessageDlg(kHpsNotice, mtInformation, mbOK);
    }
};
