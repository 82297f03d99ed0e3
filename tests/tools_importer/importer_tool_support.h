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

#include <string>
#include <utility>
#include <vector>

namespace qel_import_test {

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
    /* A limit of the size of the files it writes (RLIMIT_FSIZE), in bytes,
     * when given. */
    long long file_size = -1;
    /* A limit of its address space (RLIMIT_AS), in bytes, when given, so
     * that memory runs out. */
    long long address_space = -1;
};

/* In a child about to run the importer: every signal's disposition the
 * default, none blocked, whatever the test program inherited. */
void default_signals();

/* In a child about to run the importer with a fixture preloaded: a
 * sanitizer build lets the fixture come before its runtime. */
void allow_preloading_under_sanitizers();

/* Starts the importer with `args` in a child process, its standard error
 * going to `err` (before the descriptors of `closed` are closed); a
 * signal that dumps core leaves no core file. */
pid_t start(std::vector<std::string> args, const std::string& err, const ChildSetup& setup = {});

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

/* The time cells of a run's rows, as written. */
std::vector<std::string> times_of(const Outcome& r);

/* The times as read strictly increase from row to row, and so no text
 * comes twice. */
::testing::AssertionResult increase(const std::vector<std::string>& times);

/* The cells of a row, read as numbers. */
std::vector<double> numbers(const std::string& row);

/* The names in the folder `dir`. */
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
};

/* A zip archive of stored (uncompressed) entries, made on a Unix system. */
std::string zip_archive(const std::vector<ZipEntry>& entries);

/* The model description of the stand-in unit (stand_in_unit.cpp), which
 * names the library `identifier`. */
std::string stand_in_description(const std::string& identifier = "stand_in");

/* Makes `dir`/stand_in.fmu, the stand-in unit packed as an FMU archive,
 * and answers its path. */
std::string stand_in_fmu(const std::string& dir);

/* The arguments that run the stand-in unit's library with its
 * description, written to `dir`/stand_in.xml. */
std::vector<std::string> stand_in_library(const std::string& dir);

/* The model description of the typed unit (typed_unit.cpp), which names
 * the library `identifier`. */
std::string typed_description(const std::string& identifier = "typed");

/* The arguments that run the typed unit's library `library` with its
 * description, written to `dir`/typed.xml. */
std::vector<std::string> typed_library(const std::string& dir, const std::string& library);

/* A private folder for one test, removed with what it holds. */
class Folder {
public:
    Folder() {
        char dir[] = "/tmp/qel_import_signal_XXXXXX";
        EXPECT_NE(mkdtemp(dir), nullptr);
        path_ = dir;
    }
    ~Folder() { system(("rm -rf '" + path_ + "'").c_str()); }
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace qel_import_test

#endif
