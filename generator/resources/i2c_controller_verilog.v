// i2c_controller
//
// A complete I2C register-transfer master in one block: clock_divider paces
// i2c_bus_controller from the system clock. The transfer interface is that
// of i2c_bus_controller (see there for the frame formats):
//
//   set iREAD, iSLAVE_ADDR, iREG_ADDR, iBYTES and iWR_DATA, pulse iGO for one
//   cycle while oBUSY is low, wait for the one-cycle oDONE pulse, then check
//   oACK_ERR and take oRD_DATA (last byte read in [7:0]).
//
// Ports
//   iCLK, iRST_n   system clock, asynchronous reset (active low)
//   iGO ... iWR_DATA, oRD_DATA, oBUSY, oDONE, oACK_ERR   transfer interface
//   I2C_SCLK       bus clock (push-pull)
//   I2C_SDAT       bus data (open drain, needs the board's pull-up)
//
// Parameter
//   CLK_DIV        iCLK cycles per quarter SCL period; SCL = f(iCLK) / (4 * CLK_DIV)
//                  (125 gives 100 kHz from 50 MHz)

module i2c_controller #(
    parameter [15:0] CLK_DIV = 16'd125
) (
    input         iCLK,
    input         iRST_n,
    input         iGO,
    input         iREAD,
    input  [6:0]  iSLAVE_ADDR,
    input  [7:0]  iREG_ADDR,
    input  [2:0]  iBYTES,
    input  [47:0] iWR_DATA,
    output [47:0] oRD_DATA,
    output        oBUSY,
    output        oDONE,
    output        oACK_ERR,
    output        I2C_SCLK,
    inout         I2C_SDAT
);

    wire tick;

    clock_divider #(
        .DIVIDER(CLK_DIV)
    ) u_clock_divider (
        .iCLK     (iCLK),
        .iRST_n   (iRST_n),
        .oCLK_OUT (tick)
    );

    i2c_bus_controller u_bus (
        .iCLK        (iCLK),
        .iRST_n      (iRST_n),
        .iTICK       (tick),
        .iGO         (iGO),
        .iREAD       (iREAD),
        .iSLAVE_ADDR (iSLAVE_ADDR),
        .iREG_ADDR   (iREG_ADDR),
        .iBYTES      (iBYTES),
        .iWR_DATA    (iWR_DATA),
        .oRD_DATA    (oRD_DATA),
        .oBUSY       (oBUSY),
        .oDONE       (oDONE),
        .oACK_ERR    (oACK_ERR),
        .I2C_SCL     (I2C_SCLK),
        .I2C_SDA     (I2C_SDAT)
    );

endmodule
