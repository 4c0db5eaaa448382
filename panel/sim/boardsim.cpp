// boardsim: watches and steers the simulated board that stands behind the
// JTAG and download libraries of panel/sim.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "panel/sim/SimControl.h"
#include "panel/sim/SofFile.h"

namespace {
// Printed after the error line of every Fail, and alone on stdout for -h or --help.
const char* const kUsage =
    "usage: boardsim <command> [arguments]\n"
    "  status                     show the board's state\n"
    "  reset                      power-up state (design not configured)\n"
    "  configure [name]           load the control design (board name RALVESK)\n"
    "  unconfigure                drop the design: nothing answers\n"
    "  key <0-3> down|up          press or release a push button\n"
    "  switch <0-9> on|off        flip a slide switch\n"
    "  sdcard insert|remove       put the SD card in or take it out\n"
    "  vga present|absent         whether the design has a VGA output\n"
    "  cable connect|disconnect   attach or pull the JTAG cable\n"
    "  leds | digits              print the LEDs or the 7-segment digits\n"
    "  fault <kind> [count] [command] [arg]\n"
    "                             kind: sum, length, silence, late, status, none;\n"
    "                             count -1 = until cleared; command -1 = any;\n"
    "                             arg = delay ms (late) or extra bytes (length)\n"
    "  lose-link <n>              break the link after n more requests\n"
    "  make-sof <file> [name]     write a design file for that board name\n"
    "The state file is $NORVALE_BOARD_SIM, by default in $XDG_RUNTIME_DIR or /tmp.\n";

// Parses the whole text with strtol base 0, so "0x1F" is hexadecimal and a leading 0 means octal.
// It rejects empty text, trailing characters and values outside [min, max], and leaves *value
// unchanged on failure. Example: "3" with range 0..3 gives 3, while "4" and "3x" both fail.
bool ToLong(const char* text, long min, long max, long* value)
{
    char* end = nullptr;
    long v = std::strtol(text, &end, 0);
    if (end == text || *end != '\0' || v < min || v > max)
        return false;
    *value = v;
    return true;
}

// Status 2 marks a usage error; main returns 1 only when the state file cannot be opened.
int Fail(const char* message)
{
    std::fprintf(stderr, "boardsim: %s\n%s", message, kUsage);
    return 2;
}

// One character per LED, '*' for a lit one, with bit 0 as the last character. Example: leds 0x5
// ends the text in "*.*".
std::string LedsText(uint32_t leds)
{
    std::string text;  // LEDR9 first, as on the board
    for (int i = SIM_LED_COUNT - 1; i >= 0; --i)
        text += (leds >> i) & 1 ? '*' : '.';
    return text;
}

// One hex character per 4-bit nibble, the highest nibble first. Example: a low byte of 0x2A ends
// the text in "2A".
std::string DigitsText(uint32_t digits)
{
    std::string text;  // HEX5 first
    for (int i = SIM_DIGIT_COUNT - 1; i >= 0; --i)
        text += "0123456789ABCDEF"[(digits >> (4 * i)) & 0xF];
    return text;
}

// An unknown word sets *ok to false and returns SIM_FAULT_NONE, so callers must test ok to tell
// "none" from a typo.
SimFault FaultOf(const std::string& kind, bool* ok)
{
    *ok = true;
    if (kind == "sum") return SIM_FAULT_BAD_SUM;
    if (kind == "length") return SIM_FAULT_BAD_LENGTH;
    if (kind == "silence") return SIM_FAULT_SILENCE;
    if (kind == "late") return SIM_FAULT_LATE;
    if (kind == "status") return SIM_FAULT_STATUS;
    *ok = kind == "none";
    return SIM_FAULT_NONE;
}

void PrintStatus(const TBoardSim& sim)
{
    const SimState& s = sim.State();
    std::printf("state file   %s\n", SimStatePath().c_str());
    std::printf("cable        %s\n", s.cablePresent ? "connected" : "disconnected");
    std::printf("design       %s\n", s.configured ? s.boardName : "(not configured)");
    std::printf("LEDs         %s (0x%03X)\n", LedsText(s.leds).c_str(), s.leds);
    std::printf("digits       %s, dots 0x%02X\n", DigitsText(s.digits).c_str(), s.dots);
    std::printf("keys         0x%X   switches 0x%03X\n", s.keys, s.switches);
    std::printf("SD card      %s\n", s.sdPresent ? "inserted" : "no card");
    std::printf("VGA          %s, pattern %u\n", s.vgaPresent ? "present" : "absent", s.vgaPattern);
    std::printf("exchanges    %llu, downloads %llu\n", static_cast<unsigned long long>(s.exchanges),
                static_cast<unsigned long long>(s.downloads));
    // The fault line appears only while a fault is armed; a negative linkLossAfter means no link
    // loss is pending, so its line is skipped too.
    if (s.faultKind != SIM_FAULT_NONE)
        std::printf("fault        kind %d, count %d, command %d, arg %u\n", s.faultKind, s.faultCount,
                    s.faultCommand, s.faultArg);
    if (s.linkLossAfter >= 0)
        std::printf("link loss    after %d more requests\n", s.linkLossAfter);
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Fail("no command");
    std::string cmd = argv[1];
    if (cmd == "-h" || cmd == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // make-sof is handled before the state file is opened, so it works without any simulator
    // state.
    if (cmd == "make-sof") {
        if (argc < 3 || argc > 4)
            return Fail("make-sof needs a file name");
        std::string name = argc == 4 ? argv[3] : SIM_DEFAULT_BOARD_NAME;
        if (!IsSofBoardName(name))
            return Fail("a board name has 1 to 31 characters and no control characters");
        // trunc replaces an existing file. If the open fails, the stream stays failed, so the
        // flush check below reports that case as well.
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out << MakeSofText(name);
        if (!out.flush())
            return Fail("cannot write the file");
        return 0;
    }

    // Every command from here on works on the mapped state, so nothing runs if the mapping failed.
    TBoardSim sim;
    if (!sim.IsMapped()) {
        std::fprintf(stderr, "boardsim: cannot open the state file %s\n", SimStatePath().c_str());
        return 1;
    }
    long n = 0;
    // Missing arguments become empty strings, so the comparisons below simply fail instead of
    // reading past argv.
    std::string arg = argc > 2 ? argv[2] : "";
    std::string onOff = argc > 3 ? argv[3] : "";
    if (cmd == "status") {
        PrintStatus(sim);
    } else if (cmd == "reset") {
        sim.Reset();
    } else if (cmd == "configure") {
        std::string name = argc > 2 ? argv[2] : SIM_DEFAULT_BOARD_NAME;
        if (name.empty() || name.size() > 31)
            return Fail("a board name has 1 to 31 characters");
        sim.Configure(name);
    } else if (cmd == "unconfigure") {
        sim.Unconfigure();
    } else if (cmd == "key" && argc == 4 && ToLong(argv[2], 0, SIM_KEY_COUNT - 1, &n) &&
               (onOff == "down" || onOff == "up")) {
        // down presses the key; up releases it.
        sim.SetKey(static_cast<unsigned>(n), onOff == "down");
    } else if (cmd == "switch" && argc == 4 && ToLong(argv[2], 0, SIM_SWITCH_COUNT - 1, &n) &&
               (onOff == "on" || onOff == "off")) {
        sim.SetSwitch(static_cast<unsigned>(n), onOff == "on");
    } else if (cmd == "sdcard" && (arg == "insert" || arg == "remove")) {
        sim.SetSdCard(arg == "insert");
    } else if (cmd == "vga" && (arg == "present" || arg == "absent")) {
        sim.SetVgaPresent(arg == "present");
    } else if (cmd == "cable" && (arg == "connect" || arg == "disconnect")) {
        sim.SetCable(arg == "connect");
    } else if (cmd == "leds") {
        std::printf("%s\n", LedsText(sim.Leds()).c_str());
    } else if (cmd == "digits") {
        std::printf("%s\n", DigitsText(sim.Digits()).c_str());
    } else if (cmd == "fault" && argc >= 3 && argc <= 6) {
        bool ok = false;
        SimFault kind = FaultOf(arg, &ok);
        // Defaults when omitted: the fault fires once, on any command, with an argument of 0.
        long count = 1, command = -1, extra = 0;
        // Ranges: count -1 to 1000000, command -1 to 255, arg 0 to 600000. Example: "fault late 3
        // -1 500" arms SIM_FAULT_LATE for 3 requests of any command with a delay of 500.
        if (!ok || (argc > 3 && !ToLong(argv[3], -1, 1000000, &count)) ||
            (argc > 4 && !ToLong(argv[4], -1, 255, &command)) || (argc > 5 && !ToLong(argv[5], 0, 600000, &extra)))
            return Fail("bad fault");
        // "none" clears every fault; its other arguments are still range-checked above but
        // otherwise ignored.
        if (kind == SIM_FAULT_NONE)
            sim.ClearFaults();
        else
            sim.InjectFault(kind, static_cast<int>(count), static_cast<int>(command), static_cast<uint32_t>(extra));
    } else if (cmd == "lose-link" && argc == 3 && ToLong(argv[2], 0, 1000000000, &n)) {
        sim.LoseLinkAfter(static_cast<int>(n));
    } else {
        // A known command with the wrong number of arguments or bad values also ends here.
        return Fail("unknown command or bad arguments");
    }
    return 0;
}
