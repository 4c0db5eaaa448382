#pragma once
// THtmlGenerator: one operation per HTML construct of the pin report. Each
// call appends one entry (TableBegin may append two, LineBreak Count of them);
// ListItem only returns text. Arguments are inserted as they are: callers
// pass texts through HtmlEscape where they may hold markup characters.
#include <string>

#include "generator/core/Filegenerator.h"

class THtmlGenerator : public FileGenerator {
public:
    void HtmlBegin();
    void HtmlEnd();
    void Heading(const std::string& Text, int Level, const std::string& Align);
    void LineBreak(int Count);
    void ListBegin(bool Ordered);
    void ListEnd(bool Ordered);
    std::string ListItem(const std::string& Text) const;
    void Link(const std::string& Anchor, const std::string& Text);
    void Anchor(const std::string& Name, const std::string& Text);
    void TableBegin(int Border, const std::string& Caption, const std::string& Align);
    void TableEnd();
    void RowBegin();
    void RowEnd();
    void Cell(const std::string& Text, const std::string& Align, const std::string& BgColor, bool Header);
};

// Replaces <, >, & and " by their character references; other bytes stay.
std::string HtmlEscape(const std::string& Text);
