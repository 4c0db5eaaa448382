// edge_detector
//
// Rising and falling edge detection with debounce for a slow control input
// (a push button, a switch or a level from other logic). The input is first
// brought into the iCLK domain by two flip-flops, then it must stay at its
// new level for DEBOUNCE consecutive cycles before the filtered level follows
// it. Each change of the filtered level gives a one-cycle pulse on
// oRising_edge or oFalling_edge.
//
// An input that is left unconnected (high impedance) or unknown counts as low:
// the first flip-flop takes it through an if-statement, so nothing unknown
// reaches the state.
//
// Ports
//   iCLK           system clock
//   iRST_n         asynchronous reset, active low; the filtered level starts low
//   iTrigger_in    input to watch
//   oRising_edge   one-cycle pulse after a debounced low-to-high change
//   oFalling_edge  one-cycle pulse after a debounced high-to-low change
//
// Parameter
//   DEBOUNCE       cycles the input must be stable (1 or more)

module edge_detector #(
    parameter [19:0] DEBOUNCE = 20'd50000
) (
    input      iCLK,
    input      iRST_n,
    input      iTrigger_in,
    output reg oRising_edge,
    output reg oFalling_edge
);

    reg        sync0;
    reg        sync1;
    reg        level;
    reg [19:0] stable;

    always @(posedge iCLK or negedge iRST_n) begin
        if (!iRST_n) begin
            sync0         <= 1'b0;
            sync1         <= 1'b0;
            level         <= 1'b0;
            stable        <= 20'd0;
            oRising_edge  <= 1'b0;
            oFalling_edge <= 1'b0;
        end else begin
            // Only a clear 1 counts as high; z and x take the else branch.
            if (iTrigger_in == 1'b1)
                sync0 <= 1'b1;
            else
                sync0 <= 1'b0;
            sync1         <= sync0;
            oRising_edge  <= 1'b0;
            oFalling_edge <= 1'b0;
            if (sync1 == level) begin
                stable <= 20'd0;
            end else if (stable + 20'd1 >= DEBOUNCE) begin
                stable        <= 20'd0;
                level         <= sync1;
                oRising_edge  <= sync1;
                oFalling_edge <= !sync1;
            end else begin
                stable <= stable + 20'd1;
            end
        end
    end

endmodule
