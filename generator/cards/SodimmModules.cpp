// The memory modules for the main boards' SODIMM sockets: DDR2 (200 pins)
// and DDR3 (204 pins), position p = pin p of the module's edge connector.
//
// Standards: the memory signals are SSTL ("ioStd"); the data strobes and
// clocks ("strobeIoStd") are the differential SSTL standard when the module is
// built differential, else the plain one, and only then do the complementary
// strobes dqs_n exist (the ck_n clocks are there either way). The serial
// presence-detect pins take the caller's standards: "spdIoStd" for the bus
// (and EVENT_n on DDR3), "spdIoStd2" for the address pins SA.
#include "generator/cards/CardBuilder.h"
#include "generator/cards/CardMaps.h"
#include "platform/base/Text.h"

namespace {
// DDR2: every memory name is lower case.
const CardPinRow kDdr2[] = {
    {"dq[0]..dq[63]",
     "5, 7, 17, 19, 4, 6, 14, 16, 23, 25, 35, 37, 20, 22, 36, 38, 43, 45, 55, 57, 44, 46, 56, 58, "
     "61, 63, 73, 75, 62, 64, 74, 76, 123, 125, 135, 137, 124, 126, 134, 136, 141, 143, 151, 153, 140, 142, 152, 154, "
     "157, 159, 173, 175, 158, 160, 174, 176, 179, 181, 189, 191, 180, 182, 192, 194",
     "inout", "ioStd"},
    {"dm[0]..dm[7]", "10, 26, 52, 67, 130, 147, 170, 185", "output", "ioStd"},
    {"dqs[0]..dqs[7]", "13, 31, 51, 70, 131, 148, 169, 188", "inout", "strobeIoStd"},
    {"ck[0], ck_n[0], ck[1], ck_n[1]", "30, 32, 164, 166", "inout", "strobeIoStd"},
    {"cke[0]..cke[1]", "79-80", "output", "ioStd"},
    {"a[0]..a[15]", "102-97, 94, 92, 93, 91, 105, 90, 89, 116, 86, 84", "output", "ioStd"},
    {"ba[0]..ba[2]", "107, 106, 85", "output", "ioStd"},
    {"ras_n, we_n, cs_n[0], cas_n, odt[0], cs_n[1], odt[1]", "108-110, 113-115, 119", "output", "ioStd"},
    {"SDA", "195", "inout", "spdIoStd (I2C)"},
    {"SCL", "197", "output", "spdIoStd (I2C)"},
    {"SA[0]..SA[1]", "198, 200", "output", "spdIoStd2 (I2C)"},
};
const CardPinRow kDdr2StrobesN[] = {
    {"dqs_n[0]..dqs_n[7]", "11, 29, 49, 68, 129, 146, 167, 186", "inout", "strobeIoStd"},
};

// DDR3, in both namings: "{DQ}" is DQ or dq (kDdr3MemoryNames); the suffix
// _n and the presence-detect names are the same in both.
const CardPinRow kDdr3[] = {
    {"{DQ}[0]..{DQ}[63]",
     "5, 7, 15, 17, 4, 6, 16, 18, 21, 23, 33, 35, 22, 24, 34, 36, 39, 41, 51, 53, 40, 42, 50, 52, "
     "57, 59, 67, 69, 56, 58, 68, 70, 129, 131, 141, 143, 130, 132, 140, 142, 147, 149, 157, 159, 146, 148, 158, 160, "
     "163, 165, 175, 177, 164, 166, 174, 176, 181, 183, 191, 193, 180, 182, 192, 194",
     "inout", "ioStd"},
    {"{DM}[0]..{DM}[7]", "11, 28, 46, 63, 136-187/17", "output", "ioStd"},
    {"{DQS}[0]..{DQS}[7]", "12, 29, 47, 64, 137-188/17", "inout", "strobeIoStd"},
    {"{RESET}_n", "30", "output", "ioStd"},
    {"{CKE}[0]..{CKE}[1]", "73-74", "output", "ioStd"},
    {"{A}[15]..{A}[0]", "78, 80, 119, 83-84, 107, 85, 89, 86, 90-92, 95-98", "output", "ioStd"},
    {"{BA}[2]..{BA}[0]", "79, 108-109", "output", "ioStd"},
    {"{CK}[0]..{CK}[1], {CK}_n[0]..{CK}_n[1]", "101-104", "output", "strobeIoStd"},
    {"{RAS}_n, {WE}_n, {CS}_n[0], {CAS}_n, {ODT}[0], {ODT}[1], {CS}_n[1]", "110, 113-116, 120-121", "output", "ioStd"},
    {"SA[0]..SA[1]", "197, 201", "output", "spdIoStd2 (I2C)"},
    {"EVENT_n", "198", "input", "spdIoStd"},
    {"SDA", "200", "inout", "spdIoStd (I2C)"},
    {"SCL", "202", "output", "spdIoStd (I2C)"},
};
const CardPinRow kDdr3StrobesN[] = {
    {"{DQS}_n[0]..{DQS}_n[7]", "10, 27, 45, 62, 135-186/17", "inout", "strobeIoStd"},
};
const char* const kDdr3MemoryNames[] = {"DQ", "DM", "DQS", "RESET", "CKE", "A", "BA",
                                       "CK", "RAS", "WE", "CS", "CAS", "ODT"};

CardParameters ModuleStandards(uint8_t ioStd, uint8_t differentialIoStd, uint8_t Differential, uint8_t spdIoStd,
                               uint8_t spdIoStd2)
{
    CardParameters parameters;
    parameters.Standard("ioStd", ioStd)
        .Standard("strobeIoStd", Differential ? differentialIoStd : ioStd)
        .Standard("spdIoStd", spdIoStd)
        .Standard("spdIoStd2", spdIoStd2);
    return parameters;
}

// The presence-detect bus pair is marked as a clock of kind 2 with period 1,
// which the pin report shows and the timing constraints leave out.
void MarkPresenceBusClocks(TConnector* pModule)
{
    for (int i = 0; i < pModule->GetPinCount(); ++i) {
        TPin* pin = pModule->GetPin(i);
        if (pin && (pin->GetName() == "SDA" || pin->GetName() == "SCL")) {
            pin->SetClock(2);
            pin->SetClockPeriod(1);
        }
    }
}

void BuildDdr3Module(TConnector* pConnector, bool lowerCaseNames, uint8_t Differential, uint8_t spdIoStd,
                     uint8_t spdIoStd2)
{
    CardParameters parameters =
        ModuleStandards(IO_STD_SSTL15_I, IO_STD_DIFF_SSTL15_I, Differential, spdIoStd, spdIoStd2);
    for (const char* name : kDdr3MemoryNames)
        parameters.Text(name, lowerCaseNames ? LowerCase(name) : name);
    BuildCardFromTable(pConnector, CONNECTOR_DDR3_SODIMM, {kDdr3, Differential ? kDdr3StrobesN : CardTable()},
                       parameters);
    MarkPresenceBusClocks(pConnector);
}
}  // namespace

void BuildDdr2SodimmCard(TConnector* pConnector, uint8_t Differential, uint8_t IOStandard, uint8_t IOStandard2)
{
    BuildCardFromTable(pConnector, CONNECTOR_DDR2_SODIMM, {kDdr2, Differential ? kDdr2StrobesN : CardTable()},
                       ModuleStandards(IO_STD_SSTL18_I, IO_STD_DIFF_SSTL18_I, Differential, IOStandard, IOStandard2));
    MarkPresenceBusClocks(pConnector);
}

void BuildDdr3SodimmCard(TConnector* pConnector, uint8_t Differential, uint8_t IOStandard, uint8_t IOStandard2)
{
    BuildDdr3Module(pConnector, false, Differential, IOStandard, IOStandard2);
}

void BuildDdr3SodimmLowerCaseCard(TConnector* pConnector, uint8_t Differential, uint8_t IOStandard,
                                  uint8_t IOStandard2)
{
    BuildDdr3Module(pConnector, true, Differential, IOStandard, IOStandard2);
}
