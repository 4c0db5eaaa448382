// i2c_reg_controller
//
// Sequences the Si570 register transfers that set the oscillator to one of
// seven output frequencies, and computes the new divider and RFREQ values.
//
// Frequency modes (iFREQ_MODE, taken when a run starts):
//   0 100 MHz       HS_DIV 5  N1 10  fDCO 5000 MHz
//   1 125 MHz       HS_DIV 5  N1 8   fDCO 5000 MHz
//   2 156.25 MHz    HS_DIV 4  N1 8   fDCO 5000 MHz
//   3 250 MHz       HS_DIV 5  N1 4   fDCO 5000 MHz
//   4 312.5 MHz     HS_DIV 4  N1 4   fDCO 5000 MHz
//   5 322.265 MHz   HS_DIV 4  N1 4   fDCO 5156.24 MHz
//   6 644.5312 MHz  HS_DIV 4  N1 2   fDCO 5156.2496 MHz
//   7               no new frequency: the part is left at its start-up
//                   frequency (step 1 below only)
// Every fDCO lies inside the DCO range of 4850 to 5670 MHz.
//
// A run starts on the one-cycle pulse iINIT_START or on a debounced rising
// edge of iSTART (edge_detector); a request during a run is kept and served
// after it. A run does, in this order:
//   1. write register 135 = 0x01 (RECALL: reload the factory start-up
//      values), then read 135 until RECALL has cleared;
//   2. read registers 7 to 12: HS_DIV0, N1_0 and RFREQ0 of the start-up
//      frequency FSTART_HZ, which fix the crystal frequency
//      fXTAL = FSTART_HZ * HS_DIV0 * N1_0 / RFREQ0;
//   3. compute RFREQ = fDCO / fXTAL = RFREQ0 * fDCO / (FSTART_HZ * HS_DIV0 * N1_0)
//      with a sequential shift-and-add multiplier and a restoring divider,
//      rounded to the nearest step of 2^-28 (about 100 clock cycles);
//   4. write register 137 = 0x10 (freeze the DCO);
//   5. write registers 7 to 12 with the new HS_DIV, N1 and RFREQ;
//   6. write register 137 = 0x00 (unfreeze the DCO);
//   7. write register 135 = 0x40 (NewFreq), then read 135 until NewFreq has
//      cleared.
// The register layout is that of the 20 ppm and 50 ppm parts (registers 7 to
// 12). A transfer the chip does not acknowledge, a status bit that does not
// clear after 255 reads, or register contents that give no valid RFREQ end
// the run without oSI570_ONE_CLK_CONFIG_DONE; the controller is then idle
// and ready for the next start.
//
// Ports
//   iCLK, iRST_n       system clock, asynchronous reset (active low)
//   iINIT_START        one-cycle start pulse (initial_config)
//   iSTART             start on a rising edge; may be left unconnected
//   iFREQ_MODE         frequency mode, see above
//   oGO ... oWR_DATA   transfer request to i2c_controller
//   iRD_DATA, iDONE, iACK_ERR   transfer result from i2c_controller
//   oController_Ready  high while no run is going on or waiting
//   oSI570_ONE_CLK_CONFIG_DONE  high after a successful run, low from the
//                      start of the next run
//   oREAD_Data         the byte read last from the chip (register 135 at the
//                      end of a run)
//
// Parameters
//   FSTART_HZ          start-up (factory) output frequency of the fitted part
//   DEBOUNCE           debounce cycles for iSTART

