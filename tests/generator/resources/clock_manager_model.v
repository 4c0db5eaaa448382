// Behavioural model of the board's clock manager on the 2-wire bus of
// ext_pll_ctrl. It answers to the command bytes 8'hA0 (write) and 8'hA1
// (read), takes byte 1 {clk1, clk2} and byte 2 {clk3, 0000} and applies them
// at the STOP of a complete write frame (writes, set1..set3), and sends them
// back on a read frame (reads). With refuse set it acknowledges nothing.
// A strong high on SDA (a master that drives instead of releasing) counts in
// sda_high_errors; frames that end early count in bad_frames.
module clock_manager_model (
    input scl,
    inout sda
);
    reg sda_low;
    assign sda = sda_low ? 1'b0 : 1'bz;

    reg       refuse;
    integer   writes;
    integer   reads;
    integer   bad_frames;
    integer   sda_high_errors;
    reg [3:0] set1;
    reg [3:0] set2;
    reg [3:0] set3;

    reg       active;
    reg       rw;
    reg       sending;
    reg       ack_phase;
    reg       master_ack;
    integer   bitcnt;
    integer   byte_no;
    reg [7:0] sh;
    reg [7:0] tx;
    reg [7:0] b1;
    reg [7:0] b2;

    initial begin
        sda_low = 1'b0;
        refuse = 1'b0;
        writes = 0;
        reads = 0;
        bad_frames = 0;
        sda_high_errors = 0;
        set1 = 4'd0;
        set2 = 4'd0;
        set3 = 4'd0;
        active = 1'b0;
        sending = 1'b0;
        ack_phase = 1'b0;
        bitcnt = 0;
        byte_no = 0;
    end

    reg [8*3:1] strength;
    always @(sda) begin
        $sformat(strength, "%v", sda);
        if (strength == "St1") begin
            $display("FAIL: SDA driven high at %0t", $time);
            sda_high_errors = sda_high_errors + 1;
        end
    end

    always @(negedge sda) if (scl === 1'b1) begin
        if (active) bad_frames = bad_frames + 1;    // no repeated start in this protocol
        active = 1'b1;
        sending = 1'b0;
        ack_phase = 1'b0;
        bitcnt = 0;
        byte_no = 0;
    end

    always @(posedge sda) if (scl === 1'b1) begin
        if (active) begin
            if (!rw && byte_no == 3) begin
                writes = writes + 1;
                set1 = b1[7:4];
                set2 = b1[3:0];
                set3 = b2[7:4];
            end else if (rw && byte_no == 3) begin
                reads = reads + 1;
            end else if (!refuse) begin
                bad_frames = bad_frames + 1;
            end
        end
        active = 1'b0;
        sending = 1'b0;
        sda_low = 1'b0;
    end

    always @(posedge scl) if (active) begin
        if (bitcnt < 8) begin
            if (!sending) sh = {sh[6:0], sda === 1'b0 ? 1'b0 : 1'b1};
            bitcnt = bitcnt + 1;
        end else if (sending) begin
            master_ack = (sda === 1'b0);
        end
    end

    always @(negedge scl) if (active) begin
        if (bitcnt == 8 && !ack_phase) begin
            ack_phase = 1'b1;
            if (!sending) begin
                if (byte_no == 0) begin
                    rw = sh[0];
                    sda_low = !refuse && sh[7:1] == 7'b1010000;
                    if (!sda_low) active = 1'b0;
                end else begin
                    if (byte_no == 1) b1 = sh; else b2 = sh;
                    sda_low = 1'b1;
                end
            end else begin
                sda_low = 1'b0;
            end
            byte_no = byte_no + 1;
        end else if (ack_phase) begin
            ack_phase = 1'b0;
            bitcnt = 0;
            sda_low = 1'b0;
            if (rw && byte_no == 1 || sending && master_ack && byte_no == 2) begin
                sending = 1'b1;
                tx = (byte_no == 1) ? {set1, set2} : {set3, 4'b0000};
                sda_low = !tx[7];
            end else begin
                sending = 1'b0;
            end
        end else if (sending) begin
            sda_low = !tx[7 - bitcnt];
        end
    end
endmodule
