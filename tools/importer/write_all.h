/* Writing a whole buffer to a descriptor. */
#ifndef QEL_IMPORT_WRITE_ALL_H
#define QEL_IMPORT_WRITE_ALL_H

#include <errno.h>
#include <stddef.h>
#include <unistd.h>

namespace qel_import {

/* Writes the `size` bytes at `data` to `fd`, in one call where the system
 * takes them so, and on after an interruption or a part written. False
 * with errno's reason; `done` is the bytes that went out. */
inline bool write_all(int fd, const char* data, size_t size, size_t& done) {
    done = 0;
    while (done < size) {
        const ssize_t n = write(fd, data + done, size - done);
        if (n < 0 && errno != EINTR) {
            return false;
        }
        done += n > 0 ? (size_t)n : 0;
    }
    return true;
}

}  // namespace qel_import

#endif
