// Reading Windows bitmap files: the tile sheets, their mask and the
// background.
#pragma once

#include <SDL.h>

#include "core/h-basic.h"

// What one file gave: the image in 32-bit colour, and its colour table
// (none for images of more than 8 bits to the pixel).
struct dib_info {
	SDL_Surface *bitmap;
	int colours; // entries of the colour table
	u32b palette[256]; // 0xRRGGBB
};

// Reads a bitmap file (the Windows or the OS/2 header, 1, 4, 8, 24 or 32
// bits to the pixel, uncompressed); TRUE when it was read whole. On failure
// nothing is kept.
bool ReadDIB(cptr file, dib_info *info);
void FreeDIB(dib_info *info);
