#pragma once
// Board pictures, drawn in code and registered as picture resources.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "generator/boards/BoardRows.h"

class QImage;

// The pictures of the boards described by a parts list (KELMORA_400_BITMAP,
// ...) and the neutral pictures of the boards without one, except those a
// board's folder registered already (RegisterBoardPicture). Calling it more
// than once does nothing more.
void RegisterBoardPictures();

// Registers Picture.Resource, drawn when first loaded: the board's frame and
// Picture.Parts, and each row's part under its frames, so that every part
// lies under the frame the page draws over it. A row of digits, LEDs,
// switches or keys leaves free a frame of another part set within its own
// (half of its units left of it, half right). The rows must outlive the
// program (a board's static tables).
// The labels of the parts and the board's name are printed where the page's
// frames (those of the rows, Picture.PageFrames and the row frames of Fields
// that lie over the picture) and the other parts leave them free; a part's
// label close beside the part's frame, nearer to it than to any other, else
// on the part (along a tall narrow one), else further off.
bool RegisterBoardPicture(const TBoardPicture& Picture, std::span<const TComponentRow> Components,
                          std::span<const TSlotRow> Slots, std::span<const TFieldRow> Fields = {});

// Registers Picture.Resource, drawn when first loaded: a close-up of a piece
// of a board (its outline in the board's colour and Picture.Parts, without
// mounting holes or title) that a page shows beside the board picture, such
// as a jumper block or a DIP switch. The picture must outlive the program.
// Labels keep clear of the row frames of Fields that lie over it.
bool RegisterCloseUpPicture(const TBoardPicture& Picture, std::span<const TFieldRow> Fields = {});

// A text printed on a drawn picture: where its letters lie as drawn (advance
// width by line height, in the font they are drawn in), in picture pixels.
struct TPictureLabel {
    std::string Text;
    TPlace Place;
    int Part = -1;        // the part it names (TPictureLayout::Parts); -1: the board's name
    bool Inside = false;  // printed on the part itself (a chip's marking)
    uint32_t Colour = 0xF5F5F0;  // the letters' colour, 0xRRGGBB
};

// A frame the page draws over a picture, in picture pixels: the frame of a
// component or card slot, with the parts drawn under it, or one of the
// page's own (Kind None, no parts).
struct TPictureFrame {
    TPlace Place;
    int Pen = 4;
    TPartKind Kind = TPartKind::None;  // what its check box or card slot names
    std::vector<int> Parts;            // TPictureLayout::Parts drawn under it
};

// What a drawn picture shows where, in picture pixels.
struct TPictureLayout {
    int Width = 0, Height = 0;
    TPlace Outline;                      // the board's edge
    std::vector<TPlacedPart> Parts;      // as drawn, mounting holes among them (Kind None)
    std::vector<TPictureLabel> Labels;
    std::vector<TPictureFrame> Frames;
    // Parts drawn as seen through the board, an outline covering nothing:
    // those under a dotted frame (on the board's underside, or not fitted).
    std::vector<int> SeeThrough;
};

// The layout of a picture registered by RegisterBoardPicture,
// RegisterCloseUpPicture or RegisterPictureLayout; false for any other name.
bool DrawnPictureLayout(const std::string& Resource, TPictureLayout& Layout);

// Tells the layout of a picture that a page draws by itself (RegisterPicture),
// so that its texts are checked like those of the drawn pictures.
bool RegisterPictureLayout(const std::string& Resource, std::function<TPictureLayout()> Layout);

// The picture Resource registered by RegisterBoardPicture or
// RegisterCloseUpPicture as drawn, and drawn without its labels (what lies
// behind them); false for any other name.
bool DrawnPictureImages(const std::string& Resource, QImage& Drawn, QImage& Bare);

// The names of every picture whose layout is known, in name order.
std::vector<std::string> DrawnPictureNames();
