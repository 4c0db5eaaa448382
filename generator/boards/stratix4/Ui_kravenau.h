#pragma once
// The Kravenau board page (board 101): a layout without behaviour. The main
// form opens it like any other page, but no control reacts, the page keeps
// no record (it neither reads nor writes "default.cfg") and the board has no
// board definition, so no project can be generated for it.
#include "platform/base/FileDialog.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"

class TFormKravenau : public TForm {
public:
    TImage* ImageAltera = nullptr;
    TImage* ImageNorvale = nullptr;
    TPanel* Panel1 = nullptr;
    TLabel* LabelBoardName = nullptr;
    TImage* ImageBoard = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TEdit* EditProjectName = nullptr;
    TComboBox* ComboBoxBoard = nullptr;
    TGroupBox* GroupBoxGPIO = nullptr;
    TGroupBox* GroupBoxHSMC = nullptr;
    TGroupBox* GroupBoxPLL = nullptr;
    TButton* ButtonSave = nullptr;
    TButton* ButtonLoad = nullptr;
    TButton* ButtonGen = nullptr;
    TButton* ButtonExit = nullptr;
    TButton* ButtonMainBoardSelect = nullptr;
    TButton* ButtonDefaultSetting = nullptr;
    TOpenDialog* OpenDialog = nullptr;
    TSaveDialog* SaveDialog = nullptr;

    explicit TFormKravenau(TComponent* Owner);
    ~TFormKravenau() override;

private:
    TOpenDialog m_OpenDialog;
    TSaveDialog m_SaveDialog;
};

extern TFormKravenau* FormKravenau;
