// Behavioural I2C target (slave) for the controller test benches: the bus
// side that the device models share. It acknowledges its address ADDR (or
// nothing while refuse is set), collects the bytes of a write part and sends
// the bytes the owner put in rbuf for a read part, for as long as the master
// acknowledges them.
//
// The owner follows the frames through three events:
//   started     a START or repeated START was seen (fill rbuf here at the latest)
//   write_done  a write part addressed to us ended (STOP or repeated START):
//               wbuf[0 .. wlen-1] holds its data bytes, by_stop tells which
//   read_done   a read part ended: rlen bytes were sent
// A master that drives SDA high instead of releasing it (a strong 1 on the
// bus) counts in sda_high_errors.
module i2c_target_model #(
    parameter [6:0] ADDR = 7'h55
) (
    input scl,
    inout sda
);
    reg sda_low = 1'b0;
    assign sda = sda_low ? 1'b0 : 1'bz;

    reg       refuse = 1'b0;
    reg [7:0] wbuf [0:15];
    reg [7:0] rbuf [0:15];
    integer   wlen = 0;
    integer   rlen = 0;
    reg       by_stop = 1'b0;
    integer   sda_high_errors = 0;
    reg       active = 1'b0;
    event     started;
    event     write_done;
    event     read_done;

    reg       addressed = 1'b0;
    reg       rw = 1'b0;
    reg       sending = 1'b0;
    reg       ack_phase = 1'b0;
    reg       master_ack = 1'b0;
    integer   bitcnt = 0;
    integer   byte_no = 0;
    integer   wcount = 0;
    integer   rcount = 0;
    reg [7:0] sh = 8'd0;
    reg [7:0] tx = 8'd0;

    reg [8*3:1] strength;
    always @(sda) begin
        $sformat(strength, "%v", sda);
        if (strength == "St1") begin
            $display("FAIL: SDA driven high at %0t", $time);
            sda_high_errors = sda_high_errors + 1;
        end
    end

    task end_part;
        input stop;
        begin
            by_stop = stop;
            if (active && addressed) begin
                if (rw) begin
                    rlen = rcount;
                    -> read_done;
                end else begin
                    wlen = wcount;
                    -> write_done;
                end
            end
        end
    endtask

    // START and repeated START: SDA falls while SCL is high
    always @(negedge sda) if (scl === 1'b1) begin
        end_part(1'b0);
        active = 1'b1;
        addressed = 1'b0;
        sending = 1'b0;
        ack_phase = 1'b0;
        bitcnt = 0;
        byte_no = 0;
        wcount = 0;
        rcount = 0;
        -> started;
    end

    // STOP: SDA rises while SCL is high
    always @(posedge sda) if (scl === 1'b1) begin
        end_part(1'b1);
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
                    addressed = !refuse && sh[7:1] == ADDR;
                    rw = sh[0];
                    sda_low = addressed;
                    if (!addressed) active = 1'b0;
                end else begin
                    if (wcount < 16) wbuf[wcount] = sh;
                    wcount = wcount + 1;
                    sda_low = 1'b1;
                end
                byte_no = byte_no + 1;
            end else begin
                sda_low = 1'b0;    // the master acknowledges or not
            end
        end else if (ack_phase) begin
            ack_phase = 1'b0;
            bitcnt = 0;
            sda_low = 1'b0;
            if ((!sending && rw && addressed) || (sending && master_ack)) begin
                sending = 1'b1;
                tx = rbuf[rcount % 16];
                rcount = rcount + 1;
                sda_low = !tx[7];
            end else begin
                sending = 1'b0;
            end
        end else if (sending) begin
            sda_low = !tx[7 - bitcnt];
        end
    end
endmodule
