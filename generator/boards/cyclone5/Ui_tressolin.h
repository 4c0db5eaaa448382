#pragma once
// The Tressolin board page (board 24), the page the delivered build opens.
#include "generator/core/BoardRecords.h"
#include "generator/core/Ui_BoardPage.h"

class TFormTressolin : public TBoardPageOf<TRESSOLIN_CONFIG> {
public:
    TImage* ImageAltera = nullptr;
    TImage* ImageNorvale = nullptr;
    TPanel* Panel1 = nullptr;
    TLabel* LabelBoardName = nullptr;
    TImage* ImageBoard = nullptr;
    TShape* ShapeVGA = nullptr;
    TShape* ShapePS2 = nullptr;
    TShape* ShapeOSC = nullptr;
    TShape* ShapeSdCard = nullptr;
    TShape* ShapeGpio0 = nullptr;
    TShape* ShapeGpio1 = nullptr;
    TShape* ShapeSeg7 = nullptr;
    TShape* ShapeSDRAM = nullptr;
    TShape* ShapeLED = nullptr;
    TShape* ShapeSwitch = nullptr;
    TShape* ShapeButton = nullptr;
    TButton* ButtonSave = nullptr;
    TButton* ButtonLoad = nullptr;
    TButton* ButtonGen = nullptr;
    TButton* ButtonExit = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TLabel* Label3 = nullptr;
    TCheckBox* CheckBoxOSC = nullptr;
    TCheckBox* CheckBoxSeg7 = nullptr;
    TCheckBox* CheckBoxLED = nullptr;
    TCheckBox* CheckBoxSwitch = nullptr;
    TCheckBox* CheckBoxButton = nullptr;
    TCheckBox* CheckBoxPS2 = nullptr;
    TCheckBox* CheckBoxVGA = nullptr;
    TCheckBox* CheckBoxSDRAM = nullptr;
    TCheckBox* CheckBoxSdCard = nullptr;
    TLabel* Label1 = nullptr;
    TComboBox* ComboBoxGpio0 = nullptr;
    TImage* ImageGpio0 = nullptr;
    TLabel* Label4 = nullptr;
    TEdit* EditPrefixGpio0 = nullptr;
    TLabel* Label2 = nullptr;
    TComboBox* ComboBoxGpio1 = nullptr;
    TImage* ImageGpio1 = nullptr;
    TLabel* Label5 = nullptr;
    TEdit* EditPrefixGpio1 = nullptr;

    // The two headers, GPIO_0 then GPIO_1.
    TComboBox* m_ComboBoxGpio[2] = {};
    TEdit* m_EditPrefixGpio[2] = {};

    explicit TFormTressolin(TComponent* Owner);
    ~TFormTressolin() override;

    void ComboBoxGpioChange(TObject* Sender);

private:
    TCardList m_GpioCards{};
};

extern TFormTressolin* FormTressolin;
