// Pin-map slots of the cards whose maps the program does not have yet. Each
// fails the consistency check of a card without a map. A card's own source
// file replaces its slot here when its map is added.
#include "generator/cards/CardMaps.h"
#include "generator/core/DaughterBoard.h"

// Each slot has the parameter list of its builder but leaves the parameters unnamed, so the
// arguments are accepted and ignored. The body does nothing but call MissingPinMap().
void BuildHsmcDefaultCard(TConnector*, uint8_t, int, uint8_t, uint8_t, uint8_t, uint8_t) { MissingPinMap(); }
void BuildHsmcLvdsDefaultCard(TConnector*, uint8_t, uint8_t, uint8_t, uint8_t) { MissingPinMap(); }
void BuildDviCard(TConnector*, uint8_t) { MissingPinMap(); }
void BuildNetCard(TConnector*, uint8_t) { MissingPinMap(); }
void BuildWolvariCard(TConnector*, uint8_t) { MissingPinMap(); }
void BuildBirrockHsmcCard(TConnector*, uint8_t) { MissingPinMap(); }
void BuildUlsprinCard(TConnector*, uint8_t) { MissingPinMap(); }
void BuildPrellumHsmcCard(TConnector*, uint8_t, uint8_t) { MissingPinMap(); }
void BuildPrellumFerriskCard(TConnector*, uint8_t, uint8_t, uint8_t, uint8_t) { MissingPinMap(); }
// Unlike most slots, this one takes an int where the others take uint8_t. A slot's parameter types
// must match the builder it stands for.
void BuildHsmcDebugCard(TConnector*, int) { MissingPinMap(); }
void BuildHsmcLoopbackCard(TConnector*, uint8_t, uint8_t) { MissingPinMap(); }
void BuildSfpCard(TConnector*, uint8_t) { MissingPinMap(); }
void BuildSdiCard(TConnector*, uint8_t) { MissingPinMap(); }
// Two uint8_t arguments, both ignored, as in every slot with parameters.
void BuildSataCard(TConnector*, uint8_t, uint8_t) { MissingPinMap(); }
void BuildGendroweCard(TConnector*, uint8_t) { MissingPinMap(); }
void BuildFyllwortCard(TConnector*, uint8_t) { MissingPinMap(); }
void BuildKettriskCard(TConnector*, uint8_t) { MissingPinMap(); }
void BuildVarnoskCard(TConnector*) { MissingPinMap(); }
void BuildHdmiTxCard(TConnector*, uint8_t) { MissingPinMap(); }
void BuildHdmiRxCard(TConnector*, uint8_t) { MissingPinMap(); }
void BuildCameraLinkReceiverCard(TConnector*) { MissingPinMap(); }
void BuildMistrellCard(TConnector*) { MissingPinMap(); }
void BuildVarnosk2Card(TConnector*) { MissingPinMap(); }
void BuildLvdsCrossoverCard(TConnector*, uint8_t) { MissingPinMap(); }
void BuildNessaquinCard(TConnector*) { MissingPinMap(); }
void BuildHdmiCard(TConnector*) { MissingPinMap(); }
void BuildPrellumKobrennCard(TConnector*) { MissingPinMap(); }
void BuildKobrennLoopbackCard(TConnector*) { MissingPinMap(); }
void BuildOrvimmoFifoCard(TConnector*, uint8_t) { MissingPinMap(); }
void BuildOrvimmoNativeCard(TConnector*, uint8_t) { MissingPinMap(); }
void BuildFmcHpcDefaultCard(TConnector*, uint8_t) { MissingPinMap(); }
// The three SO-DIMM slots share one signature of three uint8_t arguments. Each ignores its
// arguments and calls MissingPinMap() like the rest.
void BuildDdr2SodimmCard(TConnector*, uint8_t, uint8_t, uint8_t) { MissingPinMap(); }
void BuildDdr3SodimmCard(TConnector*, uint8_t, uint8_t, uint8_t) { MissingPinMap(); }
void BuildDdr3SodimmLowerCaseCard(TConnector*, uint8_t, uint8_t, uint8_t) { MissingPinMap(); }
