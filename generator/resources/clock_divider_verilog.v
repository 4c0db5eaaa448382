// clock_divider
//
// Paces the I2C bus engine. Counts cycles of the system clock and gives a
// one-cycle strobe on oCLK_OUT every DIVIDER cycles. The bus engine moves one
// quarter of an SCL period per strobe, so the SCL frequency is
// f(iCLK) / (4 * DIVIDER): 50 MHz / (4 * 125) = 100 kHz with the default.
// The whole controller stays in the iCLK domain; oCLK_OUT is a clock enable,
// not a clock to route onto a clock network.
//
// Ports
//   iCLK      system clock
//   iRST_n    asynchronous reset, active low
//   oCLK_OUT  enable strobe, high for one iCLK cycle every DIVIDER cycles
//
// Parameter
//   DIVIDER   iCLK cycles per strobe, 1 or more

module clock_divider #(
    parameter [15:0] DIVIDER = 16'd125
) (
    input      iCLK,
    input      iRST_n,
    output reg oCLK_OUT
);

    localparam [15:0] LAST = (DIVIDER == 16'd0) ? 16'd0 : DIVIDER - 16'd1;

    reg [15:0] count;

    always @(posedge iCLK or negedge iRST_n) begin
        if (!iRST_n) begin
            count    <= 16'd0;
            oCLK_OUT <= 1'b0;
        end else if (count >= LAST) begin
            count    <= 16'd0;
            oCLK_OUT <= 1'b1;
        end else begin
            count    <= count + 16'd1;
            oCLK_OUT <= 1'b0;
        end
    end

endmodule
