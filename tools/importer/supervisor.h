/* The importer runs as three processes: a small supervisor, the process
 * the user started; the run (unpacking, loading the unit, simulating), a
 * child of it; and the remover, another child of it, which only waits.
 * Whatever ends the run (a signal, which the run takes by its default
 * action, Ctrl-C, SIGTERM, SIGHUP and SIGQUIT once the row it writes is
 * whole, whole_rows.h; a CPU-time limit or the out-of-memory killer; a
 * crash; a unit that calls exit(), changes directory or uses up the
 * descriptors), the supervisor is left to remove what the run made, and
 * then ends as the run ended: with its exit status, or by the same
 * signal.
 *
 * The supervisor passes on to the run every signal whose default action
 * ends or stops a process, and SIGCONT, but for one that was ignored,
 * blocked or handled (by a sanitizer's runtime, say) when the importer
 * started, which stays so in both processes. After one that ends a
 * process it sends SIGCONT too, as GNU timeout does: a run stopped alone
 * cannot act on a signal until it is continued. A stop signal it gets
 * itself (Ctrl-Z, a background write under stty tostop: the terminal
 * sends them to the whole job) stops it once the run has stopped too, so
 * that a shell sees its job stopped, unless a SIGCONT has come meanwhile;
 * the SIGCONT that continues it goes on to the run. A run stopped alone
 * (by its own process ID, a debugger, a unit's raise(SIGSTOP)) is only
 * waited for, as it is continued or ended. A unit that ends the process
 * before the run is done fails the run, naming the call it was in, and so
 * does a crash.
 *
 * The remover is started before anything is made, and told of each thing
 * before it is made and once it is (remover_words.h). Were the supervisor
 * itself killed (SIGKILL; also with the run, as a kill by name kills
 * both), the run is killed with it (one not yet let go on ends at once),
 * and the remover, in a session of its own, named apart (kRemoverName,
 * remover.h), holding no standard stream, no terminal and no lock, in the
 * root folder, removes what the run made once the run has ended too, and
 * ends. After any other end the supervisor tells it so and waits for its
 * end: nothing of the importer outlives the command, but a remover that a
 * debugger holds, killed and left to the system once a few seconds have
 * passed. Where the remover cannot be started, or a word between the two
 * fails either way, it is killed, and the run goes on without it, which
 * the supervisor says. */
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
     * between the making of something and its noting: nothing that may
     * wait for long (a FIFO's reader) is done from here on, until the run
     * starts. Then starts the remover, and waits until it is out of this
     * process group and session. */
    Supervisor();
    /* Before the run has started (a failure found first), removes what was
     * made, ends the remover and lets a signal held meanwhile come. In the
     * run, main() has returned: the run is done, and its exit status is its
     * own. */
    ~Supervisor();
    Supervisor(const Supervisor&) = delete;
    Supervisor& operator=(const Supervisor&) = delete;

    /* `thing` is about to be made: `made.name` in the folder `made.folder`
     * (its identity not yet known). The remover, told first, removes it,
     * were this process killed before made() or not_made(), only where it
     * is what a run that was just starting leaves (removal.h). */
    void about_to_make(Thing thing, const Made& made);
    /* It is made, `made` with its identity (a CSV file's with its status
     * change time then): it is removed at the end. */
    void made(Thing thing, const Made& made);
    /* It was not made (another was there first, or making it failed). */
    void not_made(Thing thing);
    /* The descriptor of the rows, whose locks (lock_for_a_run, csv_lock.h)
     * are let go at the end: standard output's file lives on in the
     * processes that share it. */
    void unlock_at_end(int fd) { rows_ = fd; }

    /* Starts the run as a child process and returns in it, with the signal
     * mask and dispositions the importer started with. This process waits
     * for it and never returns. False, in this process, with the reason in
     * `error` where the run cannot be started. */
    bool start_run(std::string& error);

private:
    [[noreturn]] void supervise();
    bool run_ended(int& status);
    void stop_now();
    [[noreturn]] void end_as(int status);
    void start_remover();
    /* Tells the remover that the run ends as it should, and waits for its
     * end: a few seconds at most, then it is killed (stopped or traced, it
     * would hold the command up), and waited for a second more. */
    void end_remover();
    /* Kills the remover whose exchange failed (`why`; empty: its status
     * says), and goes on without it. */
    void drop_remover(const std::string& why);
    /* Reaps a remover that has ended before it was told to; whether it
     * had. */
    bool remover_ended();
    /* Says once that no remover watches the run, and `why`. */
    void go_on_alone(const std::string& why);
    void tell(unsigned char word, Thing thing, const Made* made, int fd = -1);
    /* Removes what the run made; where something is left, says so with
     * `say`. */
    void remove_what_was_made(bool say);
    void say(const std::string& message) const;
    /* The run's call in progress, where it noted one. */
    std::string call_in_progress() const;

    sigset_t mask_at_start_;
    struct sigaction child_signal_at_start_;
    sigset_t passed_on_;
    sigset_t waited_;
    Made folder_, file_;
    int rows_ = -1;
    /* The remover, and this process's end of the socket it is told
     * through; -1 without a remover. */
    pid_t remover_ = -1;
    int words_ = -1;
    /* Whether go_on_alone() has said its word. */
    bool alone_said_ = false;
    RunRecord* record_ = nullptr;
    /* Why the record could not be had, where it could not. */
    int record_error_ = 0;
    pid_t run_ = -1;
    bool in_run_ = false;
    /* The stop signal this process got itself, which stops it once the
     * run has stopped; 0 where none is pending. */
    int stop_wanted_ = 0;
    /* Whether the run is stopped, as waitpid() last told. */
    bool run_stopped_ = false;
};

/* In the run: the call in progress ("dlopen"; every FMI call notes its
 * own through the guarded table, unit_guard.h), and what the run is doing
 * meanwhile, from then on ("at t = 0.3", "after the step from t = 0.3"),
 * as the supervisor names them where the unit ends the process there:
 * "fmi2DoStep at t = 0.3". */
void calling(const char* call);
void calling_where(const char* where, const std::string& at = std::string());

/* In the run: the CSV file it made holds its header whole once it holds
 * `size` bytes, and stays from then on. */
void note_header_size(uint64_t size);

/* In the run: whether a progress line stands unfinished on the terminal,
 * which the supervisor's last message then takes away first. */
void note_progress_line(bool shown);

}  // namespace qel_import

#endif
