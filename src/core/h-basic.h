// Basic types shared by every file of the game.
#pragma once

#include <cstddef>
#include <cstdint>

typedef int errr; // 0 success, -1 failure, small positive parser codes

typedef unsigned char byte;
typedef signed char s8b;
typedef uint16_t u16b;
typedef int16_t s16b;
typedef uint32_t u32b;
typedef int32_t s32b;
typedef uint64_t u64b;
typedef int64_t s64b;

typedef const char *cptr; // a read-only text

#ifndef TRUE
#define TRUE true
#endif
#ifndef FALSE
#define FALSE false
#endif

// The directory separator of this platform, as text and as one character.
#define PATH_SEP "/"
#define PATH_SEPC '/'

#define N_ELEMENTS(a) (sizeof(a) / sizeof((a)[0]))

// Whole-number helpers used everywhere.
#define MAX(a, b) (((a) > (b)) ? (a) : (b))
#define MIN(a, b) (((a) < (b)) ? (a) : (b))
#define ABS(a) (((a) < 0) ? (-(a)) : (a))
