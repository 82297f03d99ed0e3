/* The words between the supervisor and its remover (supervisor.h): what
 * the supervisor tells the remover, the remover's one word back, and the
 * exit statuses that say why a remover ended before it was told to. */
#ifndef QEL_IMPORT_REMOVER_WORDS_H
#define QEL_IMPORT_REMOVER_WORDS_H

#include <limits.h>
#include <sys/types.h>
#include <time.h>

namespace qel_import {

/* What the supervisor tells the remover, a message each, on a
 * SOCK_SEQPACKET socket pair, which keeps them apart and passes
 * descriptors along: a thing about to be made (its folder's descriptor
 * passed along), its identity once made (a CSV file's with its status
 * change time then), that it was not made, the run (its process
 * descriptor passed along, taken before the run can have ended, where the
 * system has them), and an ordinary end. The remover's one word back says
 * that it is out of the job. */
enum Word : unsigned char { kReady, kMaking, kMade, kNotMade, kRun, kEnd };

struct Message {
    unsigned char word;
    unsigned char thing;
    pid_t run;
    dev_t device;
    ino_t inode;
    /* A CSV file's status change time as it was made (Made::changed). */
    timespec changed;
    char name[NAME_MAX + 1];
};

/* Sends `message` on `socket`, with the descriptor `fd` where it is one;
 * false with errno's reason where it cannot be sent. */
bool send_message(int socket, const Message& message, int fd);

/* What a receive gives: a message, the other end closed, a signal that
 * came first, or a failure (errno's reason; or a message cut short or
 * cut of its descriptor, MSG_TRUNC or MSG_CTRUNC, with errno 0), after
 * which the exchange cannot be trusted to go on. */
enum class Got { Message, Closed, Interrupted, Failed };

/* Receives a message from `socket`, and the descriptor passed along with
 * it in `fd` (else -1). */
Got receive_message(int socket, Message& message, int& fd);

/* Why the remover ends before it is told to, as its exit status says. */
enum RemoverFailure : int { kCannotLeave = 3, kCannotSend = 4, kCannotReceive = 5 };

}  // namespace qel_import

#endif
