/* What the preloaded test fixtures share: a file system with a given room
 * left, as a full disk takes a write. */
#ifndef QEL_IMPORTER_SHIM_ROOM_H
#define QEL_IMPORTER_SHIM_ROOM_H

#include <errno.h>
#include <stddef.h>

/* With `room` bytes in all and `written` of them taken, a write of `size`
 * takes what fits: false with ENOSPC where nothing does, else `size`
 * shortened to what fits. A negative room is no limit. */
inline bool fits_in_room(long long room, long long written, size_t& size) {
    if (room < 0) return true;
    if (written >= room) {
        errno = ENOSPC;
        return false;
    }
    if ((long long)size > room - written) size = (size_t)(room - written);
    return true;
}

#endif
