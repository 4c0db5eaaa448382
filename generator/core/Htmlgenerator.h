#pragma once
// THtmlGenerator: one operation per HTML construct of the pin report. Each
// call appends one entry (TableBegin may append two, LineBreak Count of them);
// ListItem only returns text. Arguments are inserted as they are: callers
// pass texts through HtmlEscape where they may hold markup characters, or
// use the cells that escape as they append.
#include <string>
#include <string_view>

#include "generator/core/Filegenerator.h"

class THtmlGenerator : public FileGenerator {
public:
    void HtmlBegin();
    void HtmlEnd();
    void Heading(std::string_view Text, int Level, std::string_view Align);
    void LineBreak(int Count);
    void ListBegin(bool Ordered);
    void ListEnd(bool Ordered);
    std::string ListItem(std::string_view Text) const;
    void Link(std::string_view Anchor, std::string_view Text);
    void Anchor(std::string_view Name, std::string_view Text);
    void TableBegin(int Border, std::string_view Caption, std::string_view Align);
    void TableEnd();
    void RowBegin();
    void RowEnd();
    void Cell(std::string_view Text, std::string_view Align, std::string_view BgColor, bool Header);
    // A body cell without background colour: the text escaped as HtmlEscape
    // does, or the number in decimal.
    void EscapedCell(std::string_view Text, std::string_view Align);
    void NumberCell(int Number, std::string_view Align);

private:
    void CellStart(std::string_view Align);
    void CellEnd();
};

// Replaces <, >, & and " by their character references; other bytes stay.
std::string HtmlEscape(std::string_view Text);
// Appends Text to Out escaped as HtmlEscape does.
void AppendHtmlEscaped(std::string& Out, std::string_view Text);
