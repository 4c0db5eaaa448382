// initial_config
//
// Gives the controller its start pulse once the FPGA runs: after reset it
// waits DELAY cycles of iCLK (so that the oscillator chip has finished its own
// power-up, which takes up to 10 ms) and then raises oINITIAL_START for
// exactly one cycle. The pulse comes once per reset.
//
// Ports
//   iCLK            system clock
//   iRST_n          asynchronous reset, active low; a new reset re-arms it
//   oINITIAL_START  one-cycle start pulse
//
// Parameter
//   DELAY           iCLK cycles from reset release to the pulse
//                   (default 1 048 576: about 21 ms at 50 MHz)

module initial_config #(
    parameter [23:0] DELAY = 24'd1048576
) (
    input      iCLK,
    input      iRST_n,
    output reg oINITIAL_START
);

    reg [23:0] count;
    reg        fired;

    always @(posedge iCLK or negedge iRST_n) begin
        if (!iRST_n) begin
            count          <= 24'd0;
            fired          <= 1'b0;
            oINITIAL_START <= 1'b0;
        end else begin
            oINITIAL_START <= 1'b0;
            if (!fired) begin
                if (count >= DELAY) begin
                    fired          <= 1'b1;
                    oINITIAL_START <= 1'b1;
                end else begin
                    count <= count + 24'd1;
                end
            end
        end
    end

endmodule
