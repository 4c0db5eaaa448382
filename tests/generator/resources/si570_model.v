// Behavioural model of an Si570 on its I2C bus, for the controller tests.
//
// The register file holds the start-up (factory) values of registers 7 to 12
// made from the crystal frequency and the start-up dividers given to
// set_factory. Writes set the register pointer with their first byte and
// auto-increment; reads continue from the pointer. Register 135: RECALL
// (bit 0) reloads the start-up values, NewFreq (bit 6) applies registers 7 to
// 12; both bits read back as set for two reads and then clear. Register 137
// bit 4 freezes the DCO.
//
// The model checks the programming order: registers 7 to 12 may only be
// written while the DCO is frozen, all six must be written before the
// unfreeze, and NewFreq must follow the unfreeze. Every violation counts in
// order_errors. Each NewFreq computes fout from the registers and the crystal.
module si570_model #(
    parameter [6:0] ADDR = 7'h55
) (
    input scl,
    inout sda
);
    i2c_target_model #(.ADDR(ADDR)) bus (.scl(scl), .sda(sda));

    reg [7:0] regs [0:255];
    reg [7:0] nvm  [7:12];
    real      fxtal;
    real      fout;           // output frequency after the last NewFreq (Hz)
    real      fdco;
    integer   newfreq_count;
    integer   recall_count;
    integer   order_errors;
    integer   busy_reads;

    reg       frozen;
    reg [5:0] written;        // registers 7..12 written while frozen
    reg       ready_to_apply; // frozen, all written, then unfrozen
    reg [7:0] ptr;
    integer   i;
    integer   k;

    initial begin
        for (i = 0; i < 256; i = i + 1) regs[i] = 8'h00;
        fxtal = 114.285e6;
        fout = 0.0;
        fdco = 0.0;
        newfreq_count = 0;
        recall_count = 0;
        order_errors = 0;
        busy_reads = 0;
        frozen = 1'b0;
        written = 6'd0;
        ready_to_apply = 1'b0;
        ptr = 8'd0;
    end

    // Start-up configuration: output f0 from crystal xtal with HS_DIV hs and N1 n1.
    task set_factory;
        input real xtal;
        input real f0;
        input integer hs;
        input integer n1;
        real rf;
        integer ip;
        integer fp;
        reg [37:0] rfreq;
        reg [2:0] hs_code;
        reg [6:0] n1_code;
        begin
            fxtal = xtal;
            rf = f0 * hs * n1 / xtal;
            ip = $rtoi(rf);
            fp = $rtoi((rf - ip) * 268435456.0 + 0.5);
            rfreq = {ip[9:0], fp[27:0]};
            hs_code = hs - 4;
            n1_code = n1 - 1;
            nvm[7]  = {hs_code, n1_code[6:2]};
            nvm[8]  = {n1_code[1:0], rfreq[37:32]};
            nvm[9]  = rfreq[31:24];
            nvm[10] = rfreq[23:16];
            nvm[11] = rfreq[15:8];
            nvm[12] = rfreq[7:0];
            for (i = 7; i <= 12; i = i + 1) regs[i] = nvm[i];
            compute_fout;
        end
    endtask

    task compute_fout;
        integer hs;
        integer n1;
        integer ip;
        integer fp;
        begin
            hs = regs[7][7:5] + 4;
            n1 = {regs[7][4:0], regs[8][7:6]} + 1;
            ip = {regs[8][5:0], regs[9][7:4]};
            fp = {regs[9][3:0], regs[10], regs[11], regs[12]};
            fdco = fxtal * (ip + fp / 268435456.0);
            fout = fdco / (hs * n1);
            if (hs == 8 || hs == 10 || (n1 != 1 && n1 % 2 != 0)) begin
                $display("FAIL: si570 model: invalid dividers HS_DIV %0d N1 %0d", hs, n1);
                order_errors = order_errors + 1;
            end
            if (fdco < 4850.0e6 || fdco > 5670.0e6) begin
                $display("FAIL: si570 model: DCO %f MHz out of range", fdco / 1.0e6);
                order_errors = order_errors + 1;
            end
        end
    endtask

    task write_reg;
        input [7:0] a;
        input [7:0] d;
        begin
            if (a >= 8'd7 && a <= 8'd12) begin
                if (!frozen) begin
                    $display("FAIL: si570 model: register %0d written while the DCO runs", a);
                    order_errors = order_errors + 1;
                end
                written[a - 8'd7] = 1'b1;
                regs[a] = d;
            end else if (a == 8'd137) begin
                if (d[4]) begin
                    frozen = 1'b1;
                    written = 6'd0;
                    ready_to_apply = 1'b0;
                end else begin
                    if (frozen && written != 6'h3f) begin
                        $display("FAIL: si570 model: unfrozen before all of registers 7..12 were written");
                        order_errors = order_errors + 1;
                    end
                    ready_to_apply = frozen && written == 6'h3f;
                    frozen = 1'b0;
                end
                regs[a] = d;
            end else if (a == 8'd135) begin
                regs[a] = d;
                if (d[0]) begin
                    for (i = 7; i <= 12; i = i + 1) regs[i] = nvm[i];
                    recall_count = recall_count + 1;
                    compute_fout;
                    busy_reads = 2;
                end
                if (d[6]) begin
                    if (frozen || !ready_to_apply) begin
                        $display("FAIL: si570 model: NewFreq without freeze, write, unfreeze before it");
                        order_errors = order_errors + 1;
                    end
                    ready_to_apply = 1'b0;
                    newfreq_count = newfreq_count + 1;
                    compute_fout;
                    busy_reads = 2;
                end
            end else begin
                regs[a] = d;
            end
        end
    endtask

    // what a read from the pointer on would return
    task fill_read_buffer;
        begin
            for (k = 0; k < 16; k = k + 1) bus.rbuf[k] = regs[ptr + k];
        end
    endtask

    always @(bus.write_done) begin
        if (bus.wlen > 0) begin
            ptr = bus.wbuf[0];
            for (k = 1; k < bus.wlen; k = k + 1) begin
                write_reg(ptr, bus.wbuf[k]);
                ptr = ptr + 8'd1;
            end
        end
        fill_read_buffer;
    end

    // RECALL and NewFreq stay set for busy_reads reads of register 135
    always @(bus.read_done) begin
        for (k = 0; k < bus.rlen; k = k + 1) begin
            if (ptr == 8'd135) begin
                if (busy_reads > 0)
                    busy_reads = busy_reads - 1;
                else
                    regs[135] = regs[135] & 8'hbe;
            end
            ptr = ptr + 8'd1;
        end
        fill_read_buffer;
    end
endmodule
