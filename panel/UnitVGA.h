#pragma once
// Page 5, the VGA page: a drop-down list of nine test patterns for the
// board's VGA output. Choosing one draws its preview and, while the link is
// open, has the board show it. Entering the page asks the board whether its
// design has a VGA output and, if so, sends the selected pattern at once.
#include <cstdint>

#include "panel/PageContract.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"

class TBitmapManager;

enum : int { VGA_PATTERN_COUNT = 9 };

class TFormVGA : public TFormPage {
public:
    TLabel* LabelCaption = nullptr;
    TLabel* LabelPattern = nullptr;
    TComboBox* ComboBoxVGA = nullptr;
    TImage* ImageVGA = nullptr;

    explicit TFormVGA(TComponent* Owner);
    ~TFormVGA() override;

    void Activate(TBoard* board) override;
    void Deactivate() override;
    // The list stays usable at all times: nothing to do.
    void EnableControls(bool enable) override;
    // Whether the design has a VGA output (without the board's lock).
    bool QueryVga();
    // Has the board show the pattern (under the board's lock).
    bool SendPattern(int index);
    // Sends with the info line's messages; a failure is a lost link.
    void ApplyPattern(int index);
    void DrawPattern(int index);
    void DrawCurrentPattern();

    void InitUi();
    void FormPaint(TObject* Sender);
    void ComboBoxVGAChange(TObject* Sender);

    TBoard* Board() const { return m_pBoard; }

private:
    TBitmapManager* m_pBitmaps = nullptr;
    TBoard* m_pBoard = nullptr;
};
