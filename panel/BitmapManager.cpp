/*
 * Owns bitmaps loaded from picture resources, kept as heap entries in the order they were added.
 * Find scans them in that order, so the first entry with a key wins. Draw and GetSize share Find
 * and quietly ignore unknown keys.
 */
#include "panel/BitmapManager.h"

#include <memory>

#include "platform/base/Assert.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Graphics.h"

TBitmapManager::TBitmapManager(TCanvas* canvas) : m_pCanvas(canvas) {}

TBitmapManager::~TBitmapManager()
{
    for (Entry* p : m_entries) {
        ASSERT_ALWAYS(p->pBitmap);
        delete p->pBitmap;
        delete p;
    }
}

void TBitmapManager::Add(int key, const std::string& resName, bool transparent)
{
    // The unique_ptr frees the bitmap if loading throws, and the entry takes ownership only after
    // the load succeeds.
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetTransparent(transparent);
    bitmap->LoadFromResourceName(resName);
    m_entries.push_back(new Entry{key, bitmap.release()});
}

const TBitmapManager::Entry* TBitmapManager::Find(int key) const
{
    for (const Entry* p : m_entries)
        if (p->key == key)
            return p;
    return nullptr;
}

void TBitmapManager::Draw(int key, int x, int y, TCanvas* canvas)
{
    const Entry* p = Find(key);
    if (!p)
        return;
    (canvas ? canvas : m_pCanvas)->Draw(x, y, *p->pBitmap);
}

TBitmapSize TBitmapManager::GetSize(int key) const
{
    const Entry* p = Find(key);
    if (!p)
        return {};
    return TBitmapSize{p->pBitmap->Width(), p->pBitmap->Height()};
}
