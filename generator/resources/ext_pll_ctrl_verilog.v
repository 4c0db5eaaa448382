// ext_pll_ctrl
//
// Sets the board's external clock devices through the clock-manager device
// (the board's MAX controller) over a 2-wire bus. Three devices each take a
// 4-bit setting:
//   0 leave the device as it powers up, 1 switch it off,
//   2 62.5  3 75  4 100  5 125  6 150  7 156.25  8 187.5  9 200  10 250
//   11 312.5  12 625 MHz  (13 to 15 are ignored by the clock manager)
//
// Each rising edge of conf_wr writes clk1_set_wr, clk2_set_wr and
// clk3_set_wr (taken when the frame starts); each rising edge of conf_rd
// reads the three settings back into clk1_set_rd .. clk3_set_rd. An edge that
// comes while a frame is going on is kept and served afterwards (one frame
// per edge, writes first). conf_ready is low from the edge to the end of the
// frame. conf_wr and conf_rd may be left unconnected: a high-impedance or
// unknown level counts as low.
//
// Wire protocol (I2C-like timing, our own framing)
//   max_sclk   driven by this master (push-pull), idle high
//   max_sdat   open drain: pulled low or released by either side, pulled up
//              on the board; never driven high
//   bit        data changes while SCLK is low and is sampled on the rising
//              edge of SCLK; one bit per SCLK period
//   START      SDAT falls while SCLK is high; STOP: SDAT rises while SCLK is high
//   frame      START, command, A, byte 1, A, byte 2, A/N, STOP
//              (A: acknowledge, SDAT low in the 9th SCLK period; N: released)
//   command    8'hA0 write, 8'hA1 read (device code 4'b1010, 3'b000, R/W)
//   byte 1     {clk1_set, clk2_set}   byte 2  {clk3_set, 4'b0000}
//   write      the clock manager acknowledges the command and both bytes and
//              applies the three settings after the STOP
//   read       the clock manager acknowledges the command and sends byte 1
//              and byte 2; the master acknowledges byte 1 and leaves byte 2
//              unacknowledged
// A frame the clock manager does not acknowledge ends at once with a STOP;
// the settings read back are then left unchanged.
//
// Ports
//   osc_50                      50 MHz clock
//   rstn                        reset, active low (asynchronous)
//   clk1_set_wr .. clk3_set_wr  settings to write
//   clk1_set_rd .. clk3_set_rd  settings read back
//   conf_wr, conf_rd            rising-edge triggers
//   conf_ready                  high while idle with nothing pending
//   max_sclk, max_sdat          2-wire bus
//
// Parameter
//   CLK_DIV   osc_50 cycles per quarter SCLK period (125: 100 kHz)

