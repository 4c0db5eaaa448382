/*
 * Appends HTML markup to the file text through FileGenerator's AddParts, each call adding one
 * piece that mostly ends with a CRLF. Callers pair the Begin and End calls themselves; nothing
 * tracks which tags are open. Text passed to Heading, Link, Cell and the others goes in unchanged,
 * while EscapedCell and HtmlEscape replace the four bytes listed in TReferences.
 */
#include "generator/core/Htmlgenerator.h"

#include <charconv>
#include <string>

void THtmlGenerator::HtmlBegin() { AddParts({"<html>\r\n<body>\r\n"}); }

void THtmlGenerator::HtmlEnd() { AddParts({"</body>\r\n</html>\r\n"}); }

void THtmlGenerator::Heading(std::string_view Text, int Level, std::string_view Align)
{
    char Digits[16];
    // to_chars writes the level's decimal digits with no terminator; 16 bytes hold any int, so ptr
    // marks the end. Level 2 gives "<h2>" and "</h2>".
    const std::string_view Number(Digits, static_cast<size_t>(std::to_chars(Digits, Digits + sizeof Digits, Level).ptr - Digits));
    if (Align.empty())
        AddParts({"<h", Number, ">", Text, "</h", Number, ">\r\n"});
    else
        AddParts({"<h", Number, " align=\"", Align, "\">", Text, "</h", Number, ">\r\n"});
}

void THtmlGenerator::LineBreak(int Count)
{
    // A Count of zero or less writes nothing.
    for (int i = 0; i < Count; i++)
        AddParts({"<br />\r\n"});
}

void THtmlGenerator::ListBegin(bool Ordered) { AddParts({Ordered ? "<ol>\r\n" : "<ul>\r\n"}); }

void THtmlGenerator::ListEnd(bool Ordered) { AddParts({Ordered ? "</ol>\r\n" : "</ul>\r\n"}); }

// Only builds the string; nothing is appended to the file.
std::string THtmlGenerator::ListItem(std::string_view Text) const
{
    std::string Item = "<li>";
    Item.append(Text);
    Item += "</li>";
    return Item;
}

void THtmlGenerator::Link(std::string_view Anchor, std::string_view Text)
{
    AddParts({"<a href=\"#", Anchor, "\">", Text, "</a>\r\n"});
}

void THtmlGenerator::Anchor(std::string_view Name, std::string_view Text)
{
    // Ends without a line end, unlike the other tags.
    AddParts({"<h2><a name=\"", Name, "\"></a>", Text, "</h2>"});
}

void THtmlGenerator::TableBegin(int Border, std::string_view Caption, std::string_view Align)
{
    // Any nonzero Border gives border 3; an empty Caption writes no caption element.
    AddParts({Border != 0 ? "<table border=\"3\">\r\n" : "<table>\r\n"});
    if (Caption.empty())
        return;
    if (Align.empty())
        AddParts({"<caption>", Caption, "</caption>\r\n"});
    else
        AddParts({"<caption  align=\"", Align, "\">", Caption, "</caption>\r\n"});
}

void THtmlGenerator::TableEnd() { AddParts({"</table>\r\n"}); }

void THtmlGenerator::RowBegin() { AddParts({"<tr>\r\n"}); }

void THtmlGenerator::RowEnd() { AddParts({"</tr>\r\n"}); }

void THtmlGenerator::Cell(std::string_view Text, std::string_view Align, std::string_view BgColor, bool Header)
{
    const std::string_view Open = Header ? "   <th align=\"" : "   <td align=\"";
    const std::string_view Close = Header ? "</th>\r\n" : "</td>\r\n";
    if (BgColor.empty())
        AddParts({Open, Align, "\">", Text, Close});
    else
        AddParts({Open, Align, "\" bgcolor=\"", BgColor, "\">", Text, Close});
}

void THtmlGenerator::CellStart(std::string_view Align) { AddParts({"   <td align=\"", Align, "\">"}); }

void THtmlGenerator::CellEnd() { AddParts({"</td>\r\n"}); }

void THtmlGenerator::EscapedCell(std::string_view Text, std::string_view Align)
{
    CellStart(Align);
    // Escapes straight into the file text between the cell tags, with no temporary string.
    AppendHtmlEscaped(Lines(), Text);
    CellEnd();
}

void THtmlGenerator::NumberCell(int Number, std::string_view Align)
{
    char Digits[16];
    const char* End = std::to_chars(Digits, Digits + sizeof Digits, Number).ptr;
    CellStart(Align);
    AddParts({std::string_view(Digits, static_cast<size_t>(End - Digits))});
    CellEnd();
}

namespace {
// The character reference of each byte that needs one; null for the others.
struct TReferences {
    // Indexed by the byte read as unsigned char, so bytes above 127 land at 128 to 255 rather than
    // at a negative index.
    const char* Of[256] = {};
    constexpr TReferences()
    {
        Of[static_cast<unsigned char>('<')] = "&lt;";
        Of[static_cast<unsigned char>('>')] = "&gt;";
        Of[static_cast<unsigned char>('&')] = "&amp;";
        Of[static_cast<unsigned char>('"')] = "&quot;";
    }
};
constexpr TReferences kReferences;
}  // namespace

void AppendHtmlEscaped(std::string& Out, std::string_view Text)
{
    // Runs of bytes that need no reference are copied in one append. Example, "a<b": at i 1 "a" is
    // copied, then "&lt;", Plain becomes 2, and the final append adds "b".
    size_t Plain = 0;  // start of the bytes not yet copied
    for (size_t i = 0; i < Text.size(); ++i) {
        const char* Reference = kReferences.Of[static_cast<unsigned char>(Text[i])];
        if (!Reference)
            continue;
        Out.append(Text.data() + Plain, i - Plain);
        Out += Reference;
        Plain = i + 1;
    }
    Out.append(Text.data() + Plain, Text.size() - Plain);
}

std::string HtmlEscape(std::string_view Text)
{
    std::string Out;
    // The result is at least the input's size, since each reference only makes it longer.
    Out.reserve(Text.size());
    AppendHtmlEscaped(Out, Text);
    return Out;
}
