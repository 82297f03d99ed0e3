/* The importer runs as two processes: a small supervisor, the process the
 * user started, and the run (unpacking, loading the unit, simulating), a
 * child of it. Whatever ends the run (a signal, which the run takes by its
 * default action; a CPU-time limit or the out-of-memory killer; a crash; a
 * unit that calls exit(), changes directory or uses up the descriptors),
 * the supervisor is left to remove what the run made, and then ends as the
 * run ended: with its exit status, or by the same signal.
 *
 * The supervisor passes on to the run every signal whose default action
 * ends or stops a process, and SIGCONT, but for one that was ignored,
 * blocked or handled (by a sanitizer's runtime, say) when the importer
 * started, which stays so in both processes. It stops when the run stops
 * (Ctrl-Z, a background write under stty tostop), so that a shell sees its
 * job stopped, and continues the run once it is continued. A unit that ends
 * the process before the run is done fails the run, naming the call it was
 * in. Only SIGKILL sent to the supervisor itself leaves what the run made;
 * the run is then killed with it. */
#ifndef QEL_IMPORT_SUPERVISOR_H
#define QEL_IMPORT_SUPERVISOR_H

#include <signal.h>
#include <stdint.h>
#include <sys/types.h>

#include <string>

#include "removal.h"

namespace qel_import {

/* Ignores SIGXFSZ, which then fails the write that passes a file-size
 * limit (EFBIG) as a full disk does, where it would kill the importer
 * with a row cut short. */
void ignore_file_size_signal();

struct RunRecord;

class Supervisor {
public:
    /* Holds (blocks) the signals it passes on from here, so that none comes
     * between the making of something and its noting. */
    Supervisor();
    /* Before the run has started (a failure found first), removes what was
     * noted and lets a signal held meanwhile come. In the run, main() has
     * returned: the run is done, and its exit status is its own. */
    ~Supervisor();
    Supervisor(const Supervisor&) = delete;
    Supervisor& operator=(const Supervisor&) = delete;

    /* The unpacked unit's folder, removed at the end. */
    void remove_at_end(const Made& folder) { folder_ = folder; }
    /* A CSV file the run made, removed at the end unless it holds its
     * header whole (note_header_size). */
    void remove_unless_written(const Made& file) { file_ = file; }

    /* Starts the run as a child process and returns in it, with the signal
     * mask and dispositions the importer started with. This process waits
     * for it and never returns. False, in this process, with the reason in
     * `error` where the run cannot be started. */
    bool start_run(std::string& error);

private:
    [[noreturn]] void supervise();
    bool run_ended(int& status);
    void stop_as(int sig);
    [[noreturn]] void end_as(int status);
    void remove_what_was_made();

    sigset_t mask_at_start_;
    struct sigaction child_signal_at_start_;
    sigset_t passed_on_;
    sigset_t waited_;
    Made folder_, file_;
    RunRecord* record_ = nullptr;
    pid_t run_ = -1;
    bool in_run_ = false;
};

/* In the run: the call of the unit in progress, `call` followed by `at`,
 * as the supervisor names it where the unit ends the process there
 * ("fmi2DoStep at t = " and "0.3"). */
void calling(const char* call, const std::string& at = std::string());

/* In the run: the CSV file it made holds its header whole once it holds
 * `size` bytes, and stays from then on. */
void note_header_size(uint64_t size);

}  // namespace qel_import

#endif
