/*
 * Replaces a leading environment variable in a file path by its value and hands the result out as
 * a heap string or a Modelica string. getExpandedPath does the work: it splits the path at the
 * first slash, lets variableName take the name from the front part, then joins the cleaned value
 * and the rest. The other path functions wrap it. When no value is found, a copy of the given path
 * is returned, so the result can be freed the same way in each case.
 */
#include "quorvelUtilities.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include "ModelicaUtilities.h"

namespace {

/* Working buffers; the path, its remainder and the variable's value are
 * each cut to one character less. */
constexpr size_t kBufferSize = 1024;

// Accepts null, as does its counterpart below, which getExpandedPathWin may call with the null of
// a failed allocation.
void convertToUnixDirectorySeparator(char* s) {
    for (; s != nullptr && *s != '\0'; ++s) {
        if (*s == '\\') {
            *s = '/';
        }
    }
}

void convertFromUnixDirectorySeparator(char* s) {
    for (; s != nullptr && *s != '\0'; ++s) {
        if (*s == '/') {
            *s = '\\';
        }
    }
}

void rtrim(char* s) {
    if (s == nullptr) {
        return;
    }
    size_t n = strlen(s);
    while (n > 0 && isspace((unsigned char)s[n - 1])) {
        s[--n] = '\0';
    }
}

void rTrailingSlash(char* s) {
    if (s == nullptr) {
        return;
    }
    size_t n = strlen(s);
    while (n > 0 && s[n - 1] == '/') {
        s[--n] = '\0';
    }
}

/* Copies at most kBufferSize - 1 characters and terminates. */
void copyBounded(char (&dst)[kBufferSize], const char* src) {
    size_t n = strnlen(src, kBufferSize - 1);
    memcpy(dst, src, n);
    dst[n] = '\0';
}

char* duplicate(const char* s) {
    size_t n = strlen(s);
    char* copy = static_cast<char*>(malloc(n + 1));
    if (copy != nullptr) {
        memcpy(copy, s, n + 1);
    }
    return copy;
}

/* The variable name of the first path component (head), written into name;
 * false (with a message naming the caller's path) when there is none. */
bool variableName(char* head, const char* path, char (&name)[kBufferSize]) {
    // "${" is tested before the plain "$", which would otherwise take the brace into the name.
    // "${DATA}x" and "%DATA%x" both give DATA, while "$DATAx" gives DATAx. The last branch relies
    // on the caller having checked that head starts with '$' or '%'.
    const char* start;
    char* close = nullptr;
    if (strncmp(head, "${", 2) == 0) {
        if (head[2] == '\0') {
            ModelicaFormatMessage("quorvelExpandPath:: Empty variable name in: %s\n", path);
            return false;
        }
        start = head + 2;
        close = strchr(head + 2, '}');
        if (close == nullptr) {
            ModelicaFormatMessage("quorvelExpandPath:: Missing closing '}' in: %s\n", path);
            return false;
        }
    } else if (head[0] == '$') {
        if (head[1] == '\0') {
            ModelicaFormatMessage("quorvelExpandPath:: Empty variable name in: %s\n", path);
            return false;
        }
        start = head + 1;
    } else {
        if (head[1] == '\0') {
            ModelicaFormatMessage("quorvelExpandPath:: Empty variable name in: %s\n", path);
            return false;
        }
        start = head + 1;
        close = strchr(head + 1, '%');
        if (close == nullptr) {
            ModelicaFormatMessage("quorvelExpandPath:: Missing closing '%%' in: %s\n", path);
            return false;
        }
    }
    if (close != nullptr) {
        *close = '\0'; /* text after the closing mark within the head is dropped */
    }
    copyBounded(name, start);
    return true;
}

}  // namespace

char* getExpandedPath(const char* path) {
    if (path == nullptr) {
        return duplicate("");
    }
    if (path[0] != '$' && path[0] != '%') {
        return duplicate(path);
    }
    char head[kBufferSize];
    char remainder[kBufferSize];
    copyBounded(head, path);
    convertToUnixDirectorySeparator(head);
    char* slash = strchr(head, '/');
    // Copied before the slash is overwritten, and with the slash kept: "$DATA/maps/a.mat" splits
    // into "$DATA" and "/maps/a.mat".
    copyBounded(remainder, slash != nullptr ? slash : "");
    if (slash != nullptr) {
        *slash = '\0';
    }

    char name[kBufferSize];
    if (!variableName(head, path, name)) {
        return duplicate(path);
    }
    // "${}" and "%%" pass variableName with an empty name and end up here, reported like an unset
    // variable.
    const char* value = name[0] != '\0' ? getenv(name) : nullptr;
    if (value == nullptr) {
        ModelicaFormatMessage("quorvelExpandPath:: Unable to getenv() for: %s\n", path);
        return duplicate(path);
    }
    char folder[kBufferSize];
    copyBounded(folder, value);
    rtrim(folder);
    convertToUnixDirectorySeparator(folder);
    rTrailingSlash(folder);

    size_t nFolder = strlen(folder), nRemainder = strlen(remainder);
    char* expanded = static_cast<char*>(malloc(nFolder + nRemainder + 1));
    if (expanded != nullptr) {
        memcpy(expanded, folder, nFolder);
        // The extra byte is the terminator of remainder, which also ends the joined string.
        memcpy(expanded + nFolder, remainder, nRemainder + 1);
    }
    return expanded;
}

char* getExpandedPathWin(const char* path) {
    char* expanded = getExpandedPath(path);
    convertFromUnixDirectorySeparator(expanded);
    return expanded;
}

const char* quorvelExpandPath(const char* path) {
    char* expanded = getExpandedPath(path);
    const char* text = expanded != nullptr ? expanded : "";
    size_t n = strlen(text);
    // This variant returns null on failure instead of raising the error itself, which leaves time
    // to free expanded first.
    char* result = ModelicaAllocateStringWithErrorReturn(n);
    if (result != nullptr) {
        memcpy(result, text, n + 1);
    }
    /* Released before a possible error leaves this frame. */
    free(expanded);
    if (result == nullptr) {
        ModelicaFormatError("Could not allocate memory for string with length %d.", (int)n);
    }
    return result;
}

const char* quorvelGetEnv(const char* name) {
    const char* value = name != nullptr && name[0] != '\0' ? getenv(name) : nullptr;
    if (value == nullptr) {
        value = "";
    }
    size_t n = strlen(value);
    // Nothing is held here that an error raised by the allocation could leak. The copy also keeps
    // the result independent of later changes to the environment.
    char* result = ModelicaAllocateString(n);
    if (result != nullptr) {
        memcpy(result, value, n);
        result[n] = '\0';
    }
    return result;
}
