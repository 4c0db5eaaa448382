#include "generator/core/Htmlgenerator.h"

#include <string>

void THtmlGenerator::HtmlBegin() { AddParts({"<html>\r\n<body>\r\n"}); }

void THtmlGenerator::HtmlEnd() { AddParts({"</body>\r\n</html>\r\n"}); }

void THtmlGenerator::Heading(const std::string& Text, int Level, const std::string& Align)
{
    const std::string Number = std::to_string(Level);
    if (Align.empty())
        AddParts({"<h", Number, ">", Text, "</h", Number, ">\r\n"});
    else
        AddParts({"<h", Number, " align=\"", Align, "\">", Text, "</h", Number, ">\r\n"});
}

void THtmlGenerator::LineBreak(int Count)
{
    for (int i = 0; i < Count; i++)
        AddParts({"<br />\r\n"});
}

void THtmlGenerator::ListBegin(bool Ordered) { AddParts({Ordered ? "<ol>\r\n" : "<ul>\r\n"}); }

void THtmlGenerator::ListEnd(bool Ordered) { AddParts({Ordered ? "</ol>\r\n" : "</ul>\r\n"}); }

std::string THtmlGenerator::ListItem(const std::string& Text) const { return "<li>" + Text + "</li>"; }

void THtmlGenerator::Link(const std::string& Anchor, const std::string& Text)
{
    AddParts({"<a href=\"#", Anchor, "\">", Text, "</a>\r\n"});
}

void THtmlGenerator::Anchor(const std::string& Name, const std::string& Text)
{
    AddParts({"<h2><a name=\"", Name, "\"></a>", Text, "</h2>"});
}

void THtmlGenerator::TableBegin(int Border, const std::string& Caption, const std::string& Align)
{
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

void THtmlGenerator::Cell(const std::string& Text, const std::string& Align, const std::string& BgColor, bool Header)
{
    const char* tag = Header ? "th" : "td";
    if (BgColor.empty())
        AddParts({"   <", tag, " align=\"", Align, "\">", Text, "</", tag, ">\r\n"});
    else
        AddParts({"   <", tag, " align=\"", Align, "\" bgcolor=\"", BgColor, "\">", Text, "</", tag, ">\r\n"});
}

std::string HtmlEscape(const std::string& Text)
{
    std::string out;
    out.reserve(Text.size());
    for (char c : Text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default: out += c; break;
        }
    }
    return out;
}
