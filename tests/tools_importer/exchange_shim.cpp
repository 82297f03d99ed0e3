/* A test fixture preloaded into the importer (LD_PRELOAD): it fails one
 * call of the exchange between the importer and its remover, as memory
 * pressure or a full descriptor table may make it fail, or slows the
 * importer as it closes its end. Set in the
 * environment:
 *
 *   QEL_SHIM_FAIL_IN     remover or importer: the process whose call fails,
 *                        the remover by its name (qel-import-rm), the
 *                        importer by its own (qel_import)
 *   QEL_SHIM_FAIL_CALL   sendmsg, recvmsg, socketpair, fork or poll: that
 *                        call fails with QEL_SHIM_FAIL_ERRNO; cut: recvmsg
 *                        receives its message, but the descriptor passed
 *                        along with it is cut (closed, and MSG_CTRUNC set),
 *                        as where the receiver had no room for it; stall:
 *                        sendmsg waits 5 s before it sends, as a remover
 *                        stopped or unscheduled for that long would
 *   QEL_SHIM_FAIL_NTH    which call of that kind in that process fails:
 *                        1 for the first (the default)
 *   QEL_SHIM_FAIL_ERRNO  the errno it fails with (default ENOBUFS)
 *   QEL_SHIM_SLOW_CLOSE  any value: in the importer, each close() of a
 *                        packet socket (its end of the exchange) keeps it
 *                        waiting a second once the socket is closed, as a
 *                        loaded machine may leave it unscheduled there while
 *                        the remover goes on
 */
#include <dlfcn.h>
#include <errno.h>
#include <poll.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

namespace {

/* Whether this process is the one QEL_SHIM_FAIL_IN names. */
bool in_the_named_process() {
    const char* in = getenv("QEL_SHIM_FAIL_IN");
    char name[17] = {0};
    if (in == nullptr || prctl(PR_GET_NAME, name, 0, 0, 0) != 0) return false;
    if (strcmp(in, "remover") == 0) return strcmp(name, "qel-import-rm") == 0;
    return strcmp(in, "importer") == 0 && strcmp(name, "qel_import") == 0;
}

/* Whether this call of `call` is the one to fail: the calls are counted
 * in each process apart (a child starts its count anew). */
bool fails_now(const char* call) {
    const char* chosen = getenv("QEL_SHIM_FAIL_CALL");
    if (chosen == nullptr || strcmp(chosen, call) != 0 || !in_the_named_process()) return false;
    static pid_t counted_in = 0;
    static long calls = 0;
    if (counted_in != getpid()) {
        counted_in = getpid();
        calls = 0;
    }
    const char* nth = getenv("QEL_SHIM_FAIL_NTH");
    return ++calls == (nth != nullptr ? atol(nth) : 1);
}

int chosen_errno() {
    const char* text = getenv("QEL_SHIM_FAIL_ERRNO");
    return text != nullptr ? atoi(text) : ENOBUFS;
}

template <class Function>
Function real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) ssize_t sendmsg(int fd, const struct msghdr* message,
                                                       int flags) {
    using Real = ssize_t (*)(int, const struct msghdr*, int);
    static const Real call = real<Real>("sendmsg");
    if (fails_now("sendmsg")) {
        errno = chosen_errno();
        return -1;
    }
    if (fails_now("stall")) {
        timespec left = {5, 0};
        while (nanosleep(&left, &left) != 0 && errno == EINTR) {
        }
    }
    return call(fd, message, flags);
}

__attribute__((visibility("default"))) ssize_t recvmsg(int fd, struct msghdr* message, int flags) {
    using Real = ssize_t (*)(int, struct msghdr*, int);
    static const Real call = real<Real>("recvmsg");
    if (fails_now("recvmsg")) {
        errno = chosen_errno();
        return -1;
    }
    const bool cut = fails_now("cut");
    const ssize_t got = call(fd, message, flags);
    if (got < 0 || !cut) return got;
    for (cmsghdr* c = CMSG_FIRSTHDR(message); c != nullptr; c = CMSG_NXTHDR(message, c)) {
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS) continue;
        const size_t n = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (size_t i = 0; i < n; ++i) {
            int passed;
            memcpy(&passed, CMSG_DATA(c) + i * sizeof(int), sizeof passed);
            close(passed);
        }
    }
    message->msg_controllen = 0;
    message->msg_flags |= MSG_CTRUNC;
    return got;
}

__attribute__((visibility("default"))) int socketpair(int domain, int type, int protocol,
                                                      int fds[2]) {
    using Real = int (*)(int, int, int, int[2]);
    static const Real call = real<Real>("socketpair");
    if (fails_now("socketpair")) {
        errno = chosen_errno();
        return -1;
    }
    return call(domain, type, protocol, fds);
}

__attribute__((visibility("default"))) int poll(struct pollfd* fds, nfds_t n, int timeout) {
    using Real = int (*)(struct pollfd*, nfds_t, int);
    static const Real call = real<Real>("poll");
    if (fails_now("poll")) {
        errno = chosen_errno();
        return -1;
    }
    return call(fds, n, timeout);
}

__attribute__((visibility("default"))) int close(int fd) {
    using Real = int (*)(int);
    static const Real call = real<Real>("close");
    int type = 0;
    socklen_t size = sizeof type;
    const bool slowed = getenv("QEL_SHIM_SLOW_CLOSE") != nullptr &&
                        strcmp(program_invocation_short_name, "qel_import") == 0 &&
                        getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &size) == 0 &&
                        type == SOCK_SEQPACKET;
    const int result = call(fd);
    const int reason = errno;
    if (slowed) {
        timespec left = {1, 0};
        while (nanosleep(&left, &left) != 0 && errno == EINTR) {
        }
    }
    errno = reason;
    return result;
}

__attribute__((visibility("default"))) pid_t fork() {
    using Real = pid_t (*)();
    static const Real call = real<Real>("fork");
    if (fails_now("fork")) {
        errno = chosen_errno();
        return -1;
    }
    return call();
}

}  // extern "C"
