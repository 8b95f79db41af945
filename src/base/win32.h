#pragma once
// The Windows system headers, for the few calls that have no C library
// form there (replacing a file, counting its links), without the min and
// max macros that would clash with the standard library's.

#if defined(_WIN32)
#if !defined(WIN32_LEAN_AND_MEAN)
#define WIN32_LEAN_AND_MEAN
#endif
#if !defined(NOMINMAX)
#define NOMINMAX
#endif
#include <windows.h>
#endif
