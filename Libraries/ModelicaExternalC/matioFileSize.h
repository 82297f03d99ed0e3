/* A plausibility test of a MAT variable's declared size against its file.
 *
 * The header of a variable declares its dimensions; the MAT-file library
 * reads "values" past the end of a file without failing, so a corrupted
 * header (a few hundred bytes claiming millions of rows) would make a
 * reader allocate for all of them and read them one by one. Each stored
 * value takes at least one byte (a version 4 file: the size of the type
 * its header names; twice that for complex data); compressed data (compressed
 * version 5 variables, and every variable of a version 7.3 file) shrink by
 * at most zlib's largest ratio, 1032 to 1. */
#ifndef QEL_MATIO_FILE_SIZE_H
#define QEL_MATIO_FILE_SIZE_H

#include <matio.h>

/* zlib's largest compression ratio: compressed data inflate to at most this
 * many times their length. */
#define QEL_ZLIB_LARGEST_RATIO 1032

#ifdef __cplusplus
extern "C" {
#endif

/* Whether the values var declares can be in the file of mat; container is
 * the structure var is a field of, or null. */
int matioValuesFitFile(mat_t* mat, const matvar_t* var, const matvar_t* container);

#ifdef __cplusplus
}
#endif

#endif