// The project receives this module as EXT_PLL_CTRL.v (upper case, as the
// generator has always named it), so the file name cannot follow the module
// name.
/* verilator lint_off DECLFILENAME */
module ext_pll_ctrl #(
    parameter [15:0] CLK_DIV = 16'd125
) (
    input            osc_50,
    input            rstn,
    input      [3:0] clk1_set_wr,
    input      [3:0] clk2_set_wr,
    input      [3:0] clk3_set_wr,
    output reg [3:0] clk1_set_rd,
    output reg [3:0] clk2_set_rd,
    output reg [3:0] clk3_set_rd,
    input            conf_wr,
    input            conf_rd,
    output           conf_ready,
    output reg       max_sclk,
    inout            max_sdat
);

    localparam [15:0] TICK_LAST = (CLK_DIV == 16'd0) ? 16'd0 : CLK_DIV - 16'd1;

    localparam [2:0] S_IDLE  = 3'd0,
                     S_START = 3'd1,
                     S_TX    = 3'd2,
                     S_RX    = 3'd3,
                     S_STOP  = 3'd4;

    // reset: asserted at once, released on a clock edge
    reg [1:0] rst_sync;
    always @(posedge osc_50 or negedge rstn) begin
        if (!rstn)
            rst_sync <= 2'b00;
        else
            rst_sync <= {rst_sync[0], 1'b1};
    end
    wire rst_n = rst_sync[1];

    reg [2:0]  state;
    reg [1:0]  phase;
    reg [3:0]  bit_no;     // 0..7 data, 8 acknowledge
    reg [1:0]  byte_no;    // 0 command, 1 and 2 data
    reg [7:0]  shift;
    reg [15:0] data;       // byte 1 and byte 2
    reg        reading;
    reg        nack;
    reg        sda_low;
    reg [15:0] tick_count;
    reg        tick;
    reg [2:0]  wr_sync;
    reg [2:0]  rd_sync;
    reg        wr_pending;
    reg        rd_pending;

    assign max_sdat   = sda_low ? 1'b0 : 1'bz;
    assign conf_ready = (state == S_IDLE) && !wr_pending && !rd_pending;

    // released or unknown bus reads as high (a NACK, never a false ACK)
    wire sda_in = (max_sdat == 1'b0) ? 1'b0 : 1'b1;

    // quarter-bit strobe
    always @(posedge osc_50 or negedge rst_n) begin
        if (!rst_n) begin
            tick_count <= 16'd0;
            tick       <= 1'b0;
        end else if (tick_count >= TICK_LAST) begin
            tick_count <= 16'd0;
            tick       <= 1'b1;
        end else begin
            tick_count <= tick_count + 16'd1;
            tick       <= 1'b0;
        end
    end

    // Triggers: only a clear 1 counts as high, so an open input gives no edge.
    always @(posedge osc_50 or negedge rst_n) begin
        if (!rst_n) begin
            wr_sync <= 3'b000;
            rd_sync <= 3'b000;
        end else begin
            if (conf_wr == 1'b1)
                wr_sync <= {wr_sync[1:0], 1'b1};
            else
                wr_sync <= {wr_sync[1:0], 1'b0};
            if (conf_rd == 1'b1)
                rd_sync <= {rd_sync[1:0], 1'b1};
            else
                rd_sync <= {rd_sync[1:0], 1'b0};
        end
    end
    wire wr_edge = wr_sync[1] && !wr_sync[2];
    wire rd_edge = rd_sync[1] && !rd_sync[2];

    always @(posedge osc_50 or negedge rst_n) begin
        if (!rst_n) begin
            state       <= S_IDLE;
            phase       <= 2'd0;
            bit_no      <= 4'd0;
            byte_no     <= 2'd0;
            shift       <= 8'd0;
            data        <= 16'd0;
            reading     <= 1'b0;
            nack        <= 1'b0;
            sda_low     <= 1'b0;
            max_sclk    <= 1'b1;
            wr_pending  <= 1'b0;
            rd_pending  <= 1'b0;
            clk1_set_rd <= 4'd0;
            clk2_set_rd <= 4'd0;
            clk3_set_rd <= 4'd0;
        end else begin
            if (wr_edge) wr_pending <= 1'b1;
            if (rd_edge) rd_pending <= 1'b1;

            if (state == S_IDLE) begin
                max_sclk <= 1'b1;
                sda_low  <= 1'b0;
                phase    <= 2'd0;
                nack     <= 1'b0;
                if (wr_pending) begin
                    wr_pending <= 1'b0;
                    reading    <= 1'b0;
                    data       <= {clk1_set_wr, clk2_set_wr, clk3_set_wr, 4'b0000};
                    state      <= S_START;
                end else if (rd_pending) begin
                    rd_pending <= 1'b0;
                    reading    <= 1'b1;
                    state      <= S_START;
                end
            end else if (tick) begin
                phase <= phase + 2'd1;
                case (state)
                    S_START: begin
                        case (phase)
                            2'd0: sda_low <= 1'b0;
                            2'd1: max_sclk <= 1'b1;
                            2'd2: sda_low <= 1'b1;
                            default: begin
                                max_sclk <= 1'b0;
                                shift    <= {7'b1010_000, reading};
                                bit_no   <= 4'd0;
                                byte_no  <= 2'd0;
                                state    <= S_TX;
                            end
                        endcase
                    end

                    S_TX: begin
                        case (phase)
                            2'd0: sda_low <= (bit_no == 4'd8) ? 1'b0 : !shift[7];
                            2'd1: max_sclk <= 1'b1;
                            2'd2: if (bit_no == 4'd8) nack <= sda_in;
                            default: begin
                                max_sclk <= 1'b0;
                                if (bit_no != 4'd8) begin
                                    shift  <= {shift[6:0], 1'b0};
                                    bit_no <= bit_no + 4'd1;
                                end else begin
                                    bit_no <= 4'd0;
                                    if (nack || byte_no == 2'd2) begin
                                        state <= S_STOP;
                                    end else if (reading) begin
                                        state   <= S_RX;
                                        byte_no <= 2'd1;
                                    end else begin
                                        shift   <= (byte_no == 2'd0) ? data[15:8] : data[7:0];
                                        byte_no <= byte_no + 2'd1;
                                    end
                                end
                            end
                        endcase
                    end

                    S_RX: begin
                        case (phase)
                            // acknowledge byte 1, leave byte 2 unacknowledged
                            2'd0: sda_low <= (bit_no == 4'd8) && (byte_no == 2'd1);
                            2'd1: max_sclk <= 1'b1;
                            2'd2: if (bit_no != 4'd8) shift <= {shift[6:0], sda_in};
                            default: begin
                                max_sclk <= 1'b0;
                                if (bit_no != 4'd8) begin
                                    bit_no <= bit_no + 4'd1;
                                end else begin
                                    bit_no <= 4'd0;
                                    if (byte_no == 2'd1) begin
                                        data[15:8] <= shift;
                                        byte_no    <= 2'd2;
                                    end else begin
                                        clk1_set_rd <= data[15:12];
                                        clk2_set_rd <= data[11:8];
                                        clk3_set_rd <= shift[7:4];
                                        state       <= S_STOP;
                                    end
                                end
                            end
                        endcase
                    end

                    default: begin   // S_STOP
                        case (phase)
                            2'd0: sda_low <= 1'b1;
                            2'd1: max_sclk <= 1'b1;
                            2'd2: sda_low <= 1'b0;
                            default: state <= S_IDLE;
                        endcase
                    end
                endcase
            end
        end
    end

endmodule
