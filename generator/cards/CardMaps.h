#pragma once
// The pin maps of the daughter cards and memory modules. Each fills an empty
// card connector with exactly one entry per position of the card's connector
// (see CardBuilder.h), the card's parameters after the connector. Called by
// TDaughterBoard, which clears the connector first and sets name, description
// and type afterwards.
#include <cstdint>
#include <string>

#include "generator/core/Connector.h"

// 40-pin GPIO default card (cards 1, 54, 55, 56): 36 pins, positions 11, 12,
// 29, 30 empty. gpioNaming set: GPIO[0]..GPIO[35], all inout; clear:
// GPIO_CLKIN[0..1] inputs, GPIO_D[0..31] inout, GPIO_CLKOUT[0..1] outputs.
void BuildGpioDefaultCard(TConnector* pConnector, uint8_t gpioNaming, uint8_t ioStd);
// The same header named after baseName ("GPIO_0" gives GPIO_0[0]..GPIO_0[35]).
// A base name over 124 characters would give names over the 128 a pin name
// holds: it is refused (false) and nothing is appended.
bool BuildNamedGpioDefaultCard(TConnector* pConnector, const std::string& baseName, uint8_t ioStd);
void BuildLurvettaGpioDefaultCard(TConnector* pConnector);

// HSMC cards.
// Generic HSMC card: one plan of positions, named after the main board's
// conventions (port only matters on board 9); withXcvr only matters on board 8,
// where positions 1-32 are empty without it; upperCase upper-cases every name.
void BuildHsmcDefaultCard(TConnector* pConnector, uint8_t MainBoardId, int port, uint8_t xcvrIoStd, uint8_t ioStd,
                          uint8_t withXcvr, uint8_t upperCase);
// lvdsNaming clear: the p line of each lane at lvdsIoStd (62 pins); set: both
// lines of each lane at ioStd, as the default card on board 8 with
// transceivers (100 pins).
void BuildHsmcLvdsDefaultCard(TConnector* pConnector, uint8_t lvdsNaming, uint8_t xcvrIoStd, uint8_t lvdsIoStd,
                              uint8_t ioStd);
void BuildDviCard(TConnector* pConnector, uint8_t i2cIoStd);
void BuildNetCard(TConnector* pConnector, uint8_t i2cIoStd);
void BuildWolvariCard(TConnector* pConnector, uint8_t i2cIoStd);
void BuildBirrockHsmcCard(TConnector* pConnector, uint8_t i2cIoStd);
void BuildUlsprinCard(TConnector* pConnector, uint8_t i2cIoStd);
// HSMC-to-PIO adaptor: 72 inout lines at ioStd (four inputs on main board 5).
void BuildPrellumHsmcCard(TConnector* pConnector, uint8_t ioStd, uint8_t MainBoardId);
// The adaptor with a camera on header J2 (positions 100-160), J3 (1-99) or
// both (at least one flag set): the camera pins renamed and redirected, the
// header's other lines switched off (direction 0).
void BuildPrellumFerriskCard(TConnector* pConnector, uint8_t cameraJ2, uint8_t cameraJ3, uint8_t ioStd,
                             uint8_t MainBoardId);
// 81 pins; position 96 is the input HSM_D_IN[37] on main boards 8 and 9.
void BuildHsmcDebugCard(TConnector* pConnector, int MainBoardId);
// 83 pins, 99 with the transceiver loop at positions 1-30.
void BuildHsmcLoopbackCard(TConnector* pConnector, uint8_t withXcvr, uint8_t xcvrIoStd);
void BuildSfpCard(TConnector* pConnector, uint8_t xcvrIoStd);
void BuildSdiCard(TConnector* pConnector, uint8_t xcvrIoStd);
void BuildSataCard(TConnector* pConnector, uint8_t xcvrIoStd, uint8_t i2cIoStd);
void BuildGendroweCard(TConnector* pConnector, uint8_t xcvrIoStd);
void BuildFyllwortCard(TConnector* pConnector, uint8_t i2cIoStd);
void BuildKettriskCard(TConnector* pConnector, uint8_t i2cIoStd);
void BuildVarnoskCard(TConnector* pConnector);
void BuildHdmiTxCard(TConnector* pConnector, uint8_t i2cIoStd);
void BuildHdmiRxCard(TConnector* pConnector, uint8_t i2cIoStd);
void BuildCameraLinkReceiverCard(TConnector* pConnector);
void BuildMistrellCard(TConnector* pConnector);
void BuildVarnosk2Card(TConnector* pConnector);
void BuildLvdsCrossoverCard(TConnector* pConnector, uint8_t i2cIoStd);
void BuildNessaquinCard(TConnector* pConnector);

// Kobrenn cards.
void BuildHdmiCard(TConnector* pConnector);
void BuildPrellumKobrennCard(TConnector* pConnector);
// The DVI card's 77 signals, all at 2.5 V, over the connector's 180 positions.
void BuildKobrennLoopbackCard(TConnector* pConnector);

// 40-pin and 80-pin GPIO cards.
void BuildBirrockGpioCard(TConnector* pConnector, uint8_t ioStd);
void BuildFerriskCard(TConnector* pConnector, uint8_t ioStd);
void BuildHudrexaCard(TConnector* pConnector, uint8_t ioStd);
void BuildOrvimmoFifoCard(TConnector* pConnector, uint8_t ioStd);
void BuildOrvimmoNativeCard(TConnector* pConnector, uint8_t ioStd);
void BuildQuombrelCard(TConnector* pConnector, uint8_t ioStd);
void BuildDrovellinCard(TConnector* pConnector);
void BuildQuivvelCard(TConnector* pConnector, uint8_t ioStd);
void BuildQuivvel2Card(TConnector* pConnector, uint8_t ioStd);
void BuildWystraneCard(TConnector* pConnector);
void BuildArduinoDigitalCard(TConnector* pConnector);

// FMC card.
void BuildFmcHpcDefaultCard(TConnector* pConnector, uint8_t ioStd);

// Memory modules. Differential set: differential strobes and clocks, with the
// complementary strobes dqs_n; IOStandard: the presence-detect bus SDA/SCL
// (and EVENT_n on DDR3); IOStandard2: the presence-detect address SA[0..1].
void BuildDdr2SodimmCard(TConnector* pConnector, uint8_t Differential, uint8_t IOStandard, uint8_t IOStandard2);
void BuildDdr3SodimmCard(TConnector* pConnector, uint8_t Differential, uint8_t IOStandard, uint8_t IOStandard2);
void BuildDdr3SodimmLowerCaseCard(TConnector* pConnector, uint8_t Differential, uint8_t IOStandard,
                                  uint8_t IOStandard2);
