#include "matioFileSize.h"

#include <stdint.h>
#include <sys/stat.h>

int matioValuesFitFile(mat_t* mat, const matvar_t* var, const matvar_t* container) {
    const char* path = Mat_GetFilename(mat);
    struct stat st;
    if (var == nullptr || path == nullptr || stat(path, &st) != 0) {
        return 0;
    }
    /* Counted in doubles: a product of corrupted dimensions may not fit an
     * integer. */
    double values = 1.0;
    for (int k = 0; k < var->rank; k++) {
        values *= (double)var->dims[k];
    }
    /* Version 5 may store values in a smaller type than their class, and
     * its headers do not name it; version 4 stores the type it names. */
    size_t stored = Mat_GetVersion(mat) == MAT_FT_MAT4 ? Mat_SizeOf(var->data_type) : 0;
    double bytes = values * (double)(stored > 0 ? stored : 1) * (var->isComplex ? 2.0 : 1.0);
    bool compressed = Mat_GetVersion(mat) == MAT_FT_MAT73 || var->compression == MAT_COMPRESSION_ZLIB ||
                      (container != nullptr && container->compression == MAT_COMPRESSION_ZLIB);
    double room = (double)st.st_size * (compressed ? (double)QEL_ZLIB_LARGEST_RATIO : 1.0);
    return bytes <= room ? 1 : 0;
}
