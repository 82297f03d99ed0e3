/* The private folder an FMU archive is unpacked into. */
#ifndef QEL_IMPORT_TEMP_DIR_H
#define QEL_IMPORT_TEMP_DIR_H

#include <string>

#include "removal.h"

namespace qel_import {

class Supervisor;

/* A folder qel_import_XXXXXX of its own under the system's temporary
 * directory. It is not removed here: the supervisor (supervisor.h)
 * removes it, with everything in it, however the run ends. */
class TempDir {
public:
    TempDir() = default;
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /* Makes the directory in $TMPDIR, or in /tmp where TMPDIR is unset or
     * empty, and also where it is not an absolute path, which `notice`
     * then says; `supervisor` is told of it before it is made and once it
     * is. False with the folder and the system's reason in `error`. */
    bool make(Supervisor& supervisor, std::string& notice, std::string& error);
    /* Its absolute path. */
    const std::string& path() const { return path_; }

private:
    std::string path_;
    Made made_;
};

}  // namespace qel_import

#endif
