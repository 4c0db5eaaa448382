/*
 * SDC text blocks that boards append to their timing file, each line ending in CR LF.
 */
#include "generator/boards/cyclone5/SocTimingLines.h"

namespace SocTimingLines {
// Only the 1280x1024 clock of 108 MHz is active; the three lower modes are commented out with '#'.
const char* const VgaBlock =
    "# VGA : 640x480@60Hz\r\n"
    "#create_clock -period \"25.18 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n"
    "# VGA : 800x600@60Hz\r\n"
    "#create_clock -period \"40.0 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n"
    "# VGA : 1024x768@60Hz\r\n"
    "#create_clock -period \"65.0 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n"
    "# VGA : 1280x1024@60Hz\r\n"
    "create_clock -period \"108.0 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n";
// 18.432 MHz is 384 × 48 kHz and 1.536 MHz is 32 × 48 kHz, matching the heading.
const char* const AudioBlock =
    "# AUDIO : 48kHz 384fs 32-bit data\r\n"
    "create_clock -period \"18.432 MHz\" -name clk_audxck [get_ports AUD_XCK]\r\n"
    "create_clock -period \"1.536 MHz\" -name clk_audbck [get_ports AUD_BCLK]\r\n";
const char* const VideoInLine = "create_clock -period \"27 MHz\"  -name tv_27m [get_ports TD_CLK27]\r\n";
const char* const DramClockLine = "create_clock -period \"100 MHz\" -name clk_dram [get_ports DRAM_CLK]\r\n";
}  // namespace SocTimingLines
