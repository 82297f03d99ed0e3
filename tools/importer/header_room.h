/* Whether a header fits in the file it is to be written to: the room its
 * file system has for it, as this process may take it. */
#ifndef QEL_IMPORT_HEADER_ROOM_H
#define QEL_IMPORT_HEADER_ROOM_H

#include <stddef.h>

namespace qel_import {

/* Whether `size` bytes fit in the regular file `fd` from its start:
 * within the file-size limit, and with room for them on its file system,
 * where it says (blocks the file already has count). Where it reserves
 * room, the room is reserved for the file, past its end, and the file is
 * then to be cut to `size` bytes, not emptied, which would free it again.
 * False with errno's reason (EFBIG, ENOSPC, EDQUOT) where they do not fit,
 * the file's blocks and its file system's free blocks left as they were. */
bool room_for(int fd, size_t size);

}  // namespace qel_import

#endif
