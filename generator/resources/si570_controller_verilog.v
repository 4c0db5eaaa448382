// si570_controller
//
// Sets the Si570 programmable oscillator to one of seven output frequencies
// over I2C. Some 21 ms after reset (initial_config), and again on every
// rising edge of iStart, it reloads the part's factory settings, works out
// the crystal frequency from them, computes HS_DIV, N1 and RFREQ for the mode
// on iFREQ_MODE and writes them with the freeze / write / unfreeze / NewFreq
// sequence (see i2c_reg_controller for the steps).
//
//   iFREQ_MODE  0 100 MHz   1 125 MHz   2 156.25 MHz   3 250 MHz
//               4 312.5 MHz 5 322.265 MHz  6 644.5312 MHz
//               7 keep the factory start-up frequency
//
// Blocks: initial_config (start pulse), i2c_reg_controller (sequence and
// arithmetic, with edge_detector on iStart), i2c_controller (clock_divider
// and i2c_bus_controller: the I2C master).
//
// Ports
//   iCLK                        system clock, 50 MHz
//   iRST_n                      reset, active low (asynchronous; released
//                               in step with iCLK inside)
//   iStart                      rising edge starts a new run; may be left
//                               unconnected (reads as low)
//   iFREQ_MODE                  frequency mode, taken at the start of a run
//   I2C_CLK                     I2C clock to the Si570, 100 kHz
//   I2C_DATA                    I2C data, open drain (board pull-up)
//   oController_Ready           high while idle
//   oSI570_ONE_CLK_CONFIG_DONE  high once the chosen frequency is applied
//   oREAD_Data                  last byte read from the Si570
//
// Parameters
//   I2C_CLK_DIV    iCLK cycles per quarter SCL period (125: 100 kHz at 50 MHz)
//   START_DELAY    iCLK cycles from reset to the first run
//   DEBOUNCE       iCLK cycles iStart must be stable
//   SI570_ADDR     7-bit I2C address of the part (0x55 unless ordered otherwise)
//   FSTART_HZ      factory start-up output frequency of the fitted part

module si570_controller #(
    parameter [15:0] I2C_CLK_DIV = 16'd125,
    parameter [23:0] START_DELAY = 24'd1048576,
    parameter [19:0] DEBOUNCE    = 20'd50000,
    parameter [6:0]  SI570_ADDR  = 7'h55,
    parameter [31:0] FSTART_HZ   = 32'd100000000
) (
    input        iCLK,
    input        iRST_n,
    input        iStart,
    input  [2:0] iFREQ_MODE,
    output       I2C_CLK,
    inout        I2C_DATA,
    output       oController_Ready,
    output       oSI570_ONE_CLK_CONFIG_DONE,
    output [7:0] oREAD_Data
);

    // Reset: asserted at once, released on a clock edge.
    reg [1:0] rst_sync;
    always @(posedge iCLK or negedge iRST_n) begin
        if (!iRST_n)
            rst_sync <= 2'b00;
        else
            rst_sync <= {rst_sync[0], 1'b1};
    end
    wire rst_n = rst_sync[1];

    wire        init_start;
    wire        go;
    wire        rd;
    wire [7:0]  reg_addr;
    wire [2:0]  bytes;
    wire [47:0] wr_data;
    wire [47:0] rd_data;
    wire        busy;
    wire        done;
    wire        ack_err;

    initial_config #(
        .DELAY(START_DELAY)
    ) u_initial_config (
        .iCLK           (iCLK),
        .iRST_n         (rst_n),
        .oINITIAL_START (init_start)
    );

    i2c_reg_controller #(
        .FSTART_HZ(FSTART_HZ),
        .DEBOUNCE (DEBOUNCE)
    ) u_reg_controller (
        .iCLK                       (iCLK),
        .iRST_n                     (rst_n),
        .iINIT_START                (init_start),
        .iSTART                     (iStart),
        .iFREQ_MODE                 (iFREQ_MODE),
        .oGO                        (go),
        .oREAD                      (rd),
        .oREG_ADDR                  (reg_addr),
        .oBYTES                     (bytes),
        .oWR_DATA                   (wr_data),
        .iRD_DATA                   (rd_data),
        .iDONE                      (done),
        .iACK_ERR                   (ack_err),
        .oController_Ready          (oController_Ready),
        .oSI570_ONE_CLK_CONFIG_DONE (oSI570_ONE_CLK_CONFIG_DONE),
        .oREAD_Data                 (oREAD_Data)
    );

    // The sequencer waits for oDONE; the busy flag is not needed here.
    /* verilator lint_off UNUSEDSIGNAL */
    wire unused_busy = busy;
    /* verilator lint_on UNUSEDSIGNAL */

    i2c_controller #(
        .CLK_DIV(I2C_CLK_DIV)
    ) u_i2c (
        .iCLK        (iCLK),
        .iRST_n      (rst_n),
        .iGO         (go),
        .iREAD       (rd),
        .iSLAVE_ADDR (SI570_ADDR),
        .iREG_ADDR   (reg_addr),
        .iBYTES      (bytes),
        .iWR_DATA    (wr_data),
        .oRD_DATA    (rd_data),
        .oBUSY       (busy),
        .oDONE       (done),
        .oACK_ERR    (ack_err),
        .I2C_SCLK    (I2C_CLK),
        .I2C_SDAT    (I2C_DATA)
    );

endmodule
