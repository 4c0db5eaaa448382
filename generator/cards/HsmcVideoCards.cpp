// HSMC video and camera cards: the Camera Link receiver, the HDMI transmitter
// and receiver, the adaptor for camera sensor head boards, and the LCD, touch
// and camera cards. Positions 1 to 32 are empty on all of them; only the HDMI
// cards take the standard of their configuration pair from the caller.
#include "generator/cards/CardMaps.h"
#include "generator/cards/HsmcCardTable.h"

namespace {
// RX_BASE and RX_MEDIUM carry bits 0 to 27 without bit 23.
const CardPinRow kCameraLinkReceiver[] = {
    {"RX_BASE[22]..RX_BASE[0]", "85, 71, 67, 65, 61, 66, 59, 62, 60, 56, 54-55, 50, 48, 44, 42, 53, 49, 47, 43, 41-39",
     "input", "2.5V"},
    {"RXCC[4]..RXCC[1]", "68, 72, 74, 78", "output", "2.5V"},
    {"RX_BASE[27]..RX_BASE[24]", "73, 77, 79, 83", "input", "2.5V"},
    {"RXCC_EN, RXSERTFG_EN", "80, 84", "output", "2.5V"},
    {"RXSERTFG, RX_FULL14_HSMC", "86, 89", "input", "2.5V"},
    {"RXSERTC", "90", "output", "2.5V"},
    {"RX_MEDIUM[0]..RX_MEDIUM[22]",
     "126, 91, 95, 97, 101, 103, 107, 109, 113, 115, 119, 121, 125, 127, 131, 133, 137, 139, 143, 145, 151, 149, 155",
     "input", "2.5V"},
    {"RXSERTC_EN", "92", "output", "2.5V"},
    {"RXCLK_BASE, RXCLK_FULL", "96, 98", "input", "2.5V"},
    {"RX2SERTC_EN", "102", "output", "2.5V"},
    {"RX2SERTFG", "104", "input", "2.5V"},
    {"RX2SERTFG_EN", "108", "output", "2.5V"},
    {"RX2CC[1]..RX2CC[4], RX2CC_EN", "110, 114, 116, 120, 122", "output", "2.5V"},
    {"RX_MEDIUM[27]..RX_MEDIUM[24]", "128, 132, 134, 157", "input", "2.5V"},
    {"RX2SERTC", "138", "output", "2.5V"},
    {"RX_FULL9_HSMC, RX_FULL10_HSMC, RX_FULL11_HSMC, RX_FULL12_HSMC, RX_FULL13_HSMC", "140, 144, 146, 150, 152",
     "input", "2.5V"},
    {"RXCLK_MEDIUM, RX_FULL27_HSMC", "156, 158", "input", "2.5V"},
};

// The transmitter table. Its 12-bit colour buses are listed from the top bit down, so TX_RD[11]
// lands on 53 and TX_RD[0] on 85, twelve positions for twelve names. Only the I2C pair at 33 and
// 34 names "i2cIoStd".
const CardPinRow kHdmiTx[] = {
    {"HDMI_TX_SDA", "33", "inout", "i2cIoStd"},
    {"HDMI_TX_SCL", "34", "output", "i2cIoStd"},
    {"TX_PCSCL", "42", "output", "2.5V"},
    {"TX_PCSDA, TX_CEC", "44, 48", "inout", "2.5V"},
    {"TX_RST_N", "50", "output", "2.5V"},
    {"TX_RD[11]..TX_RD[0]", "53, 55, 59, 61, 65, 67, 71, 73, 77, 79, 83, 85", "output", "2.5V"},
    {"TX_INT_N", "54", "input", "2.5V"},
    {"TX_DSR3L, TX_DSR3R, TX_DSR2L, TX_DSR2R, TX_DSR1L, TX_DSR1R, TX_DSR0L, TX_PCLK, TX_SCK",
     "56, 60, 62, 66, 78, 80, 86, 90, 92", "output", "2.5V"},
    {"TX_GD[11]..TX_GD[0]", "101, 103, 107, 109, 113, 115, 119, 121, 125, 127, 131, 133", "output", "2.5V"},
    {"TX_I2S[0]..TX_I2S[3]", "102, 104, 151, 149", "output", "2.5V"},
    {"TX_BD[11]..TX_BD[0]", "137, 108, 110, 114, 116, 120, 122, 126, 128, 132, 134, 138", "output", "2.5V"},
    {"TX_DE, TX_HS, TX_SPDIF, TX_VS, TX_WS, TX_DSR0R, TX_MCLK, TX_DCLK", "140, 144, 145, 146, 150, 152, 155, 157",
     "output", "2.5V"},
};

// The receiver table. RX_RD and RX_GD run from bit 11 down, but RX_BD runs from bit 0 up, ending
// on the out-of-order positions 152, 150, 146 and 144. Its I2C pair at 33 and 34 uses the same
// "i2cIoStd" key as the transmitter.
const CardPinRow kHdmiRx[] = {
    {"HDMI_RX_SDA", "33", "inout", "i2cIoStd"},
    {"HDMI_RX_SCL", "34", "output", "i2cIoStd"},
    {"RX_RST_N, EDID_WP_N", "55-56", "output", "2.5V"},
    {"RX_SCDT", "59", "input", "2.5V"},
    {"RX1_CEC", "60", "inout", "2.5V"},
    {"RX_INT_N", "61", "input", "2.5V"},
    {"RX1_HPD_N", "62", "output", "2.5V"},
    {"RX_RD[11]..RX_RD[0]", "65, 67, 71, 73, 77, 79, 83, 85, 89, 91, 101, 103", "input", "2.5V"},
    {"RX_MUTE, RX_DSD, RX_SPDIF", "66, 68, 72", "input", "2.5V"},
    {"RX_I2S[0]..RX_I2S[3]", "74, 86, 84, 80", "input", "2.5V"},
    {"RX_WS", "78", "input", "2.5V"},
    {"RX0_HPD_N", "90", "output", "2.5V"},
    {"RX0_CEC", "92", "inout", "2.5V"},
    {"RX_MCLK, RX_SCK", "96, 98", "input", "2.5V"},
    {"RX_PCSCL", "102", "output", "2.5V"},
    {"RX_PCSDA", "104", "inout", "2.5V"},
    {"RX_GD[11]..RX_GD[0]", "107, 109, 113, 115, 119, 121, 125, 127, 131, 133, 137, 139", "input", "2.5V"},
    {"RX_EVENODD, RX_VS, RX_HS, RX_DE", "108, 110, 114, 116", "input", "2.5V"},
    {"RX_BD[0]..RX_BD[11]", "120, 122, 126, 128, 132, 134, 138, 140, 152, 150, 146, 144", "input", "2.5V"},
    {"RX0_DDC_SCL, RX0_DDC_SDA, RX1_DDC_SCL, RX1_DDC_SDA", "143, 145, 149, 151", "inout", "2.5V"},
    {"RX_PCLK", "156", "input", "2.5V"},
};

// Only the positive leg of each LVDS pair is a pin.
const CardPinRow kMistrell[] = {
    {"IMG_IN_FV", "42", "input", "2.5V"},
    {"CK_FPGA_MCLK", "43", "output", "2.5V"},
    {"IMG_IN_LV", "48", "input", "2.5V"},
    {"IMG_DIN[11]..IMG_DIN[0]", "66-90/6, 102-114/6, 54, 60, 120, 126", "input", "2.5V"},
    {"SENSOR_RST, SHUTTER, DEMO2_I2C_SCL", "61, 67, 73", "output", "2.5V"},
    {"DEMO2_I2C_SDA", "79", "inout", "2.5V"},
    {"BUF_HISPI_CLK0_EN, BUF_HISPI_DATA0_EN", "85, 91", "output", "2.5V"},
    {"CK_IMG_IN_PIXCLK", "96", "input", "2.5V"},
    {"BUF_HISPI_DATA1_EN, BUF_HISPI_DATA2_EN, BUF_HISPI_DATA3_EN", "103, 109, 115", "output", "2.5V"},
    {"LVDS_DATA_p[0]..LVDS_DATA_p[3]", "132, 150, 138, 144", "input", "LVDS"},
    {"CK_LVDS_CLK0_p", "156", "input", "LVDS"},
};

// The 8-inch LCD, touch and camera card. Its camera serial clock is driven.
const CardPinRow kVarnosk[] = {
    {"CAMERA_D[0]..CAMERA_D[11]", "60, 62, 66, 68, 72, 74, 78, 80, 84, 86, 90, 92", "input", "2.5V"},
    {"CAMERA_STROBE, CAMERA_LVAL, CAMERA_FVAL", "67, 71, 73", "input", "2.5V"},
    {"CAMERA_RESET_N, CAMERA_SCLK, CAMERA_TRIGGER", "79, 85, 89", "output", "2.5V"},
    {"CAMERA_SDATA", "91", "inout", "2.5V"},
    {"CAMERA_XCLKIN", "95", "output", "2.5V"},
    {"CAMERA_PIXCLK", "96", "input", "2.5V"},
    {"LCD_DIM, TOUCH_DCLK, TOUCH_CS_N, TOUCH_DIN", "107, 108, 110, 114", "output", "2.5V"},
    {"LCD_B[5]..LCD_B[0]", "115, 121, 125, 151, 149, 145", "output", "2.5V"},
    {"TOUCH_BUSY, TOUCH_DOUT, TOUCH_PENIRQ_N", "116, 120, 122", "input", "2.5V"},
    {"LCD_R[0]..LCD_R[5]", "127, 131, 133, 137, 139, 143", "output", "2.5V"},
    {"LCD_DEN", "132", "output", "2.5V"},
    {"LCD_G[0]..LCD_G[5]", "138, 140, 144, 146, 150, 152", "output", "2.5V"},
    {"LCD_NCLK", "157", "output", "2.5V"},
};

// The second version adds an accelerometer; the card connects all of its
// lines as inputs.
const CardPinRow kVarnosk2Accelerometer[] = {
    {"GSENSOR_INT1, GSENSOR_INT2, GSENSOR_CS_n, GSENSOR_ALT_ADDR, GSENSOR_SDA_SDI_SDIO, GSENSOR_SCL_SCLK",
     "41, 43, 49, 53, 55, 57", "input", "2.5V"},
};

// Multi-touch LCD and camera card. Its camera serial clock is an input.
const CardPinRow kNessaquin[] = {
    {"CAMERA_SCLK", "41", "input", "2.5V"},
    {"CAMERA_SDATA", "43", "inout", "2.5V"},
    {"CAMERA_FVAL", "47", "input", "2.5V"},
    {"CAMERA_D[0]..CAMERA_D[11]", "48, 50, 54, 56, 60, 62, 66, 68, 72, 74, 78, 80", "input", "2.5V"},
    {"CAMERA_LVAL, CAMERA_STROBE", "49, 53", "input", "2.5V"},
    {"CAMERA_TRIGGER, CAMERA_RESET_n, GSENSOR_CS_n", "55, 59, 61", "output", "2.5V"},
    {"GSENSOR_INT1, GSENSOR_INT2", "65, 67", "input", "2.5V"},
    {"GSENSOR_ALT_ADDR", "71", "output", "2.5V"},
    {"GSENSOR_SDA_SDI_SDIO", "73", "inout", "2.5V"},
    {"GSENSOR_SCL_SCLK", "77", "output", "2.5V"},
    {"LCD_UPDN, LCD_DITH, LCD_RSTB, LCD_MODE, LCD_DE, LCD_POWER_CTL, LCD_SHLR, CAMERA_XCLKIN", "83-86, 89-91, 95",
     "output", "2.5V"},
    {"CAMERA_PIXCLK", "96", "input", "2.5V"},
    {"LCD_B[7]..LCD_B[0]", "102, 104, 108, 110, 101, 103, 107, 109", "output", "2.5V"},
    {"LSENSOR_ADDR_SEL", "113", "output", "2.5V"},
    {"LCD_G[7]..LCD_G[0]", "114, 116, 120, 122, 126, 128, 132, 134", "output", "2.5V"},
    {"LSENSOR_SCL", "115", "output", "2.5V"},
    {"LSENSOR_SDA", "119", "inout", "2.5V"},
    {"LSENSOR_INT", "121", "input", "2.5V"},
    {"LCD_R[7]..LCD_R[0]", "125, 127, 131, 133, 137, 139, 143, 145", "output", "2.5V"},
    {"LCD_DIM", "138", "output", "2.5V"},
    {"TOUCH_INT_n", "146", "input", "2.5V"},
    {"LCD_HSD", "149", "output", "2.5V"},
    {"TOUCH_I2C_SDA", "150", "inout", "2.5V"},
    {"LCD_VSD, TOUCH_I2C_SCL, LCD_DCLK", "151, 152, 157", "output", "2.5V"},
};
}  // namespace

