/* A small URI splitter: cuts a reference into scheme, user information,
 * host, port, path, query and fragment, each a terminated copy inside the
 * record's own buffer. Nothing is decoded or validated beyond the split. */
#ifndef QEL_URIPARSE_H
#define QEL_URIPARSE_H

/* Copies reach at most this buffer position; the buffer has room for the
 * terminator of the last component and the one inserted before a path. */
#define QEL_URI_MAX_POSITION 5000

typedef struct uri {
    char* scheme;
    char* user;
    char* passwd;
    char* host;
    char* port;
    char* path;
    char* query;
    char* fragment;
    char buf[QEL_URI_MAX_POSITION + 2];
} uri;

/* Splits src into *u, which the caller zero-fills first. Returns 0 for a
 * hierarchical reference or a text without ':', 1 when the scheme is
 * followed by anything other than '/', '?' or '#'. Components that are
 * absent stay null. */
int uriparse(const char* src, uri* u);

#endif
