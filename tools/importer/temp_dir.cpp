/*
 * Makes one private directory under TMPDIR or /tmp and reports each stage to the supervisor: the
 * chosen name before mkdirat(), then either the finished folder or that none was made. The parent
 * is held open as a descriptor, so creating, checking and undoing all act on the same directory
 * even if its path is renamed meanwhile. A name already taken leads to another try, up to 100;
 * other errors end the attempt.
 */
#include "temp_dir.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "supervisor.h"

namespace qel_import {

namespace {

/* Six letters or digits, as mkdtemp() puts in place of XXXXXX: the
 * system's random bytes, else the clock's and the process's. */
std::string random_letters() {
    static const char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[6];
    if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != (ssize_t)sizeof bytes) {
        timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        unsigned long long mixed =
            (unsigned long long)now.tv_nsec * 6364136223846793005ull ^ (unsigned long long)getpid();
        for (unsigned char& b : bytes) {
            mixed = mixed * 6364136223846793005ull + 1442695040888963407ull;
            // The upper bits are used because the lowest bits of such a multiply-and-add sequence
            // repeat after very few steps.
            b = (unsigned char)(mixed >> 33);
        }
    }
    std::string letters;
    // The divisor is 62, the table without its closing null: byte 200 gives 200 % 62 = 14, the
    // letter O.
    for (const unsigned char b : bytes) letters += kLetters[b % (sizeof kLetters - 1)];
    return letters;
}

}  // namespace

bool TempDir::make(Supervisor& supervisor, std::string& notice, std::string& error) {
    const char* base = getenv("TMPDIR");
    const bool absolute = base != nullptr && base[0] == '/';
    const std::string folder = absolute ? base : "/tmp";
    if (!absolute && base != nullptr && base[0] != '\0') {
        notice = std::string("TMPDIR is ") + base + ", not an absolute path: the unit is unpacked in /tmp";
    }
    const std::string where = folder + (absolute ? " (TMPDIR)" : "");
    made_.folder = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    /* The name is chosen here, not by mkdtemp(), so that the remover is
     * told it before the folder is made. */
    for (int tries = 0; made_.folder >= 0 && tries < 100; ++tries) {
        made_.name = "qel_import_" + random_letters();
        supervisor.about_to_make(Thing::UnpackingFolder, made_);
        if (mkdirat(made_.folder, made_.name.c_str(), 0700) != 0) {
            // The supervisor's call may change errno, which the message after the loop still
            // needs.
            const int reason = errno;
            supervisor.not_made(Thing::UnpackingFolder);
            errno = reason;
            if (reason == EEXIST) continue;
            break;
        }
        struct stat st;
        if (fstatat(made_.folder, made_.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            const int reason = errno;
            unlinkat(made_.folder, made_.name.c_str(), AT_REMOVEDIR);
            supervisor.not_made(Thing::UnpackingFolder);
            errno = reason;
            break;
        }
        // Device and inode identify the folder itself, which its name alone does not.
        made_.device = st.st_dev;
        made_.inode = st.st_ino;
        supervisor.made(Thing::UnpackingFolder, made_);
        path_ = folder + "/" + made_.name;
        return true;
    }
    error = "cannot create a temporary directory in " + where + ": " + strerror(errno);
    if (made_.folder >= 0) close(made_.folder);
    made_ = Made();
    return false;
}

}  // namespace qel_import
