// The daughter-card catalogue: one row per card id.
#include "generator/core/DaughterBoard.h"
#include "platform/base/Assert.h"

namespace {

// One row of the catalogue; each free function below reads a single field of the row for the id.
// Rows whose Exists is false still answer every function except the name lookups.
struct CardEntry {
    // BoardName and BoardShortName fail their ASSERT_ALWAYS for such rows, and BoardDescription
    // fails through BoardName. Rows 53 and 64 and kUnknownCard are the only ones with false.
    bool Exists;              // false: the id names no card (names fail)
    const char* Name;
    const char* ShortName;
    // When empty, BoardDescription returns "" after checking that the card has a name. Rows 31 to
    // 35, 39 to 45, 50 and 51 are in this case and pass the check.
    const char* Description;  // "" for the cards without one
    // The values 0 to 7 occur: row 9 holds 5, row 38 holds 6, and rows 39 to 43 hold 7.
    uint8_t Type;             // CONNECTOR_TYPE
    bool Listed;
    bool Transceiver;
    uint8_t Voltage;          // VOLTAGE_CLASS
    // Row 61 and row 65 hold 37, rows 57 and 60 hold 8, rows 58 and 62 hold 3, rows 59 and 63 hold
    // 0, and every other row holds 6.
    uint8_t IOStandard;
    // Only row 17 holds true.
    bool AnyVoltage;
    // Row 64 names a bitmap although its Exists is false, so DaughterBitmapName returns a name for
    // an id that BoardName rejects. Rows 0, 9, 38 and 39 to 43 have none.
    const char* Bitmap;       // "" when the card has no picture
};

// One-letter constants keep each table row on one line; they live only inside this anonymous
// namespace.
constexpr bool y = true;
constexpr bool n = false;

// clang-format off
const CardEntry kCards[] = {
    /*  0 */ {y, "None", "None", "None", 0, y, n, 2, 6, n, ""},
    /*  1 */ {y, "GPIO Default", "GPIO_Default", "GPIO Default Pin Name", 3, y, n, 4, 6, n, "GPIO_80_BITMAP"},
    /*  2 */ {y, "HSMC Default", "HSMC_Default", "HSMC Default Pin Name", 1, y, n, 2, 6, n, "HSMC_DEFAULT_80_BITMAP"},
    /*  3 */ {y, "HSMC Default With Transceiver", "HSMC_Default_With_Transceiver", "HSMC Default Pin Name (With Transceiver)", 1, y, y, 2, 6, n, "HSMC_DEFAULT_XCVR_80_BITMAP"},
    /*  4 */ {y, "HSMC LVDS Default", "HSMC_LVDS_Default", "HSMC LVDS Default Pin Name", 1, n, n, 2, 6, n, "HSMC_LVDS_80_BITMAP"},
    /*  5 */ {y, "Kobrenn Default", "KOBRENN_Default", "Kobrenn Default Pin Name", 2, y, n, 2, 6, n, "KOBRENN_80_BITMAP"},
    /*  6 */ {y, "DVI - FullHD TX/RX", "DVI", "HSMC Full-HD DVI TX/RX", 1, y, n, 2, 6, n, "DVI_80_BITMAP"},
    /*  7 */ {y, "NET - 10/100/1000 Ethernet", "NET", "HSMC 10/100/1000 Dual-Port Ethernet", 1, y, n, 2, 6, n, "NET_80_BITMAP"},
    /*  8 */ {y, "Wolvari - High Speed ADC/DAC", "WOLVARI", "HSMC 150MSPS-ADC and 250MSPS-DAC", 1, y, n, 2, 6, n, "WOLVARI_80_BITMAP"},
    /*  9 */ {y, "DDR2 SODIMM", "DDR2_SODIMM", "DDR2 SODIMM", 5, y, n, 2, 6, n, ""},
    /* 10 */ {y, "Birrock - High Speed ADC/DAC", "BIRROCK", "HSMC 65MSPS-ADC and 125MSPS-DAC", 1, y, n, 2, 6, n, "BIRROCK_HSMC_80_BITMAP"},
    /* 11 */ {y, "Birrock - High Speed ADC/DAC", "BIRROCK", "GPIO 65MSPS-ADC and 125MSPS-DAC", 4, y, n, 2, 6, n, "BIRROCK_GPIO_80_BITMAP"},
    /* 12 */ {y, "Ferrisk - 5M Pixel Camera", "FERRISK", "PIO 5-Mega Pixel Camera", 3, y, n, 4, 6, n, "FERRISK_80_BITMAP"},
    /* 13 */ {y, "Hudrexa - 4.3\" LCD and Touch", "HUDREXA", "PIO Touch LCD", 3, y, n, 4, 6, n, "HUDREXA_80_BITMAP"},
    /* 14 */ {y, "Ulsprin - Multimedia Card", "ULSPRIN", "HSMC Multimedia", 1, y, n, 2, 6, n, "JESSILK_80_BITMAP"},
    /* 15 */ {y, "HDMI - FullHD TX/RX", "HDMI", "Kobrenn Full-HD HDMI", 2, y, n, 2, 6, n, "HDMI_80_BITMAP"},
    /* 16 */ {y, "Prellum - Kobrenn to PIO Adaptor", "PRELLUM_KOBRENN", "Kobrenn to PIO", 2, n, n, 2, 6, n, "RONNAVEK_80_BITMAP"},
    /* 17 */ {y, "Prellum - HSMC to PIO Adaptor", "PRELLUM_HSMC", "HSMC to PIO", 1, y, n, 2, 6, y, "IBBENOR_80_BITMAP"},
    /* 18 */ {y, "HSMC Debug", "HSMC_Debug", "HSMC Debug", 1, y, n, 2, 6, n, "HSMC_DEBUG_80_BITMAP"},
    /* 19 */ {y, "HSMC Loopback", "HSMC_Loopback", "HSMC Loopback", 1, y, n, 2, 6, n, "HSMC_LOOPBACK_80_BITMAP"},
    /* 20 */ {y, "Kobrenn Loopback", "KOBRENN_Loopback", "Kobrenn Loopback", 2, y, n, 2, 6, n, "KOBRENN_LOOPBACK_80_BITMAP"},
    /* 21 */ {y, "SFP - Form-Factor Pluggable", "SFP", "HSMC SFP (Small Form-Factor Pluggable)", 1, y, y, 2, 6, n, "SFP_80_BITMAP"},
    /* 22 */ {y, "SDI - SD/HD/3G", "SDI", "HSMC SDI (Serial Digital Interface)", 1, y, y, 2, 6, n, "SDI_80_BITMAP"},
    /* 23 */ {y, "SATA/SAS", "SATA", "HSMC SATA/SAS", 1, y, y, 2, 6, n, "HSMC_SATA_80_BITMAP"},
    /* 24 */ {y, "Orvimmo - High Speed USB FIFO", "ORVIMMO", "PIO High-Speed USB (Sync FIFO)", 3, n, n, 2, 6, n, "ORVIMMO_80_BITMAP"},
    /* 25 */ {y, "Orvimmo - High Speed USB - Native", "ORVIMMO_NATIVE", "PIO High-Speed USB (Native)", 3, n, n, 2, 6, n, "ORVIMMO_80_BITMAP"},
    /* 26 */ {y, "Gendrowe - Transceiver to SMA", "GENDROWE", "HSMC Gendrowe (Transceiver to SMA)", 1, y, y, 2, 6, n, "GENDROWE_80_BITMAP"},
    /* 27 */ {y, "Fyllwort - Industry Communication", "FYLLWORT", "Fyllwort - Industry Communication", 1, y, n, 2, 6, n, "FYLLWORT_HSMC_80_BITMAP"},
    /* 28 */ {y, "Kettrisk - Santa Cruz Interface", "KETTRISK", "HSMC Kettrisk (HSMC to Santa Cruz)", 1, y, n, 2, 6, n, "KETTRISK_80_BITMAP"},
    /* 29 */ {y, "Varnosk - 8\" LCD/Touch/Camera", "VARNOSK", "HSMC Varnosk - 8\" LCD/Touch/Camera", 1, y, n, 2, 6, n, "HSMC_ERMINTOR_80_BITMAP"},
    /* 30 */ {y, "Quombrel - 8\" LCD/Touch", "QUOMBREL", "GPIO Quombrel - 8\" LCD/Touch", 3, n, n, 2, 6, n, "GPIO_QUOMBREL_80_BITMAP"},
    /* 31 */ {y, "HDMI TX", "HDMI_TX", "", 1, y, n, 2, 6, n, "HSMC_HDMI_TX_80_BITMAP"},
    /* 32 */ {y, "HDMI RX", "HDMI_RX", "", 1, y, n, 2, 6, n, "HSMC_HDMI_RX_80_BITMAP"},
    /* 33 */ {y, "Camera Link Receiver", "UPPALEY", "", 1, y, n, 2, 6, n, "HSMC_UPPALEY_80_BITMAP"},
    /* 34 */ {y, "Drovellin - Interactive Sensor Board", "DROVELLIN", "", 3, n, n, 4, 6, n, "DROVELLIN_80_BITMAP"},
    /* 35 */ {y, "Mistrell-Aptina Headboard Adaptor", "MISTRELL", "", 1, y, n, 2, 6, n, "HSMC_MISTRELL_80_BITMAP"},
    /* 36 */ {y, "Varnosk2 - 8\" LCD/Touch/Camera", "VARNOSK2", "HSMC Varnosk2 - 8\" LCD/Touch/Camera", 1, y, n, 2, 6, n, "HSMC_VARNOSK2_80_BITMAP"},
    /* 37 */ {y, "HSMC Loopback w/ Transceiver", "HSMC_Loopback_Xcvr", "HSMC Loopback with Transceiver", 1, y, y, 2, 6, n, "HSMC_LOOPBACK_XCVR_80_BITMAP"},
    /* 38 */ {y, "DDR3 SODIMM", "DDR3_SODIMM", "DDR3 SODIMM", 6, y, n, 2, 6, n, ""},
    /* 39 */ {y, "FMC HPC Default", "FMC HPC Default", "", 7, y, n, 2, 6, n, ""},
    /* 40 */ {y, "FMC HPC LVDS Default", "FMC HPC LVDS Default", "", 7, y, n, 2, 6, n, ""},
    /* 41 */ {y, "FMC HPC Loopback", "FMC HPC Loopback", "", 7, y, n, 2, 6, n, ""},
    /* 42 */ {y, "FMC HPC <-> HSMC", "FMC HPC <-> HSMC", "", 7, y, n, 2, 6, n, ""},
    /* 43 */ {y, "FMC HPC <-> Kobrenn", "FMC HPC <-> Kobrenn", "", 7, y, n, 2, 6, n, ""},
    /* 44 */ {y, "Quivvel - Multi-Touch LCD Panel", "QUIVVEL", "", 3, y, n, 4, 6, n, "QUIVVEL_80_BITMAP"},
    /* 45 */ {y, "HSMC: LVDS Crossover", "DRISSOLK", "", 1, n, n, 2, 6, n, "HSMC_DRISSOLK_80_BITMAP"},
    /* 46 */ {y, "Prellum - J2-Ferrisk", "PRELLUM_FERRISK", "HSMC to PIO with Ferrisk", 1, y, n, 4, 6, n, "IBBENOR_FERRISK_J2_80_BITMAP"},
    /* 47 */ {y, "Prellum - J3-Ferrisk", "PRELLUM_FERRISK", "HSMC to PIO with Ferrisk", 1, y, n, 4, 6, n, "IBBENOR_FERRISK_J3_80_BITMAP"},
    /* 48 */ {y, "Prellum - Both Ferrisk", "PRELLUM_FERRISK", "HSMC to PIO with Ferrisk", 1, y, n, 4, 6, n, "IBBENOR_FERRISK_x2_80_BITMAP"},
    /* 49 */ {y, "Nessaquin -Multi-Touch/LCD/Camera", "NESSAQUIN", "HSMC Nessaquin - Multi-Touch LCD and Camera", 1, n, n, 2, 6, n, "HSMC_NESSAQUIN_80_BITMAP"},
    /* 50 */ {y, "Wystrane - 2.4\" LCD and Touch", "WYSTRANE", "", 3, y, n, 2, 6, n, "GPIO_WYSTRANE_80_BITMAP"},
    /* 51 */ {y, "Quivvel2 - Multi-Touch LCD Panel", "QUIVVEL2", "", 3, y, n, 4, 6, n, "GPIO_QUIVVEL2_80_BITMAP"},
    /* 52 */ {y, "Arduino Digital", "Arduino Digital", "Arduino Digital", 3, n, n, 2, 6, n, "ARDUINO_80_BITMAP"},
    /* 53 */ {n, "", "", "", 0, y, n, 2, 6, n, ""},
    /* 54 */ {y, "GPIO Default - 2.5V", "GPIO Default - 2.5V", "GPIO Default - 2.5V", 3, y, n, 2, 6, n, "GPIO_80_2V5_BITMAP"},
    /* 55 */ {y, "GPIO Default - 1.8V", "GPIO Default - 1.8V", "GPIO Default - 1.8V", 3, y, n, 1, 6, n, "GPIO_80_1V8_BITMAP"},
    /* 56 */ {y, "GPIO Default - 1.5V", "GPIO Default - 1.5V", "GPIO Default - 1.5V", 3, y, n, 0, 6, n, "GPIO_80_1V5_BITMAP"},
    /* 57 */ {y, "HSMC Default - 3.3V", "HSMC Default - 3.3V", "HSMC Default - 3.3V", 1, y, n, 4, 8, n, "HSMC_3V3_DEFAULT_80_BITMAP"},
    /* 58 */ {y, "HSMC Default - 1.8V", "HSMC Default - 1.8V", "HSMC Default - 1.8V", 1, y, n, 1, 3, n, "HSMC_1V8_DEFAULT_80_BITMAP"},
    /* 59 */ {y, "HSMC Default - 1.5V", "HSMC Default - 1.5V", "HSMC Default - 1.5V", 1, y, n, 0, 0, n, "HSMC_1V5_DEFAULT_80_BITMAP"},
    /* 60 */ {y, "HSMC Default-3.3V w/ Transceiver", "HSMC Default-3.3V w/ Transceiver", "HSMC Default - 3.3V (With Transceiver)", 1, y, y, 4, 8, n, "HSMC_3V3_DEFAULT_XCVR_80_BITMAP"},
    /* 61 */ {y, "HSMC Default-3.0V w/ Transceiver", "HSMC Default-3.0V w/ Transceiver", "HSMC Default - 3.0V (With Transceiver)", 1, y, y, 3, 37, n, "HSMC_3V0_DEFAULT_XCVR_80_BITMAP"},
    /* 62 */ {y, "HSMC Default-1.8V w/ Transceiver", "HSMC Default-1.8V w/ Transceiver", "HSMC Default - 1.8V (With Transceiver)", 1, y, y, 1, 3, n, "HSMC_1V8_DEFAULT_XCVR_80_BITMAP"},
    /* 63 */ {y, "HSMC Default-1.5V w/ Transceiver", "HSMC Default-1.5V w/ Transceiver", "HSMC Default - 1.5V (With Transceiver)", 1, y, y, 0, 0, n, "HSMC_1V5_DEFAULT_XCVR_80_BITMAP"},
    /* 64 */ {n, "", "", "", 0, y, n, 3, 6, n, "GPIO_80_3V0_BITMAP"},
    /* 65 */ {y, "HSMC Default - 3.0V", "HSMC Default - 3.0V", "HSMC Default - 3.0V", 1, y, n, 3, 37, n, "HSMC_3V0_DEFAULT_80_BITMAP"},
};
// clang-format on
constexpr int kCardCount = sizeof(kCards) / sizeof(kCards[0]);
// Card indexes kCards by position, so a row added or dropped anywhere shifts every later id to the
// wrong row. This check stops the build when the count changes.
static_assert(kCardCount == 66);

// Every id above 65.
const CardEntry kUnknownCard = {n, "", "", "", 0, y, n, 2, 6, n, ""};

// Ids outside the table, including negative ones that can only arrive through BoardIOStandard's
// int parameter, get kUnknownCard. Example: id 200 has no name but is listed, with voltage 2,
// IOStandard 6 and no transceiver.
const CardEntry& Card(int BoardId)
{
    return BoardId >= 0 && BoardId < kCardCount ? kCards[BoardId] : kUnknownCard;
}

}  // namespace

