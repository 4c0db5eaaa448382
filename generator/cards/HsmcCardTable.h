#pragma once
// Building an HSMC card (160 positions) from its table. Besides the card's own
// parameters, the tables name the two fixed standards of HSMC card signals:
// "2.5V" (most single-ended lines) and "LVDS" (fixed differential legs).
#include <initializer_list>

#include "generator/cards/CardBuilder.h"

inline void BuildHsmcCardFromTable(TConnector* pCard, std::initializer_list<CardTable> Tables,
                                   CardParameters Parameters = CardParameters())
{
    Parameters.Standard("2.5V", IO_STD_2V5).Standard("LVDS", IO_STD_LVDS);
    BuildCardFromTable(pCard, CONNECTOR_HSMC, Tables, Parameters);
}
