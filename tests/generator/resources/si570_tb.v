// Self-checking test of si570_controller against the Si570 model.
//
// dut   : iStart driven by the test; runs every frequency mode in turn.
// dut_u : iStart left open, mode 4 (312.5 MHz); must program once after
//         reset and never show an unknown output.
// dut_n : wrong I2C address, so every transfer is refused; must finish
//         its run and come back ready instead of hanging.
// Crystal and start-up dividers of the model come from plusargs:
//   +xtal=<Hz> +hs=<HS_DIV> +n1=<N1>   (start-up output 100 MHz)
`timescale 1ns/1ps
module si570_tb;
    reg clk = 1'b0;
    reg rst_n = 1'b0;
    reg start = 1'b0;
    reg [2:0] mode = 3'd0;
    always #10 clk = !clk;    // 50 MHz

    tri1 scl, sda, scl_u, sda_u, scl_n, sda_n;
    wire ready, done, ready_u, done_u, ready_n, done_n;
    wire [7:0] rd, rd_u, rd_n;

    si570_controller #(.I2C_CLK_DIV(16'd2), .START_DELAY(24'd200), .DEBOUNCE(20'd4)) dut (
        .iCLK(clk), .iRST_n(rst_n), .iStart(start), .iFREQ_MODE(mode),
        .I2C_CLK(scl), .I2C_DATA(sda), .oController_Ready(ready),
        .oSI570_ONE_CLK_CONFIG_DONE(done), .oREAD_Data(rd));
    si570_model chip (.scl(scl), .sda(sda));

    si570_controller #(.I2C_CLK_DIV(16'd2), .START_DELAY(24'd200), .DEBOUNCE(20'd4)) dut_u (
        .iCLK(clk), .iRST_n(rst_n), .iStart(), .iFREQ_MODE(3'd4),
        .I2C_CLK(scl_u), .I2C_DATA(sda_u), .oController_Ready(ready_u),
        .oSI570_ONE_CLK_CONFIG_DONE(done_u), .oREAD_Data(rd_u));
    si570_model chip_u (.scl(scl_u), .sda(sda_u));

    si570_controller #(.I2C_CLK_DIV(16'd2), .START_DELAY(24'd200), .DEBOUNCE(20'd4),
                       .SI570_ADDR(7'h5d)) dut_n (
        .iCLK(clk), .iRST_n(rst_n), .iStart(), .iFREQ_MODE(3'd0),
        .I2C_CLK(scl_n), .I2C_DATA(sda_n), .oController_Ready(ready_n),
        .oSI570_ONE_CLK_CONFIG_DONE(done_n), .oREAD_Data(rd_n));
    si570_model chip_n (.scl(scl_n), .sda(sda_n));

    `include "tb_report.vh"

    integer errors = 0;
    integer m;
    integer t;
    integer hs;
    integer n1;
    real xtal;
    real target;
    real ppm;

    function real mode_freq;
        input integer k;
        begin
            case (k)
                0: mode_freq = 100.0e6;
                1: mode_freq = 125.0e6;
                2: mode_freq = 156.25e6;
                3: mode_freq = 250.0e6;
                4: mode_freq = 312.5e6;
                5: mode_freq = 322.265e6;
                6: mode_freq = 644.5312e6;
                default: mode_freq = 100.0e6;   // start-up frequency kept
            endcase
        end
    endfunction

    // No unknown on any output of the instance with the open iStart, at any time.
    always @(posedge clk) if (rst_n && (^{ready_u, done_u, rd_u, scl_u} === 1'bx)) begin
        if (errors < 5) $display("FAIL: unknown output with iStart open at %0t", $time);
        errors = errors + 1;
    end

    task wait_run;
        begin
            t = 0;
            while (ready && t < 20000) begin @(posedge clk); t = t + 1; end
            while (!ready && t < 400000) begin @(posedge clk); t = t + 1; end
            if (t >= 400000) begin
                $display("FAIL: mode %0d: controller never became ready again", m);
                errors = errors + 1;
            end
        end
    endtask

    task check_mode;
        input integer k;
        input integer newfreqs;
        begin
            target = mode_freq(k);
            ppm = (chip.fout - target) / target * 1.0e6;
            if (!done) begin
                $display("FAIL: mode %0d: configuration not reported done", k);
                errors = errors + 1;
            end
            if (chip.newfreq_count != newfreqs) begin
                $display("FAIL: mode %0d: %0d NewFreq writes, expected %0d", k, chip.newfreq_count, newfreqs);
                errors = errors + 1;
            end
            if (ppm > 10.0 || ppm < -10.0) begin
                $display("FAIL: mode %0d: output %f MHz is %f ppm from %f MHz",
                         k, chip.fout / 1.0e6, ppm, target / 1.0e6);
                errors = errors + 1;
            end else begin
                $display("mode %0d: %f MHz (%f ppm), DCO %f MHz", k, chip.fout / 1.0e6, ppm, chip.fdco / 1.0e6);
            end
        end
    endtask

    initial begin
        xtal = 114.285e6;
        hs = 9;
        n1 = 6;
        if ($value$plusargs("xtal=%f", xtal)) ;
        if ($value$plusargs("hs=%d", hs)) ;
        if ($value$plusargs("n1=%d", n1)) ;
        chip.set_factory(xtal, 100.0e6, hs, n1);
        chip_u.set_factory(xtal, 100.0e6, hs, n1);
        chip_n.set_factory(xtal, 100.0e6, hs, n1);

        repeat (5) @(posedge clk);
        rst_n = 1'b1;

        // mode 0 from the start pulse after reset
        m = 0;
        wait_run;
        check_mode(0, 1);

        // the other modes, each started by a rising edge of iStart
        for (m = 1; m <= 7; m = m + 1) begin
            mode = m;
            @(posedge clk) start = 1'b1;
            wait_run;
            start = 1'b0;
            repeat (20) @(posedge clk);
            check_mode(m, m < 7 ? m + 1 : 7);
        end
        if (chip.recall_count != 8) begin
            $display("FAIL: %0d recalls, expected one per run (8)", chip.recall_count);
            errors = errors + 1;
        end

        // instance with iStart open: one run after reset, at 312.5 MHz
        if (!ready_u || !done_u || chip_u.newfreq_count != 1) begin
            $display("FAIL: open iStart: ready %b done %b newfreq %0d", ready_u, done_u, chip_u.newfreq_count);
            errors = errors + 1;
        end
        ppm = (chip_u.fout - 312.5e6) / 312.5e6 * 1.0e6;
        if (ppm > 10.0 || ppm < -10.0) begin
            $display("FAIL: open iStart: %f MHz", chip_u.fout / 1.0e6);
            errors = errors + 1;
        end

        // refused transfers: ready again, not done, chip untouched
        if (!ready_n || done_n || chip_n.newfreq_count != 0 || chip_n.recall_count != 0) begin
            $display("FAIL: NACK: ready %b done %b", ready_n, done_n);
            errors = errors + 1;
        end

        errors = errors + chip.order_errors + chip.bus.sda_high_errors
               + chip_u.order_errors + chip_u.bus.sda_high_errors + chip_n.bus.sda_high_errors;
        finish_test(errors);
    end

    initial begin
        #50_000_000;
        $display("FAIL: timeout");
        $finish;
    end
endmodule
