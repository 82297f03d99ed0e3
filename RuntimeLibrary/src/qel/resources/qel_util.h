/* File-system helpers of the runtime: existence tests and the location of
 * the unit's resources folder beside the loaded library. */
#ifndef QEL_UTIL_H
#define QEL_UTIL_H

#include <stddef.h>

/* 1 when file is not null and can be opened for reading, else 0. */
int qel_file_exists(const char* file);

/* 1 when dir is not null and names an existing directory, else 0. */
int qel_dir_exists(const char* dir);

/* Looks at most three components back from the end of path for one named
 * dir. Each component examined is cut off; on a match path names the
 * folder that contains dir and 1 is returned, else 0. */
int qel_find_parent_dir(char* path, const char* dir);

/* The resources folder of the unit whose library holds this code (the
 * folder "resources" beside the "binaries" folder at most three levels
 * above the library), copied with allocate (count, size); null when the
 * library does not sit in such a layout or the folder does not exist. */
char* qel_locate_resources(void* (*allocate)(size_t count, size_t size));

#endif
