/*
 * Keeps the info-line sink and the map from page number to page factory in function-local statics,
 * so a page unit's static RegisterPage call finds its map already built, whatever order the units
 * start in. ShowInfo drops its text until the main window installs a sink. The page base class
 * supplies default hooks and sizes a page from its background picture.
 */
#include "panel/PageContract.h"

#include <map>

#include "panel/BitmapManager.h"

namespace {
InfoSink& Sink()
{
    static InfoSink sink;
    return sink;
}

std::map<uint8_t, PageFactory>& Factories()
{
    static std::map<uint8_t, PageFactory> factories;
    return factories;
}
}  // namespace

void ShowInfo(const std::string& text, TColor color)
{
    if (Sink())
        Sink()(text, color);
}

void SetInfoSink(InfoSink sink) { Sink() = std::move(sink); }

TFormPage::TFormPage(TComponent* Owner) : TCanvasForm(Owner) { SetBorderStyle(bsNone); }

void TFormPage::EnableControls(bool) {}

int TFormPage::MemoryTypeIndex() const { return 0; }

void TFormPage::ReportLinkLost()
{
    if (OnLinkLost)
        OnLinkLost(this);
}

TBitmapManager* TFormPage::MakePageBitmaps(const std::string& background)
{
    auto* bitmaps = new TBitmapManager(Canvas());
    bitmaps->Add(0, background, false);
    TBitmapSize size = bitmaps->GetSize(0);
    SetClientWidth(size.Width);
    // For example, a background 600 pixels high gives the page a client height of 580.
    SetClientHeight(size.Height - 20);
    return bitmaps;
}

bool RegisterPage(uint8_t page, PageFactory factory)
{
    if (factory)
        Factories()[page] = std::move(factory);
    else
        Factories().erase(page);
    return true;
}

PageFactory PageFor(uint8_t page)
{
    auto it = Factories().find(page);
    return it == Factories().end() ? PageFactory() : it->second;
}
