#pragma once
// The 80 x 80 pictures of the daughter cards that the board pages show beside
// their card choices, drawn in code and registered under the resource names
// of the card catalogue (DaughterBitmapName). The registration also runs by
// itself at start-up when this unit is linked in; calling it again is harmless.
void RegisterCardPictures();
