// i2c_bus_controller
//
// I2C bus master for register transfers with one slave: writes of 0 to 6
// bytes to consecutive registers and sequential reads of 0 to 6 bytes.
//
//   write:  S  addr+W A  reg A  d0 A  d1 A ... P
//   read:   S  addr+W A  reg A  Sr  addr+R A  d0 A  d1 A ... dn-1 N  P
//   (S start, Sr repeated start, P stop, A acknowledge, N no acknowledge)
//
// A read of 0 bytes only sets the register pointer. When the slave does not
// acknowledge a byte the transfer ends at once with a stop condition and
// oACK_ERR is reported with oDONE, so a missing or busy device never hangs
// the bus.
//
// Timing: every iTICK strobe advances one quarter of an SCL period
// (see clock_divider). Data changes while SCL is low and is sampled in the
// middle of the SCL high time. SCL is driven push-pull (single master; the
// oscillator chips do not stretch the clock). SDA is open drain: it is only
// ever pulled low or released; the board's pull-up makes the high level.
//
// Ports
//   iCLK, iRST_n   system clock, asynchronous reset (active low)
//   iTICK          quarter-bit strobe from clock_divider
//   iGO            one-cycle request, taken when oBUSY is low
//   iREAD          1 read, 0 write
//   iSLAVE_ADDR    7-bit slave address
//   iREG_ADDR      first register
//   iBYTES         number of data bytes, 0 to 6
//   iWR_DATA       write data, first byte in [47:40], next in [39:32], ...
//   oRD_DATA       read data, shifted in from the right: the last byte read
//                  is in [7:0], the one before in [15:8], ...
//   oBUSY          high from the request to the end of the stop condition
//   oDONE          one-cycle pulse at the end of a transfer
//   oACK_ERR       valid with oDONE: 1 when the slave failed to acknowledge
//   I2C_SCL        bus clock
//   I2C_SDA        bus data, open drain