// Passes no CardParameters because every row of the Camera Link table names the fixed "2.5V"
// standard; no caller-chosen standard applies.
void BuildCameraLinkReceiverCard(TConnector* pConnector) { BuildHsmcCardFromTable(pConnector, {kCameraLinkReceiver}); }

// Gives the transmitter card the caller's standard for its configuration I2C pair only.
void BuildHdmiTxCard(TConnector* pConnector, uint8_t i2cIoStd)
{
    // The key "i2cIoStd" must match the standard column of kHdmiTx's first two rows.
    BuildHsmcCardFromTable(pConnector, {kHdmiTx}, CardParameters().Standard("i2cIoStd", i2cIoStd));
}

// Gives the receiver card the caller's standard for its configuration I2C pair only.
void BuildHdmiRxCard(TConnector* pConnector, uint8_t i2cIoStd)
{
    // Uses the same key as the transmitter builder, so both HDMI cards read the argument the same
    // way.
    BuildHsmcCardFromTable(pConnector, {kHdmiRx}, CardParameters().Standard("i2cIoStd", i2cIoStd));
}

// No parameters: the table uses only the fixed "2.5V" and "LVDS" standards. IMG_DIN takes twelve
// positions: 66-90/6 gives five, 102-114/6 gives three, and the four single positions 54, 60, 120
// and 126 make twelve.
void BuildMistrellCard(TConnector* pConnector) { BuildHsmcCardFromTable(pConnector, {kMistrell}); }
// The first Varnosk card is its single table with fixed standards.
void BuildVarnoskCard(TConnector* pConnector) { BuildHsmcCardFromTable(pConnector, {kVarnosk}); }
// The second version is the first card's table plus the accelerometer rows.
void BuildVarnosk2Card(TConnector* pConnector)
{
    // The two tables are placed together. The accelerometer positions 41 to 57 sit below
    // kVarnosk's lowest position, 60, so the two tables claim no position twice.
    BuildHsmcCardFromTable(pConnector, {kVarnosk, kVarnosk2Accelerometer});
}
// A single table with fixed standards, so no parameters are passed.
void BuildNessaquinCard(TConnector* pConnector) { BuildHsmcCardFromTable(pConnector, {kNessaquin}); }
