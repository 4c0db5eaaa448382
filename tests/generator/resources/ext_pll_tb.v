// Self-checking test of ext_pll_ctrl against the clock-manager model.
// dut   : triggers driven by the test.
// dut_u : wired as the generated top level wires it (conf_rd open, conf_wr
//         from a counter that rises once after 255 cycles and stays high).
`timescale 1ns/1ps
module ext_pll_tb;
    reg clk = 1'b0;
    reg rstn = 1'b0;
    always #10 clk = !clk;

    reg [3:0] s1 = 4'd0, s2 = 4'd0, s3 = 4'd0;
    reg wr = 1'b0, rd = 1'b0;
    wire [3:0] r1, r2, r3, u1, u2, u3;
    wire ready, ready_u;
    tri1 sda, sda_u;
    wire scl, scl_u;

    ext_pll_ctrl #(.CLK_DIV(16'd2)) dut (
        .osc_50(clk), .rstn(rstn),
        .clk1_set_wr(s1), .clk1_set_rd(r1),
        .clk2_set_wr(s2), .clk2_set_rd(r2),
        .clk3_set_wr(s3), .clk3_set_rd(r3),
        .conf_wr(wr), .conf_rd(rd), .conf_ready(ready),
        .max_sclk(scl), .max_sdat(sda));
    clock_manager_model dev (.scl(scl), .sda(sda));

    reg [7:0] auto_set_counter;
    reg       auto_wr;
    always @(posedge clk or negedge rstn)
        if (!rstn) begin
            auto_set_counter <= 0;
            auto_wr <= 0;
        end else if (&auto_set_counter)
            auto_wr <= 1;
        else
            auto_set_counter <= auto_set_counter + 1'b1;

    ext_pll_ctrl #(.CLK_DIV(16'd2)) dut_u (
        .osc_50(clk), .rstn(rstn),
        .clk1_set_wr(4'd11), .clk1_set_rd(u1),
        .clk2_set_wr(4'd1), .clk2_set_rd(u2),
        .clk3_set_wr(4'd0), .clk3_set_rd(u3),
        .conf_wr(auto_wr), .conf_rd(), .conf_ready(ready_u),
        .max_sclk(scl_u), .max_sdat(sda_u));
    clock_manager_model dev_u (.scl(scl_u), .sda(sda_u));

    `include "tb_report.vh"

    integer errors = 0;
    integer t;

    // conf_ready must be low whenever a frame is on the bus
    always @(posedge clk) begin
        if (dev.bus.active && ready) begin
            if (errors < 5) $display("FAIL: conf_ready high during a frame at %0t", $time);
            errors = errors + 1;
        end
        if (rstn && ^{ready_u, u1, u2, u3, scl_u} === 1'bx) begin
            if (errors < 5) $display("FAIL: unknown output with conf_rd open at %0t", $time);
            errors = errors + 1;
        end
    end

    task wait_ready;
        begin
            t = 0;
            repeat (4) @(posedge clk);
            while (!ready && t < 10000) begin @(posedge clk); t = t + 1; end
            if (t >= 10000) begin
                $display("FAIL: conf_ready never came back");
                errors = errors + 1;
            end
        end
    endtask

    task pulse_wr;
        begin
            @(posedge clk) wr = 1'b1;
            @(posedge clk) wr = 1'b0;
        end
    endtask

    task expect_writes;
        input integer n;
        input [3:0] a;
        input [3:0] b;
        input [3:0] c;
        begin
            if (dev.writes != n || dev.set1 != a || dev.set2 != b || dev.set3 != c) begin
                $display("FAIL: %0d writes, device holds %0d %0d %0d; want %0d writes of %0d %0d %0d",
                         dev.writes, dev.set1, dev.set2, dev.set3, n, a, b, c);
                errors = errors + 1;
            end
        end
    endtask

    initial begin
        repeat (5) @(posedge clk);
        rstn = 1'b1;
        repeat (10) @(posedge clk);
        if (!ready || dev.writes != 0) begin
            $display("FAIL: not idle after reset");
            errors = errors + 1;
        end

        // one write per rising edge; a held-high trigger writes once
        s1 = 4'd4; s2 = 4'd7; s3 = 4'd12;
        @(posedge clk) wr = 1'b1;
        repeat (3) @(posedge clk);
        if (ready) begin
            $display("FAIL: conf_ready still high after conf_wr");
            errors = errors + 1;
        end
        wait_ready;
        repeat (500) @(posedge clk);
        expect_writes(1, 4'd4, 4'd7, 4'd12);
        wr = 1'b0;

        // read back
        dev.set1 = 4'd9; dev.set2 = 4'd0; dev.set3 = 4'd1;
        @(posedge clk) rd = 1'b1;
        @(posedge clk) rd = 1'b0;
        wait_ready;
        if (r1 != 4'd9 || r2 != 4'd0 || r3 != 4'd1 || dev.reads != 1 || dev.writes != 1) begin
            $display("FAIL: read back %0d %0d %0d (reads %0d)", r1, r2, r3, dev.reads);
            errors = errors + 1;
        end

        // a second edge during a frame is served afterwards, with the new values
        s1 = 4'd2; s2 = 4'd3; s3 = 4'd5;
        pulse_wr;
        repeat (40) @(posedge clk);
        s1 = 4'd10; s2 = 4'd11; s3 = 4'd8;
        pulse_wr;
        wait_ready;
        expect_writes(3, 4'd10, 4'd11, 4'd8);

        // a refused frame ends and leaves the controller ready
        dev.bus.refuse = 1'b1;
        pulse_wr;
        wait_ready;
        @(posedge clk) rd = 1'b1;
        @(posedge clk) rd = 1'b0;
        wait_ready;
        expect_writes(3, 4'd10, 4'd11, 4'd8);
        if (r1 != 4'd9 || r2 != 4'd0 || r3 != 4'd1) begin
            $display("FAIL: refused read changed the settings read back");
            errors = errors + 1;
        end
        dev.bus.refuse = 1'b0;

        // generated wiring: exactly one write of 11, 1, 0 and no read
        repeat (2000) @(posedge clk);
        if (dev_u.writes != 1 || dev_u.reads != 0 || dev_u.set1 != 4'd11 || dev_u.set2 != 4'd1
            || dev_u.set3 != 4'd0 || !ready_u) begin
            $display("FAIL: generated wiring: %0d writes, %0d reads, %0d %0d %0d",
                     dev_u.writes, dev_u.reads, dev_u.set1, dev_u.set2, dev_u.set3);
            errors = errors + 1;
        end

        errors = errors + dev.bus.sda_high_errors + dev_u.bus.sda_high_errors + dev.bad_frames + dev_u.bad_frames;
        finish_test(errors);
    end
endmodule
