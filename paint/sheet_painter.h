// Helpers every layout paints its cells with: the picture of a code (its art, or a
// generated pattern when it has none), and a reduced picture painted in one colour
// code into a sheet.
#pragma once

#include <string>

#include "paint/art.h"
#include "paint/indexed_image.h"
#include "paint/pen_grid.h"

namespace zoop::paint {

PenGrid tilePicture(const ArtSet& art, int code);    // 8 x 8
PenGrid spritePicture(const ArtSet& art, int code);  // 16 x 16

// Pixel (x, y) of the picture becomes the palette index colour[pen] at
// (left + x, top + y) of the sheet; with a ground index of 0 or more, pen 0 pixels
// take that index instead (a picture on a coloured ground).
void paintCell(IndexedImage& sheet, int left, int top, const PenGrid& picture,
               const ColourCode& colour, int ground = -1);

// A mask of the picture: palette index clear where the picture has pen 0, lit where
// it has any other pen.
void paintMask(IndexedImage& sheet, int left, int top, const PenGrid& picture, uint8_t clear,
               uint8_t lit);

// The art must have at most maxColours palette colours and at least colourCodes colour
// codes of exactly pens pens; art for codes beyond tileCodes / spriteCodes is an error.
bool checkArtFits(const ArtSet& art, int maxColours, int colourCodes, int pens, int tileCodes,
                  int spriteCodes, std::string& error);

}  // namespace zoop::paint
