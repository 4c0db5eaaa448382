/*
 * Fixed binary layouts of nine board records, all sharing one header: BoardId at byte 0, padding
 * (or BoardType) up to byte 4, the int32 Size at 4, a 128-byte project name at 8 and flag bytes
 * from 136. Each struct spells out its padding as byte arrays, so natural alignment adds no hidden
 * gap and the struct matches the file layout. The static_asserts fail the build if a field is
 * added, dropped or resized. LoadRecord in ConfigBase accepts a file only when its length equals
 * the size it is given and its first byte equals the board id, so BoardId must stay at offset 0.
 */
#pragma once
// Configuration records of the boards whose project-writer steps read record
// values that the connectors do not carry. Each record is the board's .cfg file
// byte for byte (little-endian); TMainBoard keeps an exact copy of the record
// of the board being generated. Layouts are checked below. Text fields are
// NUL-terminated and hold at most 127 characters. Flag bytes count as set when
// they are not 0.
#include <cstddef>
#include <cstdint>

// Board 8.
struct FENNORAL_X1_CONFIG {
    uint8_t BoardId;
    uint8_t BoardType;             // 0 "FENNORAL_230", 1 "FENNORAL_530"
    // BoardId and BoardType take bytes 0 and 1, and these two bytes bring Size to offset 4, the
    // boundary an int32 needs, so the compiler inserts nothing.
    uint8_t Padding1[2];
    // Stored record length; when the loader is asked to check it, it must equal the record size,
    // 684 here.
    int32_t Size;
    char szProjectName[128];
    // First flag byte, at 136 = 8 + 128, right after the project name.
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bSeg7;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bSlideSwitch;
    uint8_t bSata_0;
    uint8_t bSata_1;
    uint8_t bSata_2;
    uint8_t bSata_3;
    uint8_t bEthernet;
    uint8_t bSdCard;
    uint8_t bSma;
    uint8_t bUsbOTG;
    uint8_t bCurrent;
    uint8_t bTemp;
    uint8_t bDDR2_0;
    uint8_t bDDR2_1;
    uint8_t bPCIe;
    uint8_t bFan;
    uint8_t bSSRAM;
    uint8_t bFlash;
    uint8_t bMax2;
    uint8_t bEEPROM;
    uint8_t bExtPLL;
    uint8_t bRS232;
    // Three single bytes at 162..164 need no alignment, so nGpioDaughterId follows directly at
    // 165.
    int8_t nExtPllRow[3];          // HSMA_REFCLK, HSMB_REFCLK, PLL_CLKIN/SATA_REFCLK; 0 .. 12
    uint8_t nGpioDaughterId[2];
    // Two 128-byte names: 167 + 256 = 423, where nHSMCDaughterId starts.
    char szGpioPrefixName[2][128];
    uint8_t nHSMCDaughterId[2];
    char szHSMCPrefixName[2][128];
    // szHSMCPrefixName ends at 425 + 256 = 681, and 3 more bytes give 684, a multiple of the
    // struct's 4-byte alignment, so sizeof equals the file length.
    uint8_t Padding2[3];
};
// A failure here means the struct no longer matches the file length the loader checks.
static_assert(sizeof(FENNORAL_X1_CONFIG) == 684);
static_assert(offsetof(FENNORAL_X1_CONFIG, Size) == 4);
static_assert(offsetof(FENNORAL_X1_CONFIG, szProjectName) == 8);
static_assert(offsetof(FENNORAL_X1_CONFIG, bOSC) == 136);
// 160 = 136 + 24: the 24 flags bOSC through bEEPROM come before bExtPLL.
static_assert(offsetof(FENNORAL_X1_CONFIG, bExtPLL) == 160);
static_assert(offsetof(FENNORAL_X1_CONFIG, nExtPllRow) == 162);
static_assert(offsetof(FENNORAL_X1_CONFIG, nGpioDaughterId) == 165);
static_assert(offsetof(FENNORAL_X1_CONFIG, szGpioPrefixName) == 167);
static_assert(offsetof(FENNORAL_X1_CONFIG, nHSMCDaughterId) == 423);
static_assert(offsetof(FENNORAL_X1_CONFIG, szHSMCPrefixName) == 425);

