/* A test fixture preloaded into the importer (LD_PRELOAD): it changes what
 * write() does on one file, so that a file that fails part-way, or a run
 * ended between two writes, can be made at will. Set in the environment:
 *
 *   QEL_SHIM_FILE          the file, as a path (/proc/self/fd/1 for
 *                          standard output, a pipe too)
 *   QEL_SHIM_MOST          each write to it takes at most this many bytes,
 *                          as a write may
 *   QEL_SHIM_ROOM          it takes this many bytes in all: the write that
 *                          passes them writes what fits, the next fails
 *                          with ENOSPC, as on a full disk
 *   QEL_SHIM_KILL_AFTER    after this many writes to it, the process is
 *                          killed (SIGKILL), as a signal may end it there
 *   QEL_SHIM_REMOVE_AFTER  after this many writes to it, the file and its
 *                          folder are removed
 *   QEL_SHIM_FILE_SIZE     a file-size limit (RLIMIT_FSIZE) in bytes, set as
 *                          the process starts, for a real EFBIG
 */
#include <dlfcn.h>
#include <errno.h>
#include <libgen.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "shim_room.h"

namespace {

long long setting(const char* name) {
    const char* text = getenv(name);
    return text != nullptr ? atoll(text) : -1;
}

/* Whether `fd` is the file, which once found is known by its identity
 * (it may be removed later). */
bool is_the_file(int fd) {
    static bool found = false;
    static dev_t dev;
    static ino_t ino;
    struct stat st;
    if (fstat(fd, &st) != 0) return false;
    if (!found) {
        const char* path = getenv("QEL_SHIM_FILE");
        struct stat named;
        if (path == nullptr || stat(path, &named) != 0 || named.st_dev != st.st_dev ||
            named.st_ino != st.st_ino) {
            return false;
        }
        found = true;
        dev = st.st_dev;
        ino = st.st_ino;
    }
    return st.st_dev == dev && st.st_ino == ino;
}

__attribute__((constructor)) void limit_file_size() {
    const long long limit = setting("QEL_SHIM_FILE_SIZE");
    if (limit >= 0) {
        struct rlimit r = {(rlim_t)limit, (rlim_t)limit};
        setrlimit(RLIMIT_FSIZE, &r);
    }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) ssize_t write(int fd, const void* data,
                                                              size_t size) {
    typedef ssize_t (*Write)(int, const void*, size_t);
    static const Write real = (Write)dlsym(RTLD_NEXT, "write");
    if (!is_the_file(fd)) return real(fd, data, size);

    static long long writes = 0, written = 0;
    const long long most = setting("QEL_SHIM_MOST");
    const long long room = setting("QEL_SHIM_ROOM");
    if (most > 0 && (long long)size > most) size = (size_t)most;
    if (!fits_in_room(room, written, size)) return -1;
    const ssize_t n = real(fd, data, size);
    if (n > 0) written += n;
    ++writes;
    if (writes == setting("QEL_SHIM_KILL_AFTER")) raise(SIGKILL);
    if (writes == setting("QEL_SHIM_REMOVE_AFTER")) {
        char path[PATH_MAX];
        strncpy(path, getenv("QEL_SHIM_FILE"), sizeof path - 1);
        path[sizeof path - 1] = '\0';
        unlink(path);
        rmdir(dirname(path));
    }
    return n;
}
