#pragma once
// The board selector: a list of the boards the build offers and a picture of
// the selected one, with OK and Cancel. It only answers which board was
// chosen; the main form opens it.
#include <cstdint>

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"

// One row of the selector: board id, display name, picture resource name.
struct BoardRow {
    uint8_t BoardId;
    const char* DisplayName;
    const char* BitmapName;
};
// The row of a board id, or nullptr when the id has none.
const BoardRow* FindBoardRow(uint8_t BoardId);

class TFormBoardSelector : public TForm {
public:
    TListBox* ListBoxMainBoard = nullptr;
    TButton* ButtonOK = nullptr;
    TButton* ButtonCancel = nullptr;
    TPanel* PanelImage = nullptr;
    TImage* ImageBoard = nullptr;

    // Opens on the row of BoardId (the first row when it has none), and draws
    // only that row's picture.
    explicit TFormBoardSelector(TComponent* Owner, uint8_t BoardId = 0);
    ~TFormBoardSelector() override;

    void FillBoardList();
    void ShowBoardImage();
    void SelectBoardId(uint8_t BoardId);
    uint8_t GetSelectedBoardId();

    void ListBoxMainBoardClick(TObject* Sender);
    void ListBoxMainBoardDblClick(TObject* Sender);
    void ButtonOKClick(TObject* Sender);
    void ButtonCancelClick(TObject* Sender);

private:
    char m_BitmapName[32][64] = {};
    uint8_t m_ListBoardId[32] = {};
    int m_nListCount = 0;
};
