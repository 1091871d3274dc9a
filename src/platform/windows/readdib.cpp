// Reading Windows bitmap files into 32-bit surfaces.
#include "platform/windows/readdib.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

// Images larger than this on a side are refused: no sheet or background the
// game ships comes near it, and it bounds what a damaged header can ask for.
#define DIB_SIDE_MAX 8192
// The pixels are read in pieces of this size.
#define DIB_PIECE 32768

static u32b dib_u32(const byte *p)
{
	return p[0] | (p[1] << 8) | (p[2] << 16) | ((u32b)p[3] << 24);
}

static u16b dib_u16(const byte *p)
{
	return (u16b)(p[0] | (p[1] << 8));
}

struct dib_file_closer {
	void operator()(FILE *fp) const { std::fclose(fp); }
};

static bool dib_read(FILE *fp, void *buf, size_t n)
{
	return std::fread(buf, 1, n, fp) == n;
}

void FreeDIB(dib_info *info)
{
	if (info->bitmap) SDL_FreeSurface(info->bitmap);
	info->bitmap = nullptr;
	info->colours = 0;
}

bool ReadDIB(cptr file, dib_info *info)
{
	std::memset(info, 0, sizeof(*info));
	std::unique_ptr<FILE, dib_file_closer> fp(std::fopen(file, "rb"));
	if (!fp) return FALSE;

	byte fh[14];
	if (!dib_read(fp.get(), fh, sizeof(fh)) || fh[0] != 'B' || fh[1] != 'M') return FALSE;
	u32b off_bits = dib_u32(fh + 10);

	byte ih[40] = { 0 };
	if (!dib_read(fp.get(), ih, 4)) return FALSE;
	u32b hsize = dib_u32(ih);
	long width, height;
	int bits, planes;
	u32b compression = 0, image_size = 0, used = 0;
	bool os2 = (hsize == 12);
	if (os2) {
		// The OS/2 core header, widened to the Windows form's fields.
		if (!dib_read(fp.get(), ih + 4, 8)) return FALSE;
		width = dib_u16(ih + 4);
		height = (s16b)dib_u16(ih + 6);
		planes = dib_u16(ih + 8);
		bits = dib_u16(ih + 10);
	} else if (hsize >= 40 && hsize <= 256) {
		if (!dib_read(fp.get(), ih + 4, 36)) return FALSE;
		width = (s32b)dib_u32(ih + 4);
		height = (s32b)dib_u32(ih + 8);
		planes = dib_u16(ih + 12);
		bits = dib_u16(ih + 14);
		compression = dib_u32(ih + 16);
		image_size = dib_u32(ih + 20);
		used = dib_u32(ih + 32);
		// Later header versions carry more fields, which are not needed.
		if (hsize > 40 && std::fseek(fp.get(), (long)(hsize - 40), SEEK_CUR) != 0) return FALSE;
	} else {
		return FALSE;
	}
	bool top_down = height < 0;
	if (top_down) height = -height;
	if (planes != 1 || compression != 0) return FALSE;
	if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return FALSE;
	if (width <= 0 || height <= 0 || width > DIB_SIDE_MAX || height > DIB_SIDE_MAX) return FALSE;

	int colours = (bits <= 8) ? (used ? (int)used : 1 << bits) : 0;
	if (colours > 256) return FALSE;
	for (int i = 0; i < colours; i++) {
		byte q[4] = { 0, 0, 0, 0 };
		if (!dib_read(fp.get(), q, os2 ? 3 : 4)) return FALSE;
		info->palette[i] = ((u32b)q[2] << 16) | (q[1] << 8) | q[0];
	}
	info->colours = colours;

	size_t row_bytes = ((size_t)bits * width + 31) / 32 * 4;
	size_t need = row_bytes * height;
	if (image_size == 0 || image_size < need) image_size = (u32b)need;
	// The pixels are only made room for once the file is known to hold
	// them: a header alone may ask for hundreds of megabytes.
	if (std::fseek(fp.get(), 0, SEEK_END) != 0) return FALSE;
	long file_size = std::ftell(fp.get());
	if (file_size < 0 || (size_t)file_size < off_bits || (size_t)file_size - off_bits < need) return FALSE;
	if (std::fseek(fp.get(), (long)off_bits, SEEK_SET) != 0) return FALSE;
	std::vector<byte> pix(need);
	for (size_t done = 0; done < need;) {
		size_t n = MIN((size_t)DIB_PIECE, need - done);
		if (!dib_read(fp.get(), pix.data() + done, n)) return FALSE;
		done += n;
	}

	SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, (int)width, (int)height, 32, SDL_PIXELFORMAT_XRGB8888);
	if (!s) return FALSE;
	for (long y = 0; y < height; y++) {
		const byte *src = pix.data() + row_bytes * (top_down ? y : height - 1 - y);
		u32b *dst = (u32b *)((byte *)s->pixels + (size_t)y * s->pitch);
		for (long x = 0; x < width; x++) {
			u32b c;
			if (bits == 24 || bits == 32) {
				const byte *p = src + x * (bits / 8);
				c = ((u32b)p[2] << 16) | (p[1] << 8) | p[0];
			} else {
				int per = 8 / bits;
				int v = (src[x / per] >> (8 - bits - (x % per) * bits)) & ((1 << bits) - 1);
				c = v < colours ? info->palette[v] : 0;
			}
			dst[x] = c;
		}
	}
	info->bitmap = s;
	return TRUE;
}
