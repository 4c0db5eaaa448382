#pragma once
// The pinout of the DVI card (HSMC positions 1-160), which the Kobrenn
// loopback card carries too. The pair at 33 and 34 is at "i2cIoStd", every
// other pin at "2.5V".
#include "generator/cards/CardBuilder.h"

CardTable DviCardTable();
