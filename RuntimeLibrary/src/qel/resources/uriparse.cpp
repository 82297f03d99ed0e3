/* The URI splitter. One pass over the source: every character is copied to
 * the same position of the buffer, plus one when a terminator had to be
 * inserted in front of a path; a delimiter is overwritten by the terminator
 * of the component it ends. */
#include "uriparse.h"

#include <stddef.h>

namespace {

enum part_t { SCHEME, AFTER_SCHEME, AUTHORITY_START, USER, PASSWD, HOST, PORT, PATH, QUERY, FRAGMENT };

struct splitter {
    const char* src;
    uri* u;
    size_t i;     /* source position */
    size_t extra; /* terminators inserted so far */
    part_t part;
    size_t host_length;
    bool in_bracket;
    bool hierarchical;

    size_t pos() const { return i + extra; }
    bool room() const { return pos() <= QEL_URI_MAX_POSITION; }
    char* here() { return u->buf + pos(); }

    void copy() {
        u->buf[pos()] = src[i];
        ++i;
    }
    /* The delimiter ends the current component; the next starts after it. */
    void cut() {
        u->buf[pos()] = '\0';
        ++i;
    }
    void start(part_t next, char** component) {
        cut();
        part = next;
        *component = here();
    }
    /* A '/' that ends the authority begins the path: the path keeps its
     * separator, so a terminator is inserted in front of it. */
    void start_path_after_authority() {
        u->buf[pos()] = '\0';
        ++extra;
        part = PATH;
        u->path = here();
    }
    void start_host() {
        part = HOST;
        host_length = 0;
        in_bracket = false;
    }
    /* '/', '?' and '#' end the authority wherever they appear in it. */
    bool end_of_authority(char c) {
        if (c == '/') {
            start_path_after_authority();
        } else if (c == '?') {
            start(QUERY, &u->query);
        } else if (c == '#') {
            start(FRAGMENT, &u->fragment);
        } else {
            return false;
        }
        return true;
    }

    void step() {
        const char c = src[i];
        switch (part) {
            case SCHEME:
                if (c == ':') {
                    cut();
                    part = AFTER_SCHEME;
                } else {
                    copy();
                }
                break;
            case AFTER_SCHEME:
                if (c == '?') {
                    start(QUERY, &u->query);
                } else if (c == '#') {
                    start(FRAGMENT, &u->fragment);
                } else if (c == '/' && src[i + 1] == '/') {
                    cut();
                    if (room()) cut();
                    part = AUTHORITY_START;
                } else if (c == '/') {
                    part = PATH;
                    u->path = here();
                } else {
                    hierarchical = false;
                }
                break;
            case AUTHORITY_START:
                if (end_of_authority(c)) break;
                if (c == '[') {
                    start_host();
                    u->host = here();
                } else {
                    part = USER;
                    u->user = here();
                }
                break;
            case USER:
                if (c == ':') {
                    start(PASSWD, &u->passwd);
                } else if (c == '@') {
                    start(HOST, &u->host);
                    start_host();
                } else if (!end_of_authority(c)) {
                    copy();
                }
                break;
            case PASSWD:
                if (c == '@') {
                    start(HOST, &u->host);
                    start_host();
                } else if (!end_of_authority(c)) {
                    copy();
                }
                break;
            case HOST:
                if (end_of_authority(c)) break;
                if (host_length == 0 && c == '[') {
                    in_bracket = true;
                } else if (in_bracket && c == ']' && host_length >= 3) {
                    in_bracket = false;
                } else if (!in_bracket && c == ':') {
                    start(PORT, &u->port);
                    break;
                }
                ++host_length;
                copy();
                break;
            case PORT:
                if (!end_of_authority(c)) copy();
                break;
            case PATH:
                if (c == '?') {
                    start(QUERY, &u->query);
                } else if (c == '#') {
                    start(FRAGMENT, &u->fragment);
                } else {
                    copy();
                }
                break;
            case QUERY:
                if (c == '#') {
                    start(FRAGMENT, &u->fragment);
                } else {
                    copy();
                }
                break;
            case FRAGMENT:
                copy();
                break;
        }
    }
};

}  // namespace

int uriparse(const char* src, uri* u) {
    splitter s = {src, u, 0, 0, SCHEME, 0, false, true};
    u->scheme = u->buf;
    while (s.hierarchical && src[s.i] != '\0' && s.room()) {
        s.step();
    }
    /* The last component's terminator; the buffer has one slot beyond the
     * last copy position for it. */
    size_t end = s.pos() <= QEL_URI_MAX_POSITION + 1 ? s.pos() : QEL_URI_MAX_POSITION + 1;
    u->buf[end] = '\0';
    if (!s.hierarchical) {
        return 1;
    }
    /* Without '@' the authority was host and port, read as user and
     * password. */
    if (u->host == NULL && u->user != NULL) {
        u->host = u->user;
        u->user = NULL;
        if (u->port == NULL && u->passwd != NULL) {
            u->port = u->passwd;
            u->passwd = NULL;
        }
    }
    return 0;
}