module i2c_reg_controller #(
    parameter [31:0] FSTART_HZ = 32'd100000000,
    parameter [19:0] DEBOUNCE  = 20'd50000
) (
    input             iCLK,
    input             iRST_n,
    input             iINIT_START,
    input             iSTART,
    input      [2:0]  iFREQ_MODE,
    output reg        oGO,
    output reg        oREAD,
    output reg [7:0]  oREG_ADDR,
    output reg [2:0]  oBYTES,
    output reg [47:0] oWR_DATA,
    input      [47:0] iRD_DATA,
    input             iDONE,
    input             iACK_ERR,
    output            oController_Ready,
    output reg        oSI570_ONE_CLK_CONFIG_DONE,
    output reg [7:0]  oREAD_Data
);

    localparam [3:0] S_IDLE         = 4'd0,
                     S_RECALL       = 4'd1,
                     S_RECALL_WAIT  = 4'd2,
                     S_READ         = 4'd3,
                     S_MUL          = 4'd4,
                     S_DIV          = 4'd5,
                     S_FREEZE       = 4'd6,
                     S_WRITE        = 4'd7,
                     S_UNFREEZE     = 4'd8,
                     S_NEWFREQ      = 4'd9,
                     S_NEWFREQ_WAIT = 4'd10;

    localparam [7:0] REG_CONFIG  = 8'd7,
                     REG_CONTROL = 8'd135,
                     REG_FREEZE  = 8'd137;

    localparam [7:0] MAX_POLLS = 8'd255;

    // {HS_DIV code, N1 - 1, fDCO in Hz} of a mode; the HS_DIV code is HS_DIV - 4.
    function [42:0] mode_setting;
        input [2:0] mode;
        begin
            case (mode)
                3'd0:    mode_setting = {3'd1, 7'd9, 33'd5000000000};
                3'd1:    mode_setting = {3'd1, 7'd7, 33'd5000000000};
                3'd2:    mode_setting = {3'd0, 7'd7, 33'd5000000000};
                3'd3:    mode_setting = {3'd1, 7'd3, 33'd5000000000};
                3'd4:    mode_setting = {3'd0, 7'd3, 33'd5000000000};
                3'd5:    mode_setting = {3'd0, 7'd3, 33'd5156240000};
                default: mode_setting = {3'd0, 7'd1, 33'd5156249600};
            endcase
        end
    endfunction

    wire start_rise;

    // Only rising edges start a run; the falling-edge output stays open.
    /* verilator lint_off PINCONNECTEMPTY */
    edge_detector #(
        .DEBOUNCE(DEBOUNCE)
    ) u_start_edge (
        .iCLK          (iCLK),
        .iRST_n        (iRST_n),
        .iTrigger_in   (iSTART),
        .oRising_edge  (start_rise),
        .oFalling_edge ()
    );
    /* verilator lint_on PINCONNECTEMPTY */

    reg  [3:0]  state;
    reg         issued;      // the current state's transfer is on the bus
    reg         start_req;
    reg  [2:0]  mode;
    reg  [7:0]  polls;
    reg  [3:0]  hs_div0;     // 4 .. 11
    reg  [7:0]  n1_0;        // 1 .. 128
    reg  [71:0] mcand;       // multiplier: acc = rfreq0 * fDCO
    reg  [32:0] mplier;
    reg  [71:0] acc;         // then the dividend
    reg  [43:0] rem;       // below den
    reg  [71:0] quo;
    reg  [6:0]  steps;
    reg  [37:0] rfreq;

    wire [42:0] setting = mode_setting(mode);

    // register 135 bit that is polled until it clears: RECALL, then NewFreq
    wire [7:0] poll_bit = (state == S_RECALL_WAIT) ? 8'h01 : 8'h40;

    // FSTART_HZ * HS_DIV0 * N1_0: the start-up DCO frequency
    wire [11:0] hs_n1_0 = {8'd0, hs_div0} * {4'd0, n1_0};
    wire [43:0] den     = {12'd0, FSTART_HZ} * {32'd0, hs_n1_0};
    wire [44:0] rem_in  = {rem, acc[71]};
    wire [43:0] rem_sub = rem_in[43:0] - den;   // exact whenever rem_in >= den

    assign oController_Ready = (state == S_IDLE) && !start_req;

    // The transfer of each bus state
    always @(*) begin
        oREAD     = 1'b0;
        oREG_ADDR = REG_CONTROL;
        oBYTES    = 3'd1;
        oWR_DATA  = 48'd0;
        case (state)
            S_RECALL:       oWR_DATA = {8'h01, 40'd0};
            S_RECALL_WAIT:  oREAD = 1'b1;
            S_READ: begin
                oREAD     = 1'b1;
                oREG_ADDR = REG_CONFIG;
                oBYTES    = 3'd6;
            end
            S_FREEZE: begin
                oREG_ADDR = REG_FREEZE;
                oWR_DATA  = {8'h10, 40'd0};
            end
            S_WRITE: begin
                oREG_ADDR = REG_CONFIG;
                oBYTES    = 3'd6;
                oWR_DATA  = {setting[42:33], rfreq};
            end
            S_UNFREEZE:     oREG_ADDR = REG_FREEZE;
            S_NEWFREQ:      oWR_DATA = {8'h40, 40'd0};
            S_NEWFREQ_WAIT: oREAD = 1'b1;
            default: ;
        endcase
    end

    always @(posedge iCLK or negedge iRST_n) begin
        if (!iRST_n) begin
            state      <= S_IDLE;
            issued     <= 1'b0;
            start_req  <= 1'b0;
            mode       <= 3'd0;
            polls      <= 8'd0;
            hs_div0    <= 4'd4;
            n1_0       <= 8'd1;
            mcand      <= 72'd0;
            mplier     <= 33'd0;
            acc        <= 72'd0;
            rem        <= 44'd0;
            quo        <= 72'd0;
            steps      <= 7'd0;
            rfreq      <= 38'd0;
            oGO        <= 1'b0;
            oREAD_Data <= 8'd0;
            oSI570_ONE_CLK_CONFIG_DONE <= 1'b0;
        end else begin
            oGO <= 1'b0;
            if (iINIT_START || start_rise)
                start_req <= 1'b1;

            case (state)
                S_IDLE: begin
                    issued <= 1'b0;
                    if (start_req) begin
                        start_req <= 1'b0;
                        mode      <= iFREQ_MODE;
                        polls     <= 8'd0;
                        state     <= S_RECALL;
                        oSI570_ONE_CLK_CONFIG_DONE <= 1'b0;
                    end
                end

                S_MUL: begin
                    if (mplier == 33'd0) begin
                        // round to nearest: add half the divisor
                        acc   <= acc + {29'd0, den[43:1]};
                        rem   <= 44'd0;
                        quo   <= 72'd0;
                        steps <= 7'd0;
                        state <= S_DIV;
                    end else begin
                        if (mplier[0])
                            acc <= acc + mcand;
                        mcand  <= {mcand[70:0], 1'b0};
                        mplier <= {1'b0, mplier[32:1]};
                    end
                end

                S_DIV: begin
                    if (rem_in >= {1'b0, den}) begin
                        rem <= rem_sub;
                        quo <= {quo[70:0], 1'b1};
                    end else begin
                        rem <= rem_in[43:0];
                        quo <= {quo[70:0], 1'b0};
                    end
                    acc   <= {acc[70:0], 1'b0};
                    steps <= steps + 7'd1;
                    if (steps == 7'd71)
                        state <= S_FREEZE;
                end

                default: begin
                    if (state == S_FREEZE && !issued && quo[71:38] != 34'd0) begin
                        state <= S_IDLE;          // RFREQ out of range: write nothing
                    end else if (!issued) begin
                        if (state == S_FREEZE)
                            rfreq <= quo[37:0];
                        oGO    <= 1'b1;
                        issued <= 1'b1;
                    end else if (iDONE) begin
                        issued <= 1'b0;
                        if (oREAD)
                            oREAD_Data <= iRD_DATA[7:0];
                        if (iACK_ERR) begin
                            state <= S_IDLE;
                        end else begin
                            case (state)
                                S_RECALL: state <= S_RECALL_WAIT;
                                S_READ: begin
                                    hs_div0 <= {1'b0, iRD_DATA[47:45]} + 4'd4;
                                    n1_0    <= {1'b0, iRD_DATA[44:38]} + 8'd1;
                                    mcand   <= {34'd0, iRD_DATA[37:0]};
                                    mplier  <= setting[32:0];
                                    acc     <= 72'd0;
                                    // an all-zero RFREQ0 is no valid start-up value
                                    state   <= (iRD_DATA[37:0] == 38'd0) ? S_IDLE : S_MUL;
                                end
                                S_FREEZE:   state <= S_WRITE;
                                S_WRITE:    state <= S_UNFREEZE;
                                S_UNFREEZE: state <= S_NEWFREQ;
                                S_NEWFREQ:  state <= S_NEWFREQ_WAIT;
                                default: begin   // S_RECALL_WAIT, S_NEWFREQ_WAIT
                                    if ((iRD_DATA[7:0] & poll_bit) == 8'd0) begin
                                        polls <= 8'd0;
                                        if (state == S_RECALL_WAIT && mode != 3'd7) begin
                                            state <= S_READ;
                                        end else begin
                                            oSI570_ONE_CLK_CONFIG_DONE <= 1'b1;
                                            state <= S_IDLE;
                                        end
                                    end else if (polls == MAX_POLLS) begin
                                        state <= S_IDLE;
                                    end else begin
                                        polls <= polls + 8'd1;
                                    end
                                end
                            endcase
                        end
                    end
                end
            endcase
        end
    end

endmodule
