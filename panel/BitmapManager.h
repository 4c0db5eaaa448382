#pragma once
// TBitmapManager: bitmaps loaded from the program's picture resources and
// kept under integer keys (it owns them). Keys need not be unique: look-ups
// take the first entry with the key.
#include <string>
#include <vector>

class TBitmap;
class TCanvas;

struct TBitmapSize {
    int Width = 0;
    int Height = 0;
};

class TBitmapManager {
public:
    // canvas: where Draw draws when it is given no canvas.
    explicit TBitmapManager(TCanvas* canvas);
    ~TBitmapManager();
    TBitmapManager(const TBitmapManager&) = delete;
    TBitmapManager& operator=(const TBitmapManager&) = delete;

    // Loads the picture resource (raises EResNotFound) under the key.
    void Add(int key, const std::string& resName, bool transparent);
    // Draws the bitmap of the key at (x, y); an unknown key draws nothing.
    void Draw(int key, int x, int y, TCanvas* canvas = nullptr);
    // (0, 0) for an unknown key.
    TBitmapSize GetSize(int key) const;
    int Count() const { return static_cast<int>(m_entries.size()); }

private:
    struct Entry {
        int key;
        TBitmap* pBitmap;
    };
    const Entry* Find(int key) const;

    TCanvas* m_pCanvas;
    std::vector<Entry*> m_entries;
};
