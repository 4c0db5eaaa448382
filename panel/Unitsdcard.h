#pragma once
// Page 4, the SD card page: a "Read" button asks the board for the card in
// its socket and shows the decoded CID and CSD registers and the file-system
// type. A failed exchange is a lost link; a missing card only a warning.
#include <string>

#include "panel/PageContract.h"
#include "platform/qt/StdCtrls.h"

class TBitmapManager;
class TButtonManager;

enum : int { SDCARD_BUTTON_READ = 0 };

class TFormSDCARD : public TFormPage {
public:
    TLabel* LabelCID = nullptr;
    TLabel* LabelSDCARD_CID = nullptr;
    TLabel* LabelCSD = nullptr;
    TLabel* LabelSDCARD_CSD = nullptr;
    TLabel* LabelFAT = nullptr;
    TLabel* LabelSDCARD_FAT = nullptr;
    // Hidden: it lends its place and enabled state to the drawn button.
    TButton* ButtonSDCARD = nullptr;

    explicit TFormSDCARD(TComponent* Owner);
    ~TFormSDCARD() override;

    void Activate(TBoard* board) override;
    void Deactivate() override;
    void EnableControls(bool enable) override;
    void ClearTexts();
    // One read and its display; false only when the exchange failed.
    bool ReadCard(std::string& message);

    void InitUi();
    void FormPaint(TObject* Sender);
    void FormMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void FormMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ButtonSDCARDClick(TObject* Sender);

    TButtonManager* Buttons() const { return m_pButtons; }
    TBoard* Board() const { return m_pBoard; }

private:
    TBitmapManager* m_pBitmaps = nullptr;
    TButtonManager* m_pButtons = nullptr;
    TBoard* m_pBoard = nullptr;
};