// Board 12.
struct USKOVAL_CONFIG {
    uint8_t BoardId;
    uint8_t BoardType;
    uint8_t Padding1[2];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bSma;
    uint8_t bTemp;
    uint8_t bDDR3;
    uint8_t bPCIe0;
    uint8_t bPCIe1;
    uint8_t bFan;
    uint8_t bSSRAM;
    uint8_t bFlash;
    uint8_t bExtPLL;
    uint8_t bHsmcCAsGpio;
    int8_t nExtPllRow[3];          // HSMA_REFCLK, HSME_REFCLK, PGM_GXBCLK; 0 .. 12
    uint8_t nGpioDaughterId[2];
    char szGpioPrefixName[2][128];
    // Six ids at 411..416, then six 128-byte names from 417: 417 + 768 = 1185.
    uint8_t nHSMCDaughterId[6];    // HSMC-A .. HSMC-F
    char szHSMCPrefixName[6][128];
    // 1185 + 3 = 1188, the next multiple of 4.
    uint8_t Padding2[3];
};
static_assert(sizeof(USKOVAL_CONFIG) == 1188);
static_assert(offsetof(USKOVAL_CONFIG, Size) == 4);
static_assert(offsetof(USKOVAL_CONFIG, szProjectName) == 8);
static_assert(offsetof(USKOVAL_CONFIG, bOSC) == 136);
// Twelve flags, bOSC through bFlash, sit at 136..147 before bExtPLL.
static_assert(offsetof(USKOVAL_CONFIG, bExtPLL) == 148);
static_assert(offsetof(USKOVAL_CONFIG, nExtPllRow) == 150);
static_assert(offsetof(USKOVAL_CONFIG, nGpioDaughterId) == 153);
static_assert(offsetof(USKOVAL_CONFIG, szGpioPrefixName) == 155);
static_assert(offsetof(USKOVAL_CONFIG, nHSMCDaughterId) == 411);
static_assert(offsetof(USKOVAL_CONFIG, szHSMCPrefixName) == 417);