std::string BoardName(uint8_t BoardId)
{
    // The lookup never fails, so the existence check below is what rejects ids 53 and 64 and every
    // id above 65.
    const CardEntry& card = Card(BoardId);
    // Once the check is passed, the row's Name is returned as it stands.
    if (!card.Exists)
        ASSERT_ALWAYS(0);
    return card.Name;
}

std::string BoardShortName(uint8_t BoardId)
{
    const CardEntry& card = Card(BoardId);
    if (!card.Exists)
        ASSERT_ALWAYS(0);
    return card.ShortName;
}

// There is no direct existence check here. A non-empty Description is returned at once, and only
// an empty one sends the id through BoardName, whose check rejects the rows that name no card.
std::string BoardDescription(uint8_t BoardId)
{
    const CardEntry& card = Card(BoardId);
    // For rows 53, 64 and unknown ids, BoardName fails its own check before this length test is
    // reached.
    if (card.Description[0] == '\0')
        ASSERT_ALWAYS(BoardName(BoardId).length() > 0);
    return card.Description;
}

// These lookups carry no check: every id answers, and ids that name no card get their row's values
// or kUnknownCard's.
uint8_t BoardConnectorType(uint8_t BoardId) { return Card(BoardId).Type; }
bool BoardListed(uint8_t BoardId) { return Card(BoardId).Listed; }
bool BoardNeedTransceiver(uint8_t BoardId) { return Card(BoardId).Transceiver; }
uint8_t BoardVoltage(uint8_t BoardId) { return Card(BoardId).Voltage; }
bool BoardAnyVoltage(uint8_t BoardId) { return Card(BoardId).AnyVoltage; }
// Takes an int rather than uint8_t, so this is the one lookup where the range test in Card also
// guards against negative ids.
uint8_t BoardIOStandard(int BoardId) { return Card(BoardId).IOStandard; }
// Returns "" for cards without a picture; callers must treat that as no bitmap.
std::string DaughterBitmapName(uint8_t DaughterId) { return Card(DaughterId).Bitmap; }
