/* LAPACK's argument-error handler. The reference handler stops the
 * program; inside an importer's process that would take the simulation
 * tool down with the unit. This one reports the illegal argument on
 * standard output and returns, so the routine reports the error through
 * its own info result and the block solver fails the solve.
 *
 * The runtime links the static reference archives, so the linker binds
 * every call inside them to this definition (the build forces it into the
 * link ahead of the archives). */
#include <stdio.h>

#include "qel_lapack.h"

extern "C" void xerbla_(const char* srname, const int* info, size_t srname_len) {
    int len = 0;
    while (len < 6 && (size_t)len < srname_len && srname[len] != '\0') {
        len++;
    }
    printf(" ** On entry to %.*s parameter number %2d had an illegal value\n", len, srname, *info);
    fflush(stdout);
}
