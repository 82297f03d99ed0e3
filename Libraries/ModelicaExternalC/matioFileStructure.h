/* A check of the lengths a MAT file declares against the file itself,
 * before the MAT-file library reads it.
 *
 * The library trusts the lengths in a file's headers: it allocates a
 * variable's name, dimensions, structure fields and cells as large as they
 * claim before it reads them, so a corrupted file of a few hundred bytes
 * can make it allocate gigabytes (a version 4 name length of 2^31, a
 * version 5 name or dimension count as long). The check walks the file's
 * variables as the library does and refuses a length that cannot fit:
 *
 * - version 4: each variable's name length against the bytes that follow
 *   its header;
 * - version 5: each data element against the rest of the file, and inside
 *   a matrix its flags, dimensions, name, structure field names and nested
 *   cells and fields against the element's own length; the number of cells
 *   or fields, for each of which the library allocates a pointer first, at
 *   most the element's length in bytes;
 * - compressed version 5 elements: the compressed length against the file;
 *   the matrix inside, inflated as the library would, may declare at most
 *   zlib's largest ratio (1032 to 1) of its compressed length, and its
 *   parts are checked against that as above.
 *
 * Values are not allocated before they are read; a variable that declares
 * more of them than its file holds is refused when it is read (see
 * matioFileSize.h), and the file's other variables stay usable. Version
 * 7.3 files (HDF5) are left to the library. */
#ifndef QEL_MATIO_FILE_STRUCTURE_H
#define QEL_MATIO_FILE_STRUCTURE_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* 1 when the lengths the file at path declares fit it, else 0 with the
 * reason (one sentence without a final stop) in why. A file that cannot be
 * opened passes: the library reports that itself. */
int matioFileStructureFits(const char* path, char* why, size_t whySize);

#ifdef __cplusplus
}
#endif

#endif