// Board 14.
struct YARNOLT_CONFIG {
    uint8_t BoardId;
    // This record has no BoardType, so all three bytes after BoardId are padding.
    uint8_t Padding1[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bSeg7;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bEEPROM;
    uint8_t bSdCard;
    uint8_t bVGA;
    uint8_t bLCD;
    uint8_t bSDRAM;
    uint8_t bFlash;
    uint8_t bRS232;
    uint8_t bAccelerometer;
    uint8_t bSSRAM;
    uint8_t bSma;
    uint8_t bIR;
    uint8_t bEthernet;
    uint8_t bTvDecode;
    uint8_t bPCIeHardIP;
    uint8_t bPCIeSoftIP;
    // A single id and a single name here, not the two-element arrays of the records above.
    uint8_t nGpioDaughterId;
    char szGpioPrefixName[128];
    // szGpioPrefixName ends at 157 + 128 = 285; three bytes bring nHSMCReserved to 288, a multiple
    // of 4.
    uint8_t Padding2[3];
    // Its four bytes keep nHSMCDaughterId at 292, as the asserts require.
    int32_t nHSMCReserved;
    uint8_t nHSMCDaughterId;
    char szHSMCPrefixName[128];
    // 293 + 128 = 421; three bytes pad the record to 424.
    uint8_t Padding3[3];
};
static_assert(sizeof(YARNOLT_CONFIG) == 424);
static_assert(offsetof(YARNOLT_CONFIG, Size) == 4);
static_assert(offsetof(YARNOLT_CONFIG, szProjectName) == 8);
static_assert(offsetof(YARNOLT_CONFIG, bLED) == 137);
static_assert(offsetof(YARNOLT_CONFIG, bSeg7) == 138);
static_assert(offsetof(YARNOLT_CONFIG, bButton) == 139);
static_assert(offsetof(YARNOLT_CONFIG, bSwitch) == 140);
static_assert(offsetof(YARNOLT_CONFIG, bLCD) == 144);
static_assert(offsetof(YARNOLT_CONFIG, bFlash) == 146);
static_assert(offsetof(YARNOLT_CONFIG, bAccelerometer) == 148);
static_assert(offsetof(YARNOLT_CONFIG, bPCIeHardIP) == 154);
// bPCIeSoftIP at 155 is the twentieth flag byte and the last one before nGpioDaughterId at 156.
static_assert(offsetof(YARNOLT_CONFIG, bPCIeSoftIP) == 155);
static_assert(offsetof(YARNOLT_CONFIG, nGpioDaughterId) == 156);
static_assert(offsetof(YARNOLT_CONFIG, szGpioPrefixName) == 157);
static_assert(offsetof(YARNOLT_CONFIG, nHSMCReserved) == 288);
static_assert(offsetof(YARNOLT_CONFIG, nHSMCDaughterId) == 292);
static_assert(offsetof(YARNOLT_CONFIG, szHSMCPrefixName) == 293);

// Board 15.
struct OBRISCA_CONFIG {
    uint8_t BoardId;
    uint8_t Padding1[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bTemp;
    uint8_t bDDR3_0;
    uint8_t bDDR3_1;
    uint8_t bQdrA;
    uint8_t bQdrB;
    uint8_t bQdrC;
    uint8_t bQdrD;
    uint8_t bSfpA;
    uint8_t bSfpB;
    uint8_t bSata;
    uint8_t bPCIe;
    uint8_t bFan;
    uint8_t bFlash;
    uint8_t bRs422;
    // The flags end with bRs422 at 153; two bytes move nSi570Index to 156, its 4-byte boundary.
    uint8_t Padding2[2];
    int32_t nSi570Index;       // 0 disabled, 1 .. 7 Si570Frequency row
    int32_t nCdcm61004Index;   // 0 disabled, 1 .. 11 Cdcm61004Frequency row
};
// 164 = 160 + 4: the record ends with its last int32, so it needs no tail padding.
static_assert(sizeof(OBRISCA_CONFIG) == 164);
static_assert(offsetof(OBRISCA_CONFIG, Size) == 4);
static_assert(offsetof(OBRISCA_CONFIG, szProjectName) == 8);
static_assert(offsetof(OBRISCA_CONFIG, bOSC) == 136);
static_assert(offsetof(OBRISCA_CONFIG, bRs422) == 153);
static_assert(offsetof(OBRISCA_CONFIG, nSi570Index) == 156);
static_assert(offsetof(OBRISCA_CONFIG, nCdcm61004Index) == 160);

// Board 16.
struct HESPERAK_CONFIG {
    uint8_t BoardId;
    uint8_t Padding1[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bSeg7;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bSata_0;
    uint8_t bSata_1;
    uint8_t bSata_2;
    uint8_t bSata_3;
    uint8_t bSma;
    uint8_t bTemp;
    uint8_t bDDR3_0;
    uint8_t bDDR3_1;
    uint8_t bQdrA;
    uint8_t bQdrB;
    uint8_t bQdrC;
    uint8_t bQdrD;
    uint8_t bSfpA;
    uint8_t bSfpB;
    uint8_t bSfpC;
    uint8_t bSfpD;
    uint8_t bPCIe;
    uint8_t bFan;
    uint8_t bFlash;
    uint8_t bRs422;
    // 25 flag bytes at 136..160 end at 161; three bytes align nSi570Index to 164.
    uint8_t Padding2[3];
    int32_t nSi570Index;       // 0 not used, 1 .. 7 Si570Frequency row
    int32_t nCdcm61004Index;   // 0 unchanged, 1 not used, 2 .. 12 Cdcm61004Frequency2 row
    int32_t nCdcm61001Index;   // as nCdcm61004Index
};
// The three int32 indexes at 164, 168 and 172 end at 176.
static_assert(sizeof(HESPERAK_CONFIG) == 176);
static_assert(offsetof(HESPERAK_CONFIG, Size) == 4);
static_assert(offsetof(HESPERAK_CONFIG, szProjectName) == 8);
static_assert(offsetof(HESPERAK_CONFIG, bOSC) == 136);
static_assert(offsetof(HESPERAK_CONFIG, bRs422) == 160);
static_assert(offsetof(HESPERAK_CONFIG, nSi570Index) == 164);
static_assert(offsetof(HESPERAK_CONFIG, nCdcm61004Index) == 168);
static_assert(offsetof(HESPERAK_CONFIG, nCdcm61001Index) == 172);

// Board 18.
struct ILVENOR_CONFIG {
    uint8_t BoardId;
    uint8_t Padding1[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bSata_0;
    uint8_t bSata_1;
    uint8_t bSma;
    uint8_t bTemp;
    uint8_t bSfpA;
    uint8_t bSfpB;
    uint8_t bSfpC;
    uint8_t bSfpD;
    uint8_t bPCIe;
    uint8_t bFan;
    uint8_t bFlash;
    uint8_t bSSRAM;
    uint8_t bRs422;
    // bRs422 at 152 is the 17th flag; bytes 153..155 pad nSi570Index to 156.
    uint8_t Padding2[3];
    int32_t nSi570Index;       // 0 disabled, 1 .. 7 Si570Frequency row
    int32_t nCdcm61004Index;   // 0 disabled, 1 .. 11 Cdcm61004Frequency row
    // One-element arrays: a single HSMC id at 164 and its name at 165..292.
    uint8_t nHSMCDaughterId[1];
    char szHSMCPrefixName[1][128];
    // 293 + 3 = 296, a multiple of 4.
    uint8_t Padding3[3];
};
static_assert(sizeof(ILVENOR_CONFIG) == 296);
static_assert(offsetof(ILVENOR_CONFIG, Size) == 4);
static_assert(offsetof(ILVENOR_CONFIG, szProjectName) == 8);
static_assert(offsetof(ILVENOR_CONFIG, bOSC) == 136);
static_assert(offsetof(ILVENOR_CONFIG, bRs422) == 152);
static_assert(offsetof(ILVENOR_CONFIG, nSi570Index) == 156);
static_assert(offsetof(ILVENOR_CONFIG, nCdcm61004Index) == 160);
static_assert(offsetof(ILVENOR_CONFIG, nHSMCDaughterId) == 164);
static_assert(offsetof(ILVENOR_CONFIG, szHSMCPrefixName) == 165);

// Board 21.
struct ONQUEREL_CONFIG {
    uint8_t BoardId;
    uint8_t Padding1[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bVGA;
    uint8_t bSDRAM;
    uint8_t bAudio;
    uint8_t bVideoIn;
    uint8_t bADC;
    uint8_t bSeg7;
    uint8_t bIR;
    uint8_t bPS2;
    uint8_t bHPS;
    uint8_t nGpioDaughterId[2];     // GPIO_0, GPIO_1
    char szGpioPrefixName[2][128];
    // The names run over bytes 151..406; one byte rounds the size from 407 up to 408.
    uint8_t Padding2[1];
};
static_assert(sizeof(ONQUEREL_CONFIG) == 408);
static_assert(offsetof(ONQUEREL_CONFIG, Size) == 4);
static_assert(offsetof(ONQUEREL_CONFIG, szProjectName) == 8);
static_assert(offsetof(ONQUEREL_CONFIG, bOSC) == 136);
// bVGA at 140 follows the four flags bOSC..bSwitch, so adding a flag before it moves it and trips
// this assert.
static_assert(offsetof(ONQUEREL_CONFIG, bVGA) == 140);
static_assert(offsetof(ONQUEREL_CONFIG, bSDRAM) == 141);
static_assert(offsetof(ONQUEREL_CONFIG, bAudio) == 142);
static_assert(offsetof(ONQUEREL_CONFIG, bVideoIn) == 143);
static_assert(offsetof(ONQUEREL_CONFIG, bHPS) == 148);
static_assert(offsetof(ONQUEREL_CONFIG, nGpioDaughterId) == 149);
static_assert(offsetof(ONQUEREL_CONFIG, szGpioPrefixName) == 151);

// Board 22. The card fields have the shape of the two-header boards; only
// element 0, the board's one header, is used.
struct FELUVRA_CONFIG {
    uint8_t BoardId;
    uint8_t Padding1[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bVGA;
    uint8_t bHDMI;
    uint8_t bDDR3;
    uint8_t bAudio;
    uint8_t bVideoIn;
    uint8_t bADC;
    uint8_t bSeg7;
    uint8_t bIR;
    uint8_t bPS2;
    uint8_t bHPS;
    uint8_t nGpioDaughterId[2];
    // The 14 flags at 136..149 and the two ids at 150..151 put the names at 152..407; the record
    // ends exactly at 408, a multiple of 4, so no tail padding is declared.
    char szGpioPrefixName[2][128];
};
static_assert(sizeof(FELUVRA_CONFIG) == 408);
static_assert(offsetof(FELUVRA_CONFIG, Size) == 4);
static_assert(offsetof(FELUVRA_CONFIG, szProjectName) == 8);
static_assert(offsetof(FELUVRA_CONFIG, bOSC) == 136);
static_assert(offsetof(FELUVRA_CONFIG, bVGA) == 140);
static_assert(offsetof(FELUVRA_CONFIG, bAudio) == 143);
static_assert(offsetof(FELUVRA_CONFIG, bVideoIn) == 144);
static_assert(offsetof(FELUVRA_CONFIG, bHPS) == 149);
static_assert(offsetof(FELUVRA_CONFIG, nGpioDaughterId) == 150);
static_assert(offsetof(FELUVRA_CONFIG, szGpioPrefixName) == 152);

// Board 24.
struct TRESSOLIN_CONFIG {
    uint8_t BoardId;
    uint8_t Padding1[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bVGA;
    uint8_t bSDRAM;
    uint8_t bSeg7;
    uint8_t bPS2;
    uint8_t bSdCard;
    uint8_t nGpioDaughterId[2];     // GPIO_0, GPIO_1
    char szGpioPrefixName[2][128];
    // 147 + 256 = 403; one byte pads the record to 404.
    uint8_t Padding2[1];
};
static_assert(sizeof(TRESSOLIN_CONFIG) == 404);
static_assert(offsetof(TRESSOLIN_CONFIG, Size) == 4);
static_assert(offsetof(TRESSOLIN_CONFIG, szProjectName) == 8);
static_assert(offsetof(TRESSOLIN_CONFIG, bOSC) == 136);
static_assert(offsetof(TRESSOLIN_CONFIG, bVGA) == 140);
static_assert(offsetof(TRESSOLIN_CONFIG, bSdCard) == 144);
static_assert(offsetof(TRESSOLIN_CONFIG, nGpioDaughterId) == 145);
static_assert(offsetof(TRESSOLIN_CONFIG, szGpioPrefixName) == 147);
// The second name starts one 128-byte field after the first: 147 + 128 = 275.
static_assert(offsetof(TRESSOLIN_CONFIG, szGpioPrefixName[1]) == 275);
