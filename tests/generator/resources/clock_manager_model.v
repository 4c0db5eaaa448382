// Behavioural model of the board's clock manager on the 2-wire bus of
// ext_pll_ctrl. It answers to the command bytes 8'hA0 (write) and 8'hA1
// (read), takes byte 1 {clk1, clk2} and byte 2 {clk3, 0000} and applies them
// at the STOP of a complete write frame (writes, set1..set3), and sends them
// back on a read frame (reads). Frames of another shape count in bad_frames.
// bus.refuse makes it acknowledge nothing.
module clock_manager_model (
    input scl,
    inout sda
);
    i2c_target_model #(.ADDR(7'b1010000)) bus (.scl(scl), .sda(sda));

    integer   writes = 0;
    integer   reads = 0;
    integer   bad_frames = 0;
    reg [3:0] set1 = 4'd0;
    reg [3:0] set2 = 4'd0;
    reg [3:0] set3 = 4'd0;

    always @(bus.started) begin
        bus.rbuf[0] = {set1, set2};
        bus.rbuf[1] = {set3, 4'b0000};
    end

    always @(bus.write_done) begin
        if (bus.by_stop && bus.wlen == 2) begin
            writes = writes + 1;
            set1 = bus.wbuf[0][7:4];
            set2 = bus.wbuf[0][3:0];
            set3 = bus.wbuf[1][7:4];
        end else begin
            bad_frames = bad_frames + 1;
        end
    end

    always @(bus.read_done) begin
        if (bus.by_stop && bus.rlen == 2)
            reads = reads + 1;
        else
            bad_frames = bad_frames + 1;
    end
endmodule
