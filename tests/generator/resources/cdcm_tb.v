// Self-checking test of CDCM6100x_Config: for every code the pins must select
// the listed output frequency by the chip's divider tables (25 MHz crystal,
// VCO inside 1.75 .. 2.05 GHz, LVDS outputs), each new setting must be
// followed by one reset pulse of RESET_HOLD cycles, codes 11..15 must keep
// the chip disabled and in reset, and recal_n must hold the chip in reset.
`timescale 1ns/1ps
module cdcm_tb;
    localparam HOLD = 20;
    reg clk = 1'b0;
    reg recal_n = 1'b0;
    reg [3:0] code = 4'd0;
    always #10 clk = !clk;

    wire ce, rst_n;
    wire [2:0] od;
    wire [1:0] os, pr;

    CDCM6100x_Config #(.RESET_HOLD(HOLD)) dut (
        .clk_50m(clk), .recal_n(recal_n), .desired_freq(code),
        .CLK_CE(ce), .CLK_OD(od), .CLK_OS(os), .CLK_PR(pr), .CLK_RST_n(rst_n));

    `include "tb_report.vh"

    integer errors = 0;
    integer pulses = 0;
    integer low_cycles = 0;
    integer last_low = 0;
    integer k;
    integer p;
    integer f;
    integer d;
    real vco;
    real fout;
    real want;

    // count reset pulses and measure their length in clock cycles
    always @(posedge clk) begin
        if (rst_n === 1'b0) low_cycles = low_cycles + 1;
        else if (low_cycles != 0) begin
            last_low = low_cycles;
            low_cycles = 0;
        end
    end
    always @(negedge rst_n) pulses = pulses + 1;

    function real freq_of;
        input integer c;
        begin
            case (c)
                0: freq_of = 62.5;   1: freq_of = 75.0;    2: freq_of = 100.0;
                3: freq_of = 125.0;  4: freq_of = 150.0;   5: freq_of = 156.25;
                6: freq_of = 187.5;  7: freq_of = 200.0;   8: freq_of = 250.0;
                9: freq_of = 312.5;  10: freq_of = 625.0;
                default: freq_of = 0.0;
            endcase
        end
    endfunction

    task check_code;
        input integer c;
        begin
            want = freq_of(c);
            if (^{ce, od, os, pr, rst_n} === 1'bx) begin
                $display("FAIL: code %0d: unknown pin", c);
                errors = errors + 1;
            end else if (want == 0.0) begin
                if (ce !== 1'b0 || rst_n !== 1'b0) begin
                    $display("FAIL: code %0d: chip not held off (CE %b RST_n %b)", c, ce, rst_n);
                    errors = errors + 1;
                end
            end else begin
                case (pr)
                    2'b00: begin p = 3; f = 24; end
                    2'b01: begin p = 5; f = 15; end
                    2'b10: begin p = 4; f = 20; end
                    default: begin p = 3; f = 25; end
                endcase
                case (od)
                    3'b000: d = 1;  3'b001: d = 2;  3'b010: d = 3;
                    3'b011: d = 4;  3'b100: d = 6;  3'b101: d = 8;
                    default: d = 0;
                endcase
                vco = 25.0 * p * f;
                fout = (d == 0) ? 0.0 : 25.0 * f / d;
                if (d == 0 || fout != want || vco < 1750.0 || vco > 2050.0 || os !== 2'b01
                    || ce !== 1'b1 || rst_n !== 1'b1) begin
                    $display("FAIL: code %0d: PR %b OD %b OS %b CE %b RST_n %b give %f MHz (VCO %f), want %f",
                             c, pr, od, os, ce, rst_n, fout, vco, want);
                    errors = errors + 1;
                end
            end
        end
    endtask

    initial begin
        repeat (5) @(posedge clk);
        if (rst_n !== 1'b0 || ce !== 1'b0) begin
            $display("FAIL: chip not in reset while recal_n is low");
            errors = errors + 1;
        end
        pulses = 0;
        recal_n = 1'b1;
        repeat (HOLD + 10) @(posedge clk);
        if (pulses != 0 || last_low < HOLD) begin
            $display("FAIL: start-up reset: %0d falling edges, low for %0d cycles", pulses, last_low);
            errors = errors + 1;
        end
        check_code(0);

        for (k = 1; k < 16; k = k + 1) begin
            pulses = 0;
            last_low = 0;
            code = k;
            repeat (HOLD + 10) @(posedge clk);
            check_code(k);
            // from 12 on the chip is already held in reset: no new pulse
            if (pulses != (k <= 11 ? 1 : 0) || (freq_of(k) != 0.0 && last_low < HOLD)) begin
                $display("FAIL: code %0d: %0d reset pulses, low for %0d cycles", k, pulses, last_low);
                errors = errors + 1;
            end
        end

        // back to a valid code, then recal_n: reset, then the same setting again
        code = 4'd5;
        repeat (HOLD + 10) @(posedge clk);
        check_code(5);
        pulses = 0;
        recal_n = 1'b0;
        #1;
        if (rst_n !== 1'b0) begin
            $display("FAIL: recal_n does not reset the chip at once");
            errors = errors + 1;
        end
        repeat (3) @(posedge clk);
        recal_n = 1'b1;
        repeat (HOLD + 10) @(posedge clk);
        check_code(5);
        if (pulses != 1 || last_low < HOLD) begin
            $display("FAIL: recal_n: %0d reset pulses, low for %0d cycles", pulses, last_low);
            errors = errors + 1;
        end

        finish_test(errors);
    end
endmodule
