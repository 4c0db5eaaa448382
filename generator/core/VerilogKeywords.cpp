/*
 * Answers whether a word is a reserved Verilog or SystemVerilog keyword by a binary search over
 * one sorted compile-time table. Two static_asserts guard the table. One proves at compile time
 * that each entry is strictly greater than the one before it. The other fixes the entry count. An
 * edit that breaks either fails the build instead of silently changing the answers.
 */
#include "generator/core/VerilogKeywords.h"

#include <algorithm>
#include <iterator>

namespace {
// IEEE 1800-2017 Annex B (unchanged in 1800-2023), which includes every
// keyword of IEEE 1364-2005 Annex B. Sorted, for the binary search.
constexpr std::string_view kKeywords[] = {
    "accept_on", "alias", "always", "always_comb", "always_ff", "always_latch", "and", "assert", "assign",
    "assume", "automatic", "before", "begin", "bind", "bins", "binsof", "bit", "break", "buf", "bufif0", "bufif1",
    "byte", "case", "casex", "casez", "cell", "chandle", "checker", "class", "clocking", "cmos", "config",
    "const", "constraint", "context", "continue", "cover", "covergroup", "coverpoint", "cross", "deassign",
    "default", "defparam", "design", "disable", "dist", "do", "edge", "else", "end", "endcase", "endchecker",
    "endclass", "endclocking", "endconfig", "endfunction", "endgenerate", "endgroup", "endinterface",
    "endmodule", "endpackage", "endprimitive", "endprogram", "endproperty", "endsequence", "endspecify",
    "endtable", "endtask", "enum", "event", "eventually", "expect", "export", "extends", "extern", "final",
    "first_match", "for", "force", "foreach", "forever", "fork", "forkjoin", "function", "generate", "genvar",
    "global", "highz0", "highz1", "if", "iff", "ifnone", "ignore_bins", "illegal_bins", "implements",
    "implies", "import", "incdir", "include", "initial", "inout", "input", "inside", "instance", "int",
    "integer", "interconnect", "interface", "intersect", "join", "join_any", "join_none", "large", "let",
    "liblist", "library", "local", "localparam", "logic", "longint", "macromodule", "matches", "medium",
    "modport", "module", "nand", "negedge", "nettype", "new", "nexttime", "nmos", "nor", "noshowcancelled",
    "not", "notif0", "notif1", "null", "or", "output", "package", "packed", "parameter", "pmos", "posedge",
    "primitive", "priority", "program", "property", "protected", "pull0", "pull1", "pulldown", "pullup",
    "pulsestyle_ondetect", "pulsestyle_onevent", "pure", "rand", "randc", "randcase", "randsequence", "rcmos",
    "real", "realtime", "ref", "reg", "reject_on", "release", "repeat", "restrict", "return", "rnmos", "rpmos",
    "rtran", "rtranif0", "rtranif1", "s_always", "s_eventually", "s_nexttime", "s_until", "s_until_with",
    "scalared", "sequence", "shortint", "shortreal", "showcancelled", "signed", "small", "soft", "solve",
    "specify", "specparam", "static", "string", "strong", "strong0", "strong1", "struct", "super", "supply0",
    "supply1", "sync_accept_on", "sync_reject_on", "table", "tagged", "task", "this", "throughout", "time",
    "timeprecision", "timeunit", "tran", "tranif0", "tranif1", "tri", "tri0", "tri1", "triand", "trior",
    "trireg", "type", "typedef", "union", "unique", "unique0", "unsigned", "until", "until_with", "untyped",
    "use", "uwire", "var", "vectored", "virtual", "void", "wait", "wait_order", "wand", "weak", "weak0",
    "weak1", "while", "wildcard", "wire", "with", "within", "wor", "xnor", "xor",
};

constexpr bool Sorted()
{
    // Strict less-than between neighbours rejects both a misordered pair and a repeated word.
    // string_view compares byte by byte, so "always" sorts before "always_comb" as its prefix, and
    // '_' (0x5F) sorts before lower-case letters, which puts "s_until_with" before "scalared".
    for (std::size_t i = 1; i < std::size(kKeywords); ++i)
        if (!(kKeywords[i - 1] < kKeywords[i]))
            return false;
    return true;
}
static_assert(Sorted(), "the keyword table must stay sorted and free of repeats");
static_assert(std::size(kKeywords) == 248, "IEEE 1800-2017 reserves 248 keywords");
}  // namespace

bool IsVerilogKeyword(std::string_view Word)
{
    // std::binary_search relies on the same operator< ordering that Sorted checked. The match is
    // exact and case-sensitive, so "Module" is not found.
    return std::binary_search(std::begin(kKeywords), std::end(kKeywords), Word);
}
