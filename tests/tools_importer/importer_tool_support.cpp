/*
 * Starts the importer in a child process set up as a test asks, waits for it and gathers what it
 * left: exit code, messages and CSV rows. It also builds the inputs for such runs, zip archives
 * written byte by byte and model descriptions in XML. A test usually gets arguments from a library
 * or FMU helper, adds options and hands them to the run helper, which starts the child, waits with
 * a time limit and reads the output files. Other helpers find and watch the importer's processes
 * through /proc, or do exact arithmetic on decimal times.
 */
#include "importer_tool_support.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace qel_import_test {

// AddressSanitizer refuses to start a program when another library is loaded ahead of its runtime,
// as LD_PRELOAD does, so this turns that check off. Options already set are kept in front. It
// reads LD_PRELOAD from the current environment, so it has to be called after the child's
// variables are set; in other builds it does nothing.
void allow_preloading_under_sanitizers() {
#if defined(__SANITIZE_ADDRESS__)
    if (getenv("LD_PRELOAD") == nullptr) return;
    const char* options = getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS",
           ((options != nullptr ? std::string(options) + ":" : std::string()) +
            "verify_asan_link_order=0")
               .c_str(),
           1);
#endif
}

// Ignored signals and the blocked mask survive an exec, so without this the importer would inherit
// whatever the test runner had set.
void default_signals() {
    for (int sig = 1; sig < NSIG; ++sig) {
        // The system does not let the action of these two be changed.
        if (sig != SIGKILL && sig != SIGSTOP) signal(sig, SIG_DFL);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

namespace {

/* Writes `text` to the file `path` of /proc, whole. */
bool write_proc(const std::string& path, const std::string& text) {
    // The ID maps of a user namespace must be written in a single write, so a short write counts
    // as failure and is not continued.
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    const bool written = fd >= 0 && write(fd, text.data(), text.size()) == (ssize_t)text.size();
    if (fd >= 0) close(fd);
    return written;
}

/* Puts this process in a user namespace of its own, as its root, its
 * user and group mapped to those it had. (A process that changed its user
 * is no longer dumpable, and its files in /proc are root's then.) */
bool own_user_namespace() {
    // The IDs are read before unshare: inside the new namespace they have no mapping yet and would
    // read as the overflow ID.
    const std::string user = std::to_string(geteuid()), group = std::to_string(getegid());
    // The order matters: an unprivileged process may write gid_map only after setgroups has been
    // denied. The first step that fails ends the chain.
    return prctl(PR_SET_DUMPABLE, 1) == 0 && unshare(CLONE_NEWUSER) == 0 &&
           write_proc("/proc/self/setgroups", "deny") &&
           write_proc("/proc/self/uid_map", "0 " + user + " 1\n") &&
           write_proc("/proc/self/gid_map", "0 " + group + " 1\n");
}

}  // namespace

// Returns the child's process ID at once, or -1 where fork fails; the caller has to wait for it. A
// child that cannot be set up ends with a code of its own: 125 for the user namespace, 126 for the
// change of user, 127 for the working folder or the exec.
pid_t start(std::vector<std::string> args, const std::string& err, const ChildSetup& setup) {
    args.insert(args.begin(), QEL_IMPORT);
    args.insert(args.begin(), setup.launcher.begin(), setup.launcher.end());
    const pid_t pid = fork();
    if (pid == 0) {
        default_signals();
        // Redirected before the change of folder below, so a relative path is still taken from the
        // test's own folder.
        if (!err.empty()) freopen(err.c_str(), "w", stderr);
        if (setup.user_tmp != nullptr) setenv("TMPDIR", setup.user_tmp->path().c_str(), 1);
        // Set after TMPDIR, so an entry of that name given here wins; an LD_PRELOAD given here is
        // what the next call looks for.
        for (const auto& e : setup.environment) setenv(e.first.c_str(), e.second.c_str(), 1);
        allow_preloading_under_sanitizers();
        if (setup.out >= 0) dup2(setup.out, STDOUT_FILENO);
        // This must follow default_signals, which would undo it; an ignored signal stays ignored
        // across the exec.
        if (setup.ignored != 0) signal(setup.ignored, SIG_IGN);
        sigset_t blocked;
        sigemptyset(&blocked);
        for (int sig : setup.blocked) sigaddset(&blocked, sig);
        sigprocmask(SIG_BLOCK, &blocked, nullptr);
        if (!setup.cwd.empty() && chdir(setup.cwd.c_str()) != 0) _exit(127);
        if (setup.in >= 0) dup2(setup.in, STDIN_FILENO);
        if (setup.own_group) setpgid(0, 0);
        // Closed after the dup2 calls, so the list may name the originals of those descriptors, or
        // a standard stream that the run is to start without.
        for (int fd : setup.closed) close(fd);
        // Set before the change of user, since raising a hard limit needs privileges that the
        // change gives up.
        const rlim_t core_size = setup.core_files ? RLIM_INFINITY : 0;
        const rlimit core = {core_size, core_size};
        setrlimit(RLIMIT_CORE, &core);
        if (setup.cpu_seconds > 0) {
            // At the soft limit the process gets SIGXCPU, at the hard one SIGKILL. With 2 seconds
            // the limits are 2 and 62, which leaves a minute to react to the first signal; with
            // cpu_hard_too both are 2.
            const rlimit cpu = {(rlim_t)setup.cpu_seconds,
                                (rlim_t)setup.cpu_seconds + (setup.cpu_hard_too ? 0 : 60)};
            setrlimit(RLIMIT_CPU, &cpu);
        }
        // Here and for the file size 0 is a real limit and a negative value means none, while for
        // open files 0 also means none. Soft and hard limits are equal, so an unprivileged run
        // cannot raise them again.
        if (setup.address_space >= 0) {
            const rlimit space = {(rlim_t)setup.address_space, (rlim_t)setup.address_space};
            setrlimit(RLIMIT_AS, &space);
        }
        if (setup.file_size >= 0) {
            const rlimit size = {(rlim_t)setup.file_size, (rlim_t)setup.file_size};
            setrlimit(RLIMIT_FSIZE, &size);
        }
        if (setup.open_files > 0) {
            const rlimit files = {(rlim_t)setup.open_files, (rlim_t)setup.open_files};
            setrlimit(RLIMIT_NOFILE, &files);
        }
        /* A test run as the user it asks for (its own, where it is not
         * root) is that user already: only root may drop its groups
         * (setgroups fails with EPERM otherwise), and it runs as the
         * other user only once they are dropped. */
        const bool other_user =
            setup.user >= 0 && ((uid_t)setup.user != geteuid() || (gid_t)setup.group != getegid() ||
                                !setup.groups.empty() || setup.real_user >= 0);
        const std::vector<gid_t> groups(setup.groups.begin(), setup.groups.end());
        // The real user may differ from the effective and saved one, as in a set-user-ID program;
        // without real_user all three are the same.
        const uid_t real = setup.real_user >= 0 ? (uid_t)setup.real_user : (uid_t)setup.user;
        // Groups go first and the user last, because once the user is no longer root the process
        // may not change its groups.
        if (other_user && ((geteuid() == 0 && setgroups(groups.size(), groups.data()) != 0) ||
                           setgid((gid_t)setup.group) != 0 ||
                           setresuid(real, (uid_t)setup.user, (uid_t)setup.user) != 0)) {
            _exit(126);
        }
        // Done after the change of user, so the namespace maps the IDs the run was asked to have.
        if (setup.own_user_namespace && !own_user_namespace()) _exit(125);
        std::vector<char*> argv;
        // The pointers lead into the strings of args, which stay unchanged until the exec.
        for (std::string& a : args) argv.push_back(&a[0]);
        argv.push_back(nullptr);
        // The importer is given by its path, while a launcher is looked up in PATH.
        if (setup.launcher.empty()) {
            execv(argv[0], argv.data());
        } else {
            execvp(argv[0], argv.data());
        }
        // Reached only where the exec failed. _exit skips the exit handlers and stream buffers
        // copied from the test process.
        _exit(127);
    }
    // Parent and child both set the group, so it exists whichever runs first: the caller may
    // signal the whole group as soon as this returns. Where the child has already done it and gone
    // on to the exec, the call here fails without consequence.
    if (setup.own_group) setpgid(pid, pid);
    return pid;
}

namespace {

/* Whether the user `user` of the group `group`, without other groups, may
 * enter the folder `path`: asked of a child that takes their IDs, so that
 * the modes of every folder on the way decide, and their ACLs. */
bool may_enter(const std::string& path, int user, int group) {
    // No child is needed for the IDs the test already has. AT_EACCESS asks for the effective IDs,
    // where plain access would ask for the real ones.
    if ((uid_t)user == geteuid() && (gid_t)group == getegid()) {
        return faccessat(AT_FDCWD, path.c_str(), X_OK, AT_EACCESS) == 0;
    }
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        // As root, setuid changes the real user too, so the access call below, which goes by real
        // IDs, answers for the other user.
        if (setgroups(0, nullptr) != 0 || setgid((gid_t)group) != 0 || setuid((uid_t)user) != 0) {
            _exit(126);
        }
        _exit(access(path.c_str(), X_OK) == 0 ? 0 : 1);
    }
    bool killed = false;
    // Only exit code 0 means yes; a refusal (1), IDs that could not be taken (126) and a child
    // killed after 10 seconds (-1) all mean no.
    return wait_at_most(pid, 10, killed) == 0;
}

}  // namespace

// Fills in the user, group and folder of `setup` and returns an empty text, or returns the reason
// where no place will do. Root takes 65534, by custom the user without rights; anyone else stays
// who they are.
std::string ordinary_user(ChildSetup& setup) {
    const bool root = geteuid() == 0;
    setup.user = root ? 65534 : (int)geteuid();
    setup.group = root ? 65534 : (int)getegid();
    std::vector<std::string> places = {qel_test::temp_root()};
    for (const char* place : {"/tmp", "/var/tmp", "/dev/shm"}) {
        // The first place may itself be one of these, and is not tried twice.
        if (place != places[0]) places.push_back(place);
    }
    std::string tried;
    for (const std::string& place : places) {
        /* The test makes the folder there, and the user enters it. */
        if (faccessat(AT_FDCWD, place.c_str(), W_OK | X_OK, AT_EACCESS) == 0 &&
            may_enter(place, setup.user, setup.group)) {
            // The folder's constructor reads user_place, user and group from `setup`, so all three
            // are set before it is made.
            setup.user_place = place;
            setup.user_tmp = std::make_shared<const Folder>(setup);
            return {};
        }
        tried += (tried.empty() ? "" : ", ") + place;
    }
    return "no folder for user " + std::to_string(setup.user) + " to be had: the test cannot " +
           "write, or that user cannot enter, any of " + tried;
}

Folder::Folder(const ChildSetup& owner) : TempFolder("qel_import_test_", owner.user_place) {
    EXPECT_NE(path(), "") << "cannot make a folder in "
                          << (owner.user_place.empty() ? qel_test::temp_root() : owner.user_place);
    // A folder made by root would otherwise belong to root, and the run's user could not write in
    // it. A negative user leaves the owner as it is.
    if (owner.user >= 0 && !path().empty()) {
        EXPECT_EQ(chown(path().c_str(), (uid_t)owner.user, (gid_t)owner.group), 0)
            << path() << ": " << strerror(errno);
    }
}

// Finds the importer and its remover by name and by the TMPDIR they were started with, so that
// runs of other tests at the same time are left out. A process whose environment cannot be read is
// left out as well.
std::vector<pid_t> importer_processes(const std::string& tmp) {
    std::vector<pid_t> found;
    // Entries in environ end with a NUL. With one on each side the match covers a whole entry:
    // /tmp/a does not match /tmp/ab, nor does a variable whose name merely ends in TMPDIR.
    const std::string marker = "TMPDIR=" + tmp + std::string(1, '\0');
    for (const std::string& name : entries("/proc")) {
        // Names in /proc that are not numbers give 0 and are skipped.
        const pid_t pid = (pid_t)atol(name.c_str());
        if (pid <= 0) continue;
        const std::string dir = "/proc/" + name;
        // The state letter follows the name in parentheses; Z is a process that has ended but has
        // not been waited for.
        if (contents(dir + "/stat").find(") Z ") != std::string::npos) continue;
        // The NUL put in front lets the first variable match like the others.
        const std::string environment = std::string(1, '\0') + contents(dir + "/environ");
        const std::string comm = contents(dir + "/comm");
        if (environment.find(std::string(1, '\0') + marker) != std::string::npos &&
            (comm == "qel_import\n" || comm == std::string(kRemoverName) + "\n")) {
            found.push_back(pid);
        }
    }
    return found;
}

// Waits up to 10 seconds until exactly one process besides the two given is left, and returns -1
// where there are none or several at the end.
pid_t remover_of(const std::string& tmp, pid_t importer, pid_t run) {
    std::vector<pid_t> others;
    wait_until([&] {
        others.clear();
        for (const pid_t p : importer_processes(tmp)) {
            if (p != importer && p != run) others.push_back(p);
        }
        return others.size() == 1;
    }, 10);
    return others.size() == 1 ? others[0] : -1;
}

pid_t run_of(pid_t pid) {
    const std::string children =
        "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children";
    /* The run is started once the remover has its name: before, the one
     * child of the importer's name is the remover. */
    pid_t run = -1;
    wait_until([&] {
        // Both findings start afresh in each round, as a child may change its name or end between
        // two looks.
        bool named_remover = false;
        run = -1;
        std::istringstream listed(contents(children));
        for (pid_t child; listed >> child;) {
            const std::string comm = contents("/proc/" + std::to_string(child) + "/comm");
            if (comm == "qel_import\n") run = child;
            named_remover = named_remover || comm == std::string(kRemoverName) + "\n";
        }
        return run > 0 && named_remover;
    }, 10);
    return run > 0 ? run : -1;
}

// A zombie counts as gone: it runs no more, though its parent has not collected it. An empty stat
// means that the process has no entry left.
bool gone(pid_t pid) {
    const std::string stat = contents("/proc/" + std::to_string(pid) + "/stat");
    return stat.empty() || stat.find(") Z ") != std::string::npos;
}

// T is the state of a process stopped by a signal; a stop under a tracer shows as a small t.
bool stopped(pid_t pid) {
    return contents("/proc/" + std::to_string(pid) + "/stat").find(") T ") != std::string::npos;
}

// Reads up to the end of the file without asking for its size, which /proc gives as 0. A file that
// cannot be opened gives an empty text.
std::string contents(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// `then` must come from CLOCK_MONOTONIC too. The nanoseconds may differ by a negative amount: from
// 1.9 s to 3.1 s is 2 - 0.8 = 1.2.
double seconds_since(const timespec& then) {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)(now.tv_sec - then.tv_sec) + 1e-9 * (double)(now.tv_nsec - then.tv_nsec);
}

// Returns the exit code, or -1 where a signal ended the process, including the SIGKILL sent here
// at the time limit; `killed` tells that case apart, and status_out receives the raw status.
int wait_at_most(pid_t pid, double seconds, bool& killed, int* status_out) {
    int status = 0;
    killed = false;
    timespec began;
    clock_gettime(CLOCK_MONOTONIC, &began);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (seconds_since(began) >= seconds) {
            kill(pid, SIGKILL);
            // SIGKILL cannot be caught, so this wait without a limit ends, and the child leaves no
            // zombie.
            waitpid(pid, &status, 0);
            killed = true;
            break;
        }
        usleep(200);
    }
    if (status_out != nullptr) *status_out = status;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Adds --csv with a file in a fresh folder and reads the results back before that folder goes out
// of scope. A run over its time is reported as a test failure here, yet its outcome is still
// returned.
Outcome run(std::vector<std::string> args, double seconds) {
    const Folder dir;
    const std::string csv = dir / "out.csv";
    const std::string err = dir / "err.txt";
    args.push_back("--csv");
    args.push_back(csv);
    const pid_t pid = start(args, err);
    bool killed = false;
    const int code = wait_at_most(pid, seconds, killed);
    // Whether the file exists is kept apart from its rows, so a test can tell a run that made no
    // CSV from one that left it empty.
    Outcome r{code, "", {}, access(csv.c_str(), F_OK) == 0};
    r.err = contents(err);
    EXPECT_FALSE(killed) << "the run was still going after " << seconds << " s and was killed\n"
                         << r.err.substr(0, 2000);
    std::ifstream c(csv);
    for (std::string line; std::getline(c, line);) r.rows.push_back(line);
    return r;
}

// Adds no --csv and sets no time limit, for arguments that are to reach the importer just as
// given.
int run_plain(const std::vector<std::string>& args, std::string& err_text) {
    const Folder dir;
    const std::string err = dir / "err.txt";
    const pid_t pid = start(args, err);
    int status = 0;
    waitpid(pid, &status, 0);
    err_text = contents(err);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> entries(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        closedir(d);
    }
    // readdir promises no order; sorting makes lists comparable between runs.
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

uint32_t crc32_of(const std::string& data) {
    return (uint32_t)crc32(crc32(0L, Z_NULL, 0), (const Bytef*)data.data(), (uInt)data.size());
}

// Zip fields have their low byte first: 0x0314 is written as 14 03.
void put16(std::string& out, unsigned v) {
    out += (char)(v & 0xFF);
    out += (char)((v >> 8) & 0xFF);
}

// The low half goes first, so 0x04034b50 becomes 50 4b 03 04, the "PK" that opens an entry.
void put32(std::string& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

// The negative window size asks for a raw deflate stream, as zip entries hold it, without the zlib
// header and checksum. deflateBound gives enough room for a single deflate call to finish.
std::string deflated(const std::string& data) {
    z_stream s = {};
    deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&s, (uLong)data.size()), '\0');
    s.next_in = (Bytef*)data.data();
    s.avail_in = (uInt)data.size();
    s.next_out = (Bytef*)&out[0];
    s.avail_out = (uInt)out.size();
    deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

// Lays out the local entries, then the central directory, then the end record. An entry may
// declare sizes or a checksum that its data does not have, so tests can build archives that
// contradict themselves.
std::string zip_archive(const std::vector<ZipEntry>& entries) {
    /* Where each entry's header and data went, and what they declare. */
    struct Placed {
        uint32_t offset, crc;
        uint64_t packed, size;
        unsigned flags, method;
        /* The sizes that do not fit in 32 bits, in a zip64 extra field. */
        std::string extra;
    };
    // All ones in a 32-bit size field send the reader to the zip64 extra field for the true value.
    auto put_sizes = [](std::string& out, const Placed& p) {
        put32(out, p.packed >= 0xFFFFFFFFu ? 0xFFFFFFFFu : (uint32_t)p.packed);
        put32(out, p.size >= 0xFFFFFFFFu ? 0xFFFFFFFFu : (uint32_t)p.size);
    };
    std::vector<Placed> placed;
    std::string local, central, end;
    for (const ZipEntry& e : entries) {
        Placed p;
        // Such an entry gets a central record of its own but points at the data of an earlier one,
        // so two names share the same bytes. The index must be lower than the entry's own, or at()
        // throws.
        if (e.data_of >= 0) {
            p = placed.at((size_t)e.data_of);
        } else {
            const std::string data = e.deflated ? deflated(e.data) : e.data;
            // The offset is taken before anything of this entry is appended. The checksum is that
            // of the unpacked data, with its lowest bit flipped for a wrong one; flag 8 announces
            // a descriptor after the data, and method 8 is deflate.
            p = {(uint32_t)local.size(),
                 crc32_of(e.data) ^ (e.wrong_crc ? 1u : 0u),
                 e.declared_packed_size >= 0 ? (uint64_t)e.declared_packed_size : data.size(),
                 e.declared_size >= 0 ? (uint64_t)e.declared_size : e.data.size(),
                 e.descriptor ? 8u : 0u,
                 e.deflated ? 8u : 0u,
                 ""};
            // The unpacked size comes first, as zip64 orders them, and only values that overflow
            // are written: 5000000000 goes in as 0x2A05F200, then 1.
            for (uint64_t v : {p.size, p.packed}) {
                if (v < 0xFFFFFFFFu) continue;
                put32(p.extra, (uint32_t)v);
                put32(p.extra, (uint32_t)(v >> 32));
            }
            if (!p.extra.empty()) {
                std::string header;
                // The extra field begins with its ID, 1 for zip64, and the length of what follows:
                // 8 bytes for one size, 16 for both.
                put16(header, 1);
                put16(header, (unsigned)p.extra.size());
                p.extra = header + p.extra;
            }
            put32(local, 0x04034b50);
            for (unsigned v : {20u, p.flags, p.method, 0u, 0u}) put16(local, v);
            // With a descriptor the local header leaves checksum and sizes at zero, and the true
            // ones follow the data.
            if (e.descriptor) {
                for (int i = 0; i < 3; ++i) put32(local, 0);
            } else {
                put32(local, p.crc);
                put_sizes(local, p);
            }
            put16(local, (unsigned)e.name.size());
            put16(local, (unsigned)p.extra.size());
            local += e.name + p.extra + data;
            if (e.descriptor) {
                for (uint32_t v : {0x08074b50u, p.crc, (uint32_t)p.packed, (uint32_t)p.size}) {
                    put32(local, v);
                }
            }
        }
        placed.push_back(p);
        put32(central, 0x02014b50);
        /* Made by version 2.0 on Unix (3), so that the mode counts. */
        for (unsigned v : {0x0314u, 20u, p.flags, p.method, 0u, 0u}) put16(central, v);
        put32(central, p.crc);
        put_sizes(central, p);
        put16(central, (unsigned)e.name.size());
        put16(central, (unsigned)p.extra.size());
        for (unsigned v : {0u, 0u, 0u}) put16(central, v);
        // The upper half of the external attributes holds the Unix mode: 0100755 becomes
        // 0x81ED0000.
        put32(central, (uint32_t)e.mode << 16);
        put32(central, p.offset);
        central += e.name + p.extra;
    }
    put32(end, 0x06054b50);
    for (unsigned v : {0u, 0u, (unsigned)entries.size(), (unsigned)entries.size()}) put16(end, v);
    put32(end, (uint32_t)central.size());
    // The central directory starts right after the local entries, so their total length is its
    // offset.
    put32(end, (uint32_t)local.size());
    put16(end, 0);
    return local + central + end;
}

// A null variable_step leaves the attribute out, which differs from "false" in the text. Both
// arguments go into the XML unescaped, so they must be valid inside an attribute.
std::string stand_in_description(const std::string& identifier, const char* variable_step) {
    const std::string can_vary =
        variable_step == nullptr
            ? std::string()
            : std::string(" canHandleVariableCommunicationStepSize=\"") + variable_step + "\"";
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<fmiModelDescription fmiVersion=\"2.0\" modelName=\"stand_in\" guid=\"stand-in\">\n"
        "  <CoSimulation modelIdentifier=\"" + identifier + "\"" + can_vary + "/>\n"
        "  <DefaultExperiment startTime=\"0\" stopTime=\"1\" stepSize=\"0.1\"/>\n"
        "  <ModelVariables>\n"
        "    <ScalarVariable name=\"y\" valueReference=\"0\" causality=\"output\"><Real/></ScalarVariable>\n";
    /* The Integer parameters by value reference (5 is the Real p). */
    const char* const kParameters[] = {nullptr,     "discard_at", "terminated", "last_time",
                                       "hold_in",   nullptr,      "fail_at",    "one_step",
                                       "log_calls", "terminate",  "fatal_at",   "pending_at",
                                       "fatal_read", "exit_at",   "chdir_in",   "descriptors",
                                       "banner",    "own_signals", "lock_folders",
                                       "stop_self", "outlive",      "strict",
                                       "leave_init", "reset_at_setup", "read_resource"};
    // The value reference is the index in the table, so the bound has to grow with it. The null
    // entries are skipped: 0 belongs to y, and p is added below as a Real.
    for (int vr = 1; vr <= 24; ++vr) {
        if (kParameters[vr] == nullptr) continue;
        text += "    <ScalarVariable name=\"" + std::string(kParameters[vr]) + "\" valueReference=\"" +
                std::to_string(vr) +
                "\" causality=\"parameter\" variability=\"fixed\"><Integer start=\"0\"/></ScalarVariable>\n";
    }
    text +=
        "    <ScalarVariable name=\"p\" valueReference=\"5\" causality=\"parameter\" "
        "variability=\"fixed\"><Real start=\"0\"/></ScalarVariable>\n"
        "    <ScalarVariable name=\"u\" valueReference=\"100\" causality=\"input\">"
        "<Real start=\"0\"/></ScalarVariable>\n"
        "  </ModelVariables>\n"
        "  <ModelStructure><Outputs><Unknown index=\"1\"/></Outputs></ModelStructure>\n"
        "</fmiModelDescription>\n";
    return text;
}

// Returns the path of the archive, written whole by then, as the temporary stream closes at the
// end of its statement. The entries in `more` come last, after the ones a working unit needs.
std::string stand_in_fmu(const std::string& dir, const std::vector<ZipEntry>& more) {
    const std::string path = dir + "/stand_in.fmu";
    std::vector<ZipEntry> all = {{"modelDescription.xml", stand_in_description()},
                                 {"binaries/", "", 040755},
                                 {"binaries/linux64/", "", 040755},
                                 {"binaries/linux64/stand_in.so", contents(QEL_STAND_IN_UNIT), 0100755}};
    all.insert(all.end(), more.begin(), more.end());
    std::ofstream(path, std::ios::binary) << zip_archive(all);
    return path;
}

// Returns the first arguments of a run that loads the library directly, with its description
// beside it. A second call for the same folder overwrites the description, so the earlier run must
// be over by then.
std::vector<std::string> stand_in_library(const std::string& dir, const char* variable_step) {
    const std::string description = dir + "/stand_in.xml";
    std::ofstream(description) << stand_in_description("stand_in", variable_step);
    return {QEL_STAND_IN_UNIT, "--description", description};
}

std::string typed_description(const std::string& identifier) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<fmiModelDescription fmiVersion=\"2.0\" modelName=\"typed\" guid=\"typed\">\n"
        "  <CoSimulation modelIdentifier=\"" + identifier + "\"/>\n"
        "  <TypeDefinitions>\n"
        "    <SimpleType name=\"Mode\"><Enumeration><Item name=\"one\" value=\"1\"/>"
        "<Item name=\"two\" value=\"2\"/></Enumeration></SimpleType>\n"
        "  </TypeDefinitions>\n"
        "  <DefaultExperiment startTime=\"0\" stopTime=\"0.2\" stepSize=\"0.1\"/>\n"
        "  <ModelVariables>\n";
    /* The attributes most variables share. */
    const char* const kOutput = "causality=\"output\"";
    const char* const kDiscreteOutput = "causality=\"output\" variability=\"discrete\"";
    const char* const kParameter = "causality=\"parameter\" variability=\"fixed\"";
    // The position in this table counts: the Unknown indices below number the variables from 1, so
    // n is 13 and note 19. A new variable goes at the end, or those indices must be adjusted.
    // References count separately for each base type, with Integer and Enumeration sharing one
    // count, so y and n may both have 0.
    const struct {
        const char *name, *reference, *attributes, *type;
    } kVariables[] = {
        {"y", "0", kOutput, "<Real/>"},
        {"w", "1", kOutput, "<Real/>"},
        {"nan_out", "2", kOutput, "<Real/>"},
        {"inf_out", "3", kOutput, "<Real/>"},
        {"minus_inf_out", "4", kOutput, "<Real/>"},
        {"h", "5", "causality=\"output\" initial=\"exact\"", "<Real start=\"1\"/>"},
        {"gain", "6", kParameter, "<Real start=\"1\"/>"},
        {"twice_gain", "7", "causality=\"calculatedParameter\" variability=\"fixed\"", "<Real/>"},
        {"limit", "8", "variability=\"constant\"", "<Real start=\"10\"/>"},
        {"time", "9", "causality=\"independent\"", "<Real/>"},
        {"x", "10", "", "<Real/>"},
        {"late", "11", "", "<Real/>"},
        {"n", "0", kDiscreteOutput, "<Integer/>"},
        {"mode", "1", kParameter, "<Enumeration declaredType=\"Mode\" start=\"1\"/>"},
        {"phase", "2", kDiscreteOutput, "<Enumeration declaredType=\"Mode\"/>"},
        {"count0", "3", kParameter, "<Integer start=\"0\"/>"},
        {"flag", "0", kDiscreteOutput, "<Boolean/>"},
        {"strict", "1", kParameter, "<Boolean start=\"false\"/>"},
        {"note", "0", kDiscreteOutput, "<String/>"},
        {"solverType", "1", kParameter, "<String start=\"euler\"/>"},
    };
    for (const auto& v : kVariables) {
        text += std::string("    <ScalarVariable name=\"") + v.name + "\" valueReference=\"" +
                v.reference + "\" " + v.attributes + ">" + v.type + "</ScalarVariable>\n";
    }
    return text +
           "  </ModelVariables>\n"
           "  <ModelStructure><Outputs><Unknown index=\"1\"/><Unknown index=\"2\"/>"
           "<Unknown index=\"3\"/><Unknown index=\"4\"/><Unknown index=\"5\"/>"
           "<Unknown index=\"6\"/><Unknown index=\"13\"/><Unknown index=\"15\"/>"
           "<Unknown index=\"17\"/><Unknown index=\"19\"/></Outputs></ModelStructure>\n"
           "</fmiModelDescription>\n";
}

std::vector<std::string> typed_library(const std::string& dir, const std::string& library) {
    const std::string description = dir + "/typed.xml";
    std::ofstream(description) << typed_description();
    return {library, "--description", description};
}

// Turns a decimal into a whole number of its smallest units, so that stop times can be computed
// without rounding: "-1.7" with 3 decimals is -1700. Digits beyond `decimals` are dropped, so
// callers pass the larger count of the values they combine.
long long decimal_units(const std::string& text, int decimals) {
    const size_t point = text.find('.');
    std::string digits = text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    fraction.resize(decimals, '0');
    // The sign is read from the text, since the whole part of "-0.35" is 0 and would lose it; with
    // 2 decimals the result is -35.
    const bool negative = !digits.empty() && digits[0] == '-';
    const long long whole = atoll((negative ? digits.substr(1) : digits).c_str());
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const long long units = whole * scale + atoll(fraction.c_str());
    return negative ? -units : units;
}

int decimals_in(const std::string& text) {
    const size_t point = text.find('.');
    return point == std::string::npos ? 0 : (int)(text.size() - point - 1);
}

// The reverse of decimal_units, keeping trailing zeros: 900 with 3 decimals is "0.900".
std::string decimal_text(long long units, int decimals) {
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const long long magnitude = units < 0 ? -units : units;
    char text[48];
    if (decimals == 0) {
        snprintf(text, sizeof text, "%lld", units);
    } else {
        // The sign is written apart because the whole part may be 0, and the fraction is padded
        // with zeros: -1005 with 3 decimals gives "-1.005", not "-1.5".
        snprintf(text, sizeof text, "%s%lld.%0*lld", units < 0 ? "-" : "", magnitude / scale,
                 decimals, magnitude % scale);
    }
    return text;
}

std::vector<std::string> times_of(const Outcome& r) {
    std::vector<std::string> times;
    // Row 0 is the header. A run without rows gives an empty list.
    for (size_t i = 1; i < r.rows.size(); ++i) {
        times.push_back(r.rows[i].substr(0, r.rows[i].find(',')));
    }
    return times;
}

::testing::AssertionResult increase(const std::vector<std::string>& times) {
    for (size_t i = 1; i < times.size(); ++i) {
        // Compared as numbers, since as text "10" comes before "9". The negated test also rejects
        // equal times and NaN.
        if (!(strtod(times[i].c_str(), nullptr) > strtod(times[i - 1].c_str(), nullptr))) {
            return ::testing::AssertionFailure()
                   << "the time " << times[i] << " follows " << times[i - 1];
        }
    }
    return ::testing::AssertionSuccess();
}

// A cell that is no number, such as a header's name, reads as 0.
std::vector<double> numbers(const std::string& row) {
    std::vector<double> out;
    std::stringstream s(row);
    for (std::string cell; std::getline(s, cell, ',');) out.push_back(atof(cell.c_str()));
    return out;
}

}  // namespace qel_import_test
