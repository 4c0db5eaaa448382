#include "generator/core/Htmlgenerator.h"

void THtmlGenerator::HtmlBegin() { AddLine("<html>\r\n<body>\r\n"); }

void THtmlGenerator::HtmlEnd() { AddLine("</body>\r\n</html>\r\n"); }

void THtmlGenerator::Heading(const std::string& Text, int Level, const std::string& Align)
{
    if (Align.empty())
        AddLine("<h%d>%s</h%d>\r\n", Level, Text.c_str(), Level);
    else
        AddLine("<h%d align=\"%s\">%s</h%d>\r\n", Level, Align.c_str(), Text.c_str(), Level);
}

void THtmlGenerator::LineBreak(int Count)
{
    for (int i = 0; i < Count; i++)
        AddLine("<br />\r\n");
}

void THtmlGenerator::ListBegin(bool Ordered) { AddLine(Ordered ? "<ol>\r\n" : "<ul>\r\n"); }

void THtmlGenerator::ListEnd(bool Ordered) { AddLine(Ordered ? "</ol>\r\n" : "</ul>\r\n"); }

std::string THtmlGenerator::ListItem(const std::string& Text) const { return "<li>" + Text + "</li>"; }

void THtmlGenerator::Link(const std::string& Anchor, const std::string& Text)
{
    AddLine("<a href=\"#%s\">%s</a>\r\n", Anchor.c_str(), Text.c_str());
}

void THtmlGenerator::Anchor(const std::string& Name, const std::string& Text)
{
    AddLine("<h2><a name=\"%s\"></a>%s</h2>", Name.c_str(), Text.c_str());
}

void THtmlGenerator::TableBegin(int Border, const std::string& Caption, const std::string& Align)
{
    AddLine(Border != 0 ? "<table border=\"3\">\r\n" : "<table>\r\n");
    if (Caption.empty())
        return;
    if (Align.empty())
        AddLine("<caption>%s</caption>\r\n", Caption.c_str());
    else
        AddLine("<caption  align=\"%s\">%s</caption>\r\n", Align.c_str(), Caption.c_str());
}

void THtmlGenerator::TableEnd() { AddLine("</table>\r\n"); }

void THtmlGenerator::RowBegin() { AddLine("<tr>\r\n"); }

void THtmlGenerator::RowEnd() { AddLine("</tr>\r\n"); }

void THtmlGenerator::Cell(const std::string& Text, const std::string& Align, const std::string& BgColor, bool Header)
{
    const char* tag = Header ? "th" : "td";
    if (BgColor.empty())
        AddLine("   <%s align=\"%s\">%s</%s>\r\n", tag, Align.c_str(), Text.c_str(), tag);
    else
        AddLine("   <%s align=\"%s\" bgcolor=\"%s\">%s</%s>\r\n", tag, Align.c_str(), BgColor.c_str(), Text.c_str(), tag);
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
