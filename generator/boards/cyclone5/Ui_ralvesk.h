#pragma once
// The Ralvesk kit page (board 20): fourteen components, a 40-pin GPIO header
// and an HSMC connector. The header shares FPGA pins with the displays HEX2
// and HEX3: while it carries a card the page offers two displays, shows the
// S1/S2 dip-switch setting that goes with it and, after a successful Generate,
// tells how to prepare the board. Left Ctrl on Generate makes one project per
// HSMC card, then one per GPIO card.
#include "generator/boards/cyclone5/CONFIG_RALVESK.h"
#include "generator/core/Ui_BoardPage.h"

class TFormRalvesk : public TBoardPageOf<RALVESK_CONFIG> {
public:
    // The page's own controls: the frame of two displays, the S1/S2 switch
    // mark with its line and labels, the switch setting picture and the rules.
    TShape* ShapeSeg7_x2 = nullptr;
    TShape* Shape1 = nullptr;
    TShape* Shape2 = nullptr;
    TLabel* LabelS1S2 = nullptr;
    TLabel* Label2 = nullptr;
    TImage* ImageHex = nullptr;
    TPanel* Panel1Rule = nullptr;
    TPanel* Panel2Rule = nullptr;

    explicit TFormRalvesk(TComponent* Owner);
    ~TFormRalvesk() override;

    // No card on the GPIO header: all four displays can be used.
    bool IsAllHexAvailable();

protected:
    // The displays' caption, frame and switch picture follow the GPIO card.
    void UpdatePageShapes() override;
    // After a successful Generate with a GPIO card: how to prepare the board.
    void AfterGenerateNotice() override;

private:
    int m_HexShown = -1;  // displays the switch picture shows (-1: none yet)
};

extern TFormRalvesk* FormRalvesk;
