/* File-system helpers of the runtime. */
#include "qel_util.h"

#include <dlfcn.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

namespace {

/* Longest path of the library's own file that is looked at. */
const size_t kMaxModulePath = 260;
const char kResourcesSuffix[] = "/resources";

}  // namespace

int qel_file_exists(const char* file) {
    if (file == NULL) {
        return 0;
    }
    FILE* f = fopen(file, "r");
    if (f == NULL) {
        return 0;
    }
    fclose(f);
    return 1;
}

int qel_dir_exists(const char* dir) {
    struct stat info;
    if (dir == NULL || stat(dir, &info) != 0) {
        return 0;
    }
    return S_ISDIR(info.st_mode) ? 1 : 0;
}

int qel_find_parent_dir(char* path, const char* dir) {
    for (int level = 0; level < 3; ++level) {
        /* A separator at the very start does not count. */
        char* separator = NULL;
        for (char* p = path[0] != '\0' ? path + 1 : path; *p != '\0'; ++p) {
            if (*p == '/' || *p == '\\') {
                separator = p;
            }
        }
        if (separator == NULL) {
            return 0;
        }
        int match = strcmp(separator + 1, dir) == 0;
        *separator = '\0';
        if (match) {
            return 1;
        }
    }
    return 0;
}

char* qel_locate_resources(void* (*allocate)(size_t count, size_t size)) {
    Dl_info info;
    if (allocate == NULL || dladdr((void*)&qel_locate_resources, &info) == 0 ||
        info.dli_fname == NULL) {
        return NULL;
    }
    /* Room for the library's path and the suffix that replaces its tail. */
    char path[kMaxModulePath + sizeof kResourcesSuffix];
    size_t length = strlen(info.dli_fname);
    if (length > kMaxModulePath) {
        return NULL;
    }
    memcpy(path, info.dli_fname, length + 1);
    if (!qel_find_parent_dir(path, "binaries")) {
        return NULL;
    }
    strcat(path, kResourcesSuffix);
    if (!qel_dir_exists(path)) {
        return NULL;
    }
    length = strlen(path);
    char* copy = (char*)allocate(length + 1, 1);
    if (copy != NULL) {
        memcpy(copy, path, length + 1);
    }
    return copy;
}
