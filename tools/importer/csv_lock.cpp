#include "csv_lock.h"

#include <fcntl.h>
#include <string.h>

namespace qel_import {

bool lock_whole_file(int fd, short type) {
    struct flock whole;
    memset(&whole, 0, sizeof whole);
    whole.l_type = type;
    whole.l_whence = SEEK_SET;
    /* From the first byte on, however far the file grows. */
    whole.l_start = 0;
    whole.l_len = 0;
    return fcntl(fd, F_OFD_SETLK, &whole) == 0;
}

}  // namespace qel_import
