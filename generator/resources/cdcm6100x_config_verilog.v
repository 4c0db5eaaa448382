// CDCM6100x_Config
//
// Drives the pin-programmed setting of a CDCM61001/CDCM61002/CDCM61004 clock
// synthesizer for one of eleven output frequencies. The chip reads its
// control pins when it leaves reset, so every new setting is applied with a
// low pulse on CLK_RST_n (the chip recalibrates its VCO on the rising edge).
//
// Reference: 25 MHz crystal on the chip's XIN (the crystal fitted on the
// board). Output f = 25 MHz * feedback divider / output divider, with the VCO
// at 25 MHz * prescaler * feedback divider, inside its 1.75 to 2.05 GHz range.
//
//   CLK_PR  prescaler / feedback divider   VCO         CLK_OD  output divider
//   2'b00   3 / 24                         1800 MHz    3'b000  1
//   2'b01   5 / 15                         1875 MHz    3'b001  2
//   2'b10   4 / 20                         2000 MHz    3'b010  3
//   2'b11   3 / 25                         1875 MHz    3'b011  4
//                                                      3'b100  6
//                                                      3'b101  8
//
//   desired_freq  output      CLK_PR  CLK_OD
//   0             62.5 MHz    2'b10   3'b101  (500 / 8)
//   1             75 MHz      2'b00   3'b101  (600 / 8)
//   2             100 MHz     2'b00   3'b100  (600 / 6)
//   3             125 MHz     2'b10   3'b011  (500 / 4)
//   4             150 MHz     2'b00   3'b011  (600 / 4)
//   5             156.25 MHz  2'b11   3'b011  (625 / 4)
//   6             187.5 MHz   2'b01   3'b001  (375 / 2)
//   7             200 MHz     2'b00   3'b010  (600 / 3)
//   8             250 MHz     2'b10   3'b001  (500 / 2)
//   9             312.5 MHz   2'b11   3'b001  (625 / 2)
//   10            625 MHz     2'b11   3'b000  (625 / 1)
//   11 to 15      no output: CLK_CE low and CLK_RST_n held low (chip off);
//                 the divider pins keep the 62.5 MHz setting
//
// CLK_OS is 2'b01 (LVDS outputs) for every setting and CLK_CE is high for
// codes 0 to 10.
//
// Reset sequence: while recal_n is low, CLK_RST_n and CLK_CE are low. After
// recal_n rises the setting of desired_freq is put on the pins and CLK_RST_n
// stays low RESET_HOLD more cycles, then rises. When desired_freq changes
// (and has been stable for two cycles) the new setting goes onto the pins and
// CLK_RST_n is pulsed low for RESET_HOLD cycles again.
//
// Ports
//   clk_50m       50 MHz system clock
//   recal_n       reset / recalibrate, active low (asynchronous)
//   desired_freq  frequency code, see above
//   CLK_CE        chip enable
//   CLK_OD        output divider select OD2..OD0
//   CLK_OS        output type select OS1..OS0
//   CLK_PR        prescaler / feedback divider select PR1..PR0
//   CLK_RST_n     chip reset, active low
//
// Parameter
//   RESET_HOLD    length of the reset pulse in clk_50m cycles (1 ms default)

module CDCM6100x_Config #(
    parameter [19:0] RESET_HOLD = 20'd50000
) (
    input            clk_50m,
    input            recal_n,
    input      [3:0] desired_freq,
    output reg       CLK_CE,
    output reg [2:0] CLK_OD,
    output reg [1:0] CLK_OS,
    output reg [1:0] CLK_PR,
    output reg       CLK_RST_n
);

    localparam [1:0] OS_LVDS = 2'b01;

    // {CE, PR, OD} of a frequency code
    function [5:0] setting;
        input [3:0] code;
        begin
            case (code)
                4'd0:    setting = {1'b1, 2'b10, 3'b101};
                4'd1:    setting = {1'b1, 2'b00, 3'b101};
                4'd2:    setting = {1'b1, 2'b00, 3'b100};
                4'd3:    setting = {1'b1, 2'b10, 3'b011};
                4'd4:    setting = {1'b1, 2'b00, 3'b011};
                4'd5:    setting = {1'b1, 2'b11, 3'b011};
                4'd6:    setting = {1'b1, 2'b01, 3'b001};
                4'd7:    setting = {1'b1, 2'b00, 3'b010};
                4'd8:    setting = {1'b1, 2'b10, 3'b001};
                4'd9:    setting = {1'b1, 2'b11, 3'b001};
                4'd10:   setting = {1'b1, 2'b11, 3'b000};
                default: setting = {1'b0, 2'b10, 3'b101};   // chip off
            endcase
        end
    endfunction

    // recal_n: asserted at once, released on a clock edge
    reg [1:0] rst_sync;
    always @(posedge clk_50m or negedge recal_n) begin
        if (!recal_n)
            rst_sync <= 2'b00;
        else
            rst_sync <= {rst_sync[0], 1'b1};
    end
    wire rst_n = rst_sync[1];

    reg [3:0]  freq_s0;
    reg [3:0]  freq_s1;
    reg [3:0]  freq_s2;
    reg [1:0]  warm;        // cycles until freq_s2 holds a sampled value
    reg        loaded;
    reg [3:0]  applied;
    reg [19:0] hold;

    wire [5:0] next = setting(freq_s2);

    always @(posedge clk_50m or negedge rst_n) begin
        if (!rst_n) begin
            freq_s0   <= 4'd0;
            freq_s1   <= 4'd0;
            freq_s2   <= 4'd0;
            warm      <= 2'd0;
            loaded    <= 1'b0;
            applied   <= 4'd0;
            hold      <= 20'd0;
            CLK_CE    <= 1'b0;
            CLK_PR    <= 2'b10;
            CLK_OD    <= 3'b101;
            CLK_OS    <= OS_LVDS;
            CLK_RST_n <= 1'b0;
        end else begin
            freq_s0 <= desired_freq;
            freq_s1 <= freq_s0;
            freq_s2 <= freq_s1;
            if (warm != 2'd3)
                warm <= warm + 2'd1;

            if (warm == 2'd3 && freq_s1 == freq_s2 && (!loaded || freq_s2 != applied)) begin
                loaded    <= 1'b1;
                applied   <= freq_s2;
                CLK_CE    <= next[5];
                CLK_PR    <= next[4:3];
                CLK_OD    <= next[2:0];
                CLK_RST_n <= 1'b0;
                hold      <= RESET_HOLD;
            end else if (hold != 20'd0) begin
                hold <= hold - 20'd1;
            end else if (loaded) begin
                CLK_RST_n <= CLK_CE;   // a code without output keeps the chip in reset
            end
        end
    end

endmodule
