/* The command-line importer as a program: it runs an FMU archive or a unit
 * library, writes the chosen outputs as CSV row by row (a killed run keeps
 * its rows), reports failures with a non-zero exit (leaving no CSV when the
 * run could not start), shows its progress when asked, and refuses archives
 * whose entries leave their tree.
 *
 * What its tests share: the importer started in a child process, waits
 * bounded by a timeout, files read whole, the cells of the rows a run
 * wrote, and private folders. */
#ifndef QEL_IMPORTER_TOOL_SUPPORT_H
#define QEL_IMPORTER_TOOL_SUPPORT_H

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "temp_folder.h"

namespace qel_import_test {

class Folder;

struct Outcome {
    int exit_code;
    std::string err;
    std::vector<std::string> rows;
    bool csv_created;
};

/* What a child starts with besides its arguments. Every signal has its
 * default disposition and none is blocked, whatever the test program
 * inherited (nohup ignores SIGHUP, a shell's trap '' INT ignores SIGINT),
 * but for those named here. */
struct ChildSetup {
    /* Variables set in its environment. */
    std::vector<std::pair<std::string, std::string>> environment;
    /* Its standard output, when given. */
    int out = -1;
    /* A signal it starts with ignored, as nohup ignores SIGHUP, when given. */
    int ignored = 0;
    /* Signals it starts with blocked, as a program that blocks them passes
     * them on to what it starts. */
    std::vector<int> blocked = {};
    /* Its standard input, when given. */
    int in = -1;
    /* A process group of its own (its id the child's), as a shell gives
     * a job, so that a signal can be sent to the group. */
    bool own_group = false;
    /* Descriptors it starts with closed, as a script's 2>&- leaves them. */
    std::vector<int> closed = {};
    /* A limit of its CPU time in seconds (RLIMIT_CPU, the hard limit a
     * minute above), as a batch system sets one, when given. */
    int cpu_seconds = 0;
    /* The hard limit of its CPU time the same, as bash's ulimit -t sets
     * both: the kernel then kills at the limit (SIGKILL). */
    bool cpu_hard_too = false;
    /* Its working directory, when given. */
    std::string cwd = {};
    /* Core files allowed (RLIMIT_CORE unlimited), where a signal that dumps
     * core leaves none otherwise. */
    bool core_files = false;
    /* A limit of the size of the files it writes (RLIMIT_FSIZE), in bytes,
     * when given. */
    long long file_size = -1;
    /* A limit of the descriptors it may have open (RLIMIT_NOFILE), as
     * `ulimit -n` sets one, when given. */
    int open_files = 0;
    /* A limit of its address space (RLIMIT_AS), in bytes, when given, so
     * that memory runs out. */
    long long address_space = -1;
    /* The user and group it runs as, when given (ordinary_user()). Where
     * they are the test's own it runs as the test does, its supplementary
     * groups kept: only root may change them. */
    int user = -1, group = -1;
    /* With `user`: its supplementary groups (none where not given), and
     * its real user ID where that is not `user`, as a set-user-ID program
     * runs with its owner's as the effective one (root sets them). */
    std::vector<int> groups = {};
    int real_user = -1;
    /* A user namespace of its own, in which it is root (as a container's
     * root is): its user and group there 0, mapped to those it runs as.
     * It exits with 125 where it cannot have one. */
    bool own_user_namespace = false;
    /* A command it runs under, found on PATH, when given: a shell or Python
     * that runs "$@" with redirections of its own. */
    std::vector<std::string> launcher = {};
    /* A folder of that user's, its TMPDIR unless `environment` sets one. */
    std::shared_ptr<const Folder> user_tmp = {};
    /* Where that user's folders are made (Folder(setup)), when given: a
     * folder it may enter. */
    std::string user_place = {};
};

/* A user who is not root, to run the importer as where permissions
 * matter (root passes every check): the test's own where it is not root,
 * else nobody's (65534). The test program's TMPDIR may be one that user
 * cannot write (mode 0755, as scripts/test.sh makes it), or not even
 * enter (a CI job's own, mode 0700 as mktemp -d makes it, or a folder in
 * one): that user's folders (Folder(setup)) are made in that TMPDIR where
 * it may enter it, else in the first of /tmp, /var/tmp and /dev/shm that
 * it may enter, and it gets a TMPDIR of its own there, removed with the
 * setup. Answers why none can be had, where it may enter none of them
 * (the test then skips, saying so), else nothing. */
std::string ordinary_user(ChildSetup& setup);

/* The process name (comm) of the importer's process that removes what a
 * killed supervisor's run made. */
constexpr const char kRemoverName[] = "qel-import-rm";

/* What a run refused because another run writes its file says after the
 * file's name ("qel_import: cannot write out.csv"), a line whole. */
constexpr const char kAnotherRunWritesIt[] =
    ": another run writes it (it is locked): give each run a file of its own (--csv "
    "out_{}.csv, with xargs -I{}), or run them one after another\n";

/* The processes of the importer (the supervisor, the run, and the one
 * that removes what a killed supervisor's run made) that run with TMPDIR
 * `tmp`, by their environment: those not yet ended (zombies aside). */
std::vector<pid_t> importer_processes(const std::string& tmp);

/* The remover of the importer `importer` whose run is `run`, TMPDIR
 * `tmp`: the one other process of the importer's there, waited for a
 * while; -1 where there is none, or more than one. */
pid_t remover_of(const std::string& tmp, pid_t importer, pid_t run);

/* In a child about to run the importer: every signal's disposition the
 * default, none blocked, whatever the test program inherited. */
void default_signals();

/* In a child about to run the importer with a fixture preloaded: a
 * sanitizer build lets the fixture come before its runtime. */
void allow_preloading_under_sanitizers();

/* Starts the importer with `args` in a child process, its standard error
 * going to `err` where one is named (before the descriptors of `closed`
 * are closed); a signal that dumps core leaves no core file, unless
 * asked. */
pid_t start(std::vector<std::string> args, const std::string& err, const ChildSetup& setup = {});

/* The process of the run that the importer `pid` supervises (its child
 * of the importer's name, beside the remover), waited for at most 10 s;
 * -1 where there is none. */
pid_t run_of(pid_t pid);

/* Whether the process `pid` is gone (or a zombie where nothing reaps
 * it), and whether it is stopped. */
bool gone(pid_t pid);
bool stopped(pid_t pid);

/* The text of the file at `path`, empty when it cannot be read. */
std::string contents(const std::string& path);

/* The seconds on the monotonic clock since `then`. */
double seconds_since(const timespec& then);

/* Waits for the child `pid` at most `seconds`, then kills it; its exit
 * code, or -1 when it was killed or died of a signal (its status then in
 * `status_out`, when given). */
int wait_at_most(pid_t pid, double seconds, bool& killed, int* status_out = nullptr);

/* Runs the importer with `args`, writing its CSV into a temporary file; a
 * run still going after `seconds` is killed and fails the test. */
Outcome run(std::vector<std::string> args, double seconds = 300);

/* Runs the importer with `args` and answers its exit code, its standard
 * error in `err_text`. */
int run_plain(const std::vector<std::string>& args, std::string& err_text);

/* A decimal number as a whole number of units of its `decimals`th decimal
 * (-1.7 with 3 decimals is -1700), the decimals of a number's text, and
 * the text of a number of units: times worked out apart from the
 * importer. */
long long decimal_units(const std::string& text, int decimals);
int decimals_in(const std::string& text);
std::string decimal_text(long long units, int decimals);

/* The time cells of a run's rows, as written. */
std::vector<std::string> times_of(const Outcome& r);

/* The times as read strictly increase from row to row, and so no text
 * comes twice. */
::testing::AssertionResult increase(const std::vector<std::string>& times);

/* The cells of a row, read as numbers. */
std::vector<double> numbers(const std::string& row);

/* The names in the folder `dir`, sorted: the order in which a folder
 * lists them is its file system's own (tmpfs lists the newest first). */
std::vector<std::string> entries(const std::string& dir);

/* Waits at most `seconds`, by default a minute for a loaded machine,
 * until `ready` holds. */
template <class Ready>
bool wait_until(Ready ready, int seconds = 60) {
    for (int waited_ms = 0; waited_ms < 1000 * seconds; waited_ms += 10) {
        if (ready()) return true;
        usleep(10000);
    }
    return ready();
}

/* An entry of a zip archive made by zip_archive. */
struct ZipEntry {
    std::string name;
    std::string data;
    /* The Unix mode its external attributes give (0100644 for a file). */
    unsigned mode = 0100644;
    /* A CRC that is not the data's, as a damaged archive holds. */
    bool wrong_crc = false;
    /* Deflated, as most tools pack a file; else stored as it is. */
    bool deflated = false;
    /* Written as a stream is: the local header's CRC and sizes 0, a data
     * descriptor after the data (as libarchive and zip to a pipe write). */
    bool descriptor = false;
    /* The unpacked and the compressed size both headers declare, where
     * not the data's (-1): a header that lies. One of 2^32 - 1 or more
     * is written in a zip64 extra field. */
    long long declared_size = -1;
    long long declared_packed_size = -1;
    /* The entry before it (its index) whose header and data it points at,
     * where not its own: the two entries' data overlap, as in a zip bomb. */
    int data_of = -1;
};

/* `data` as a raw deflate stream, as a zip entry holds it. */
std::string deflated(const std::string& data);

/* A zip archive of the entries, made on a Unix system. */
std::string zip_archive(const std::vector<ZipEntry>& entries);

/* The model description of the stand-in unit (stand_in_unit.cpp), which
 * names the library `identifier`; its CoSimulation element's
 * canHandleVariableCommunicationStepSize is `variable_step`, or left out
 * where that is null. */
std::string stand_in_description(const std::string& identifier = "stand_in",
                                 const char* variable_step = "true");

/* Makes `dir`/stand_in.fmu, the stand-in unit packed as an FMU archive
 * with the entries `more` after its own, and answers its path. */
std::string stand_in_fmu(const std::string& dir, const std::vector<ZipEntry>& more = {});

/* The arguments that run the stand-in unit's library with its
 * description (canHandleVariableCommunicationStepSize as above), written
 * to `dir`/stand_in.xml. */
std::vector<std::string> stand_in_library(const std::string& dir,
                                          const char* variable_step = "true");

/* The model description of the typed unit (typed_unit.cpp), which names
 * the library `identifier`. */
std::string typed_description(const std::string& identifier = "typed");

/* The arguments that run the typed unit's library `library` with its
 * description, written to `dir`/typed.xml. */
std::vector<std::string> typed_library(const std::string& dir, const std::string& library);

/* A private folder for one test in TMPDIR (or /tmp), removed with what
 * it holds. */
class Folder : public qel_test::TempFolder {
public:
    Folder() : TempFolder("qel_import_test_") {
        EXPECT_NE(path(), "") << "cannot make a folder in " << qel_test::temp_root();
    }
    /* One of the user `owner` runs as, where it names one: in its
     * user_place (ordinary_user()), that user's. */
    explicit Folder(const ChildSetup& owner);
};

}  // namespace qel_import_test

#endif
