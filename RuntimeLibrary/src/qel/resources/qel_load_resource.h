/* Files inside the unit's resources folder, and the resolution of
 * "modelica://" and "file://" URIs to file-system paths. */
#ifndef QEL_LOAD_RESOURCE_H
#define QEL_LOAD_RESOURCE_H

#include <stddef.h>

#include "qel.h"

/* Size of the result buffer of a resource lookup: a resource path has at
 * most QEL_RESOURCE_PATH_SIZE - 1 characters. */
#define QEL_RESOURCE_PATH_SIZE 260

/* Writes into res (QEL_RESOURCE_PATH_SIZE bytes) the path of file inside
 * the resource location; file begins with its own separator. Problems are
 * logged; res then holds the bare file name, the composed path of a file
 * that is missing, or an empty text when the path would be too long. */
void qel_load_resource_file(qel_t* qel, char* res, const char* file);
void qel_load_resource_dir(qel_t* qel, char* res, const char* directory);

/* The step both share: 0 when res holds the composed path, 1 otherwise. */
int qel_load_resource_common(qel_t* qel, char* res, const char* f);

/* Writes into res (size bytes, always terminated) the file-system path
 * that uri denotes, or uri itself when it names no resolvable location. */
void qel_resolve_uri(qel_t* qel, char* res, const char* uri, size_t size);

#endif