module i2c_bus_controller (
    input             iCLK,
    input             iRST_n,
    input             iTICK,
    input             iGO,
    input             iREAD,
    input      [6:0]  iSLAVE_ADDR,
    input      [7:0]  iREG_ADDR,
    input      [2:0]  iBYTES,
    input      [47:0] iWR_DATA,
    output reg [47:0] oRD_DATA,
    output            oBUSY,
    output reg        oDONE,
    output reg        oACK_ERR,
    output reg        I2C_SCL,
    inout             I2C_SDA
);

    // Bus conditions and byte slots
    localparam [2:0] S_IDLE    = 3'd0,
                     S_START   = 3'd1,
                     S_TX      = 3'd2,
                     S_RX      = 3'd3,
                     S_RESTART = 3'd4,
                     S_STOP    = 3'd5;

    // What the byte being sent is
    localparam [1:0] B_ADDR_W = 2'd0,
                     B_REG    = 2'd1,
                     B_DATA   = 2'd2,
                     B_ADDR_R = 2'd3;

    reg [2:0]  state;
    reg [1:0]  phase;     // quarter of the current bit
    reg [3:0]  bit_no;    // 0..7 data bits, 8 acknowledge
    reg [1:0]  slot;
    reg [7:0]  shift;
    reg [2:0]  left;      // data bytes still to move
    reg [47:0] wr_data;
    reg        read;
    reg [6:0]  slave;
    reg [7:0]  reg_addr;
    reg        nack;
    reg        sda_low;

    assign I2C_SDA = sda_low ? 1'b0 : 1'bz;
    assign oBUSY   = (state != S_IDLE);

    // An undriven (z) or unknown bus reads as high: that is a NACK, never a
    // false acknowledge.
    wire sda_in = (I2C_SDA == 1'b0) ? 1'b0 : 1'b1;

    always @(posedge iCLK or negedge iRST_n) begin
        if (!iRST_n) begin
            state    <= S_IDLE;
            phase    <= 2'd0;
            bit_no   <= 4'd0;
            slot     <= B_ADDR_W;
            shift    <= 8'd0;
            left     <= 3'd0;
            wr_data  <= 48'd0;
            read     <= 1'b0;
            slave    <= 7'd0;
            reg_addr <= 8'd0;
            nack     <= 1'b0;
            sda_low  <= 1'b0;
            I2C_SCL  <= 1'b1;
            oRD_DATA <= 48'd0;
            oDONE    <= 1'b0;
            oACK_ERR <= 1'b0;
        end else begin
            oDONE <= 1'b0;
            if (state == S_IDLE) begin
                I2C_SCL <= 1'b1;
                sda_low <= 1'b0;
                phase   <= 2'd0;
                if (iGO) begin
                    state    <= S_START;
                    read     <= iREAD;
                    slave    <= iSLAVE_ADDR;
                    reg_addr <= iREG_ADDR;
                    left     <= (iBYTES > 3'd6) ? 3'd6 : iBYTES;
                    wr_data  <= iWR_DATA;
                    nack     <= 1'b0;
                    oRD_DATA <= 48'd0;
                end
            end else if (iTICK) begin
                phase <= phase + 2'd1;
                case (state)
                    S_START, S_RESTART: begin
                        // SDA falls while SCL is high
                        case (phase)
                            2'd0: sda_low <= 1'b0;
                            2'd1: I2C_SCL <= 1'b1;
                            2'd2: sda_low <= 1'b1;
                            default: begin
                                I2C_SCL <= 1'b0;
                                state   <= S_TX;
                                bit_no  <= 4'd0;
                                if (state == S_START) begin
                                    slot  <= B_ADDR_W;
                                    shift <= {slave, 1'b0};
                                end else begin
                                    slot  <= B_ADDR_R;
                                    shift <= {slave, 1'b1};
                                end
                            end
                        endcase
                    end

                    S_TX: begin
                        case (phase)
                            2'd0: sda_low <= (bit_no == 4'd8) ? 1'b0 : !shift[7];
                            2'd1: I2C_SCL <= 1'b1;
                            2'd2: if (bit_no == 4'd8) nack <= sda_in;
                            default: begin
                                I2C_SCL <= 1'b0;
                                if (bit_no != 4'd8) begin
                                    shift  <= {shift[6:0], 1'b0};
                                    bit_no <= bit_no + 4'd1;
                                end else begin
                                    bit_no <= 4'd0;
                                    if (nack) begin
                                        state <= S_STOP;
                                    end else begin
                                        case (slot)
                                            B_ADDR_W: begin
                                                slot  <= B_REG;
                                                shift <= reg_addr;
                                            end
                                            B_ADDR_R: begin
                                                state <= (left == 3'd0) ? S_STOP : S_RX;
                                            end
                                            default: begin   // register or data byte sent
                                                if (left == 3'd0) begin
                                                    state <= S_STOP;
                                                end else if (read) begin
                                                    state <= S_RESTART;
                                                end else begin
                                                    slot    <= B_DATA;
                                                    shift   <= wr_data[47:40];
                                                    wr_data <= {wr_data[39:0], 8'd0};
                                                    left    <= left - 3'd1;
                                                end
                                            end
                                        endcase
                                    end
                                end
                            end
                        endcase
                    end

                    S_RX: begin
                        case (phase)
                            // acknowledge every byte but the last
                            2'd0: sda_low <= (bit_no == 4'd8) ? (left != 3'd1) : 1'b0;
                            2'd1: I2C_SCL <= 1'b1;
                            2'd2: if (bit_no != 4'd8) shift <= {shift[6:0], sda_in};
                            default: begin
                                I2C_SCL <= 1'b0;
                                if (bit_no != 4'd8) begin
                                    bit_no <= bit_no + 4'd1;
                                end else begin
                                    bit_no   <= 4'd0;
                                    oRD_DATA <= {oRD_DATA[39:0], shift};
                                    left     <= left - 3'd1;
                                    if (left == 3'd1)
                                        state <= S_STOP;
                                end
                            end
                        endcase
                    end

                    S_STOP: begin
                        // SDA rises while SCL is high
                        case (phase)
                            2'd0: sda_low <= 1'b1;
                            2'd1: I2C_SCL <= 1'b1;
                            2'd2: sda_low <= 1'b0;
                            default: begin
                                state    <= S_IDLE;
                                oDONE    <= 1'b1;
                                oACK_ERR <= nack;
                            end
                        endcase
                    end

                    default: state <= S_IDLE;
                endcase
            end
        end
    end

endmodule
