#include "remover_words.h"

#include <errno.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qel_import {

namespace {

/* Room for one descriptor passed along, aligned as the system wants it. */
union PassedDescriptor {
    char room[CMSG_SPACE(sizeof(int))];
    cmsghdr aligned;
};

}  // namespace

bool send_message(int socket, const Message& message, int fd) {
    iovec data = {const_cast<Message*>(&message), sizeof message};
    msghdr header;
    memset(&header, 0, sizeof header);
    header.msg_iov = &data;
    header.msg_iovlen = 1;
    PassedDescriptor passed;
    if (fd >= 0) {
        memset(&passed, 0, sizeof passed);
        header.msg_control = passed.room;
        header.msg_controllen = sizeof passed.room;
        cmsghdr* rights = CMSG_FIRSTHDR(&header);
        rights->cmsg_level = SOL_SOCKET;
        rights->cmsg_type = SCM_RIGHTS;
        rights->cmsg_len = CMSG_LEN(sizeof(int));
        memcpy(CMSG_DATA(rights), &fd, sizeof fd);
    }
    for (;;) {
        const ssize_t sent = sendmsg(socket, &header, MSG_NOSIGNAL);
        if (sent == (ssize_t)sizeof message) return true;
        if (sent < 0 && errno == EINTR) continue;
        /* A packet socket sends a message whole or not at all. */
        if (sent >= 0) errno = EMSGSIZE;
        return false;
    }
}

Got receive_message(int socket, Message& message, int& fd) {
    fd = -1;
    memset(&message, 0, sizeof message);
    iovec data = {&message, sizeof message};
    PassedDescriptor passed;
    msghdr header;
    memset(&header, 0, sizeof header);
    header.msg_iov = &data;
    header.msg_iovlen = 1;
    header.msg_control = passed.room;
    header.msg_controllen = sizeof passed.room;
    const ssize_t got = recvmsg(socket, &header, MSG_CMSG_CLOEXEC);
    if (got == 0) return Got::Closed;
    if (got < 0) return errno == EINTR ? Got::Interrupted : Got::Failed;
    for (cmsghdr* c = CMSG_FIRSTHDR(&header); c != nullptr; c = CMSG_NXTHDR(&header, c)) {
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS &&
            c->cmsg_len == CMSG_LEN(sizeof(int))) {
            memcpy(&fd, CMSG_DATA(c), sizeof fd);
        }
    }
    /* A descriptor the system could not pass along (this process had no
     * room for it) is not received, and neither is a message cut short:
     * the word without it would name nothing, or the wrong thing. */
    if ((header.msg_flags & (MSG_CTRUNC | MSG_TRUNC)) != 0 || got != (ssize_t)sizeof message) {
        if (fd >= 0) close(fd);
        fd = -1;
        errno = 0;
        return Got::Failed;
    }
    message.name[sizeof message.name - 1] = '\0';
    return Got::Message;
}

}  // namespace qel_import
