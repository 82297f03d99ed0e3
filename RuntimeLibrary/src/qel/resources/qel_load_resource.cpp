/* Resource files and URI resolution. Every problem is logged as an "Error"
 * node and the caller still gets a usable, terminated text: the model's
 * own equations fail later, when they open the file. */
#include "qel_load_resource.h"

#include <ctype.h>
#include <string.h>
#include <strings.h>

#include "qel_model.h"
#include "qel_util.h"
#include "uriparse.h"

namespace {

const size_t kMaxResourcePath = QEL_RESOURCE_PATH_SIZE - 1;

const char kTooLong[] = "File path too long <URI:%s>";
const char kBadPercentAtEnd[] = "Invalid percent encoding at the end of URI <URI:%s>";
const char kBadPercent[] = "Invalid percent encoding in URI <URI:%s>";
const char kEmptyFileUri[] = "File URI is empty <URI:%s>";

/* Copies at most kMaxResourcePath characters of text into a resource
 * buffer: a file name longer than the buffer is cut rather than let run
 * past it. */
void copy_bounded(char* res, const char* text) {
    size_t n = strlen(text);
    if (n > kMaxResourcePath) {
        n = kMaxResourcePath;
    }
    memcpy(res, text, n);
    res[n] = '\0';
}

/* The result of a URI resolution in the caller's buffer. */
struct string_result {
    size_t capacity;
    size_t size;
    char* string;
    const char* error;
};

void result_init(string_result* r, char* buffer, size_t capacity) {
    r->capacity = capacity;
    r->size = 0;
    r->string = buffer;
    r->error = NULL;
    if (capacity > 0) {
        buffer[0] = '\0';
    }
}

void append_char(string_result* r, char c) {
    if (r->error != NULL) {
        return;
    }
    if (r->capacity > 0 && r->size < r->capacity - 1) {
        r->string[r->size++] = c;
        r->string[r->size] = '\0';
    } else {
        r->error = kTooLong;
    }
}

void append(string_result* r, const char* text) {
    for (; *text != '\0' && r->error == NULL; ++text) {
        append_char(r, *text);
    }
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/* Appends text with its %XX escapes turned into the bytes they encode. */
void append_decoded(string_result* r, const char* text) {
    for (; *text != '\0' && r->error == NULL; ++text) {
        if (*text != '%') {
            append_char(r, *text);
            continue;
        }
        if (text[1] == '\0' || text[2] == '\0') {
            r->error = kBadPercentAtEnd;
            return;
        }
        int high = hex_digit(text[1]);
        int low = hex_digit(text[2]);
        if (high < 0 || low < 0) {
            r->error = kBadPercent;
            return;
        }
        append_char(r, (char)(high * 16 + low));
        text += 2;
    }
}

/* modelica://Library.Sub.Pkg/file: the library's location followed by
 * Sub/Pkg and the path. */
void resolve_modelica(qel_t* qel, string_result* r, const uri* u, const char* source) {
    if (u->host == NULL || u->host[0] == '\0') {
        qel_log_node(qel->log, logError, "Error",
                     "Modelica URI names no library <URI:%s>", source);
        return;
    }
    char library[QEL_RESOURCE_PATH_SIZE];
    char relative[QEL_RESOURCE_PATH_SIZE];
    const char* dot = strchr(u->host, '.');
    size_t library_length = dot != NULL ? (size_t)(dot - u->host) : strlen(u->host);
    size_t package_length = dot != NULL ? strlen(dot) : 0;
    size_t path_length = u->path != NULL ? strlen(u->path) : 0;
    if (library_length > kMaxResourcePath || package_length + path_length > kMaxResourcePath) {
        r->error = kTooLong;
        return;
    }
    memcpy(library, u->host, library_length);
    library[library_length] = '\0';
    /* ".Sub.Pkg" becomes "/Sub/Pkg". */
    for (size_t i = 0; i < package_length; ++i) {
        relative[i] = dot[i] == '.' ? '/' : dot[i];
    }
    memcpy(relative + package_length, u->path != NULL ? u->path : "", path_length);
    relative[package_length + path_length] = '\0';

    const char* location = qel_get_library_location(library);
    if (location == NULL) {
        qel_log_node(qel->log, logError, "Error", "Modelica library not found <Library:%s> <URI:%s>",
                     library, source);
        return;
    }
    append_decoded(r, location);
    append_decoded(r, relative);
}

/* The authority of file://localhost/path: this machine, whose files have
 * the bare path (as file:///path and file:/path do). */
bool names_this_machine(const uri* u) {
    return u->host != NULL && strcasecmp(u->host, "localhost") == 0 && u->user == NULL &&
           u->port == NULL;
}

/* file://user:passwd@host:port/path, or file:///path. */
void resolve_file(string_result* r, const uri* u) {
    if (u->host != NULL && !names_this_machine(u)) {
        if (u->user != NULL) {
            append_decoded(r, u->user);
            if (u->passwd != NULL) {
                append_char(r, ':');
                append_decoded(r, u->passwd);
            }
            append_char(r, '@');
        }
        append_decoded(r, u->host);
        if (u->port != NULL) {
            append_char(r, ':');
            append_decoded(r, u->port);
        }
    }
    if (u->path == NULL) {
        if (r->error == NULL) {
            r->error = kEmptyFileUri;
        }
        return;
    }
    append_decoded(r, u->path);
}

}  // namespace

int qel_load_resource_common(qel_t* qel, char* res, const char* f) {
    const char* location = qel->resource_location;
    if (location == NULL) {
        qel_log_node(qel->log, logError, "Error", "Resource location unavailable.");
        copy_bounded(res, f);
        return 1;
    }
    if (!qel->resource_location_verified && !qel_dir_exists(location)) {
        qel_log_node(qel->log, logError, "Error", "Resource location does not exist <Path:%s>",
                     location);
        copy_bounded(res, f);
        return 1;
    }
    qel->resource_location_verified = 1;
    size_t location_length = strlen(location);
    size_t file_length = strlen(f);
    if (location_length + file_length > kMaxResourcePath) {
        qel_log_node(qel->log, logError, "Error", "File path too long: <Path:%s, f:%s>", location,
                     f);
        /* The caller stores the text as a string parameter: leave it a
         * defined, empty path rather than whatever the buffer held. */
        res[0] = '\0';
        return 1;
    }
    memcpy(res, location, location_length);
    memcpy(res + location_length, f, file_length + 1);
    return 0;
}

void qel_load_resource_file(qel_t* qel, char* res, const char* file) {
    if (qel_load_resource_common(qel, res, file) == 0 && !qel_file_exists(res)) {
        qel_log_node(qel->log, logError, "Error", "Could not locate resource <File:%s>", res);
    }
}

void qel_load_resource_dir(qel_t* qel, char* res, const char* directory) {
    if (qel_load_resource_common(qel, res, directory) == 0 && !qel_dir_exists(res)) {
        qel_log_node(qel->log, logError, "Error",
                     "Could not locate resource directory <Directory:%s>", res);
    }
}

void qel_resolve_uri(qel_t* qel, char* res, const char* source, size_t size) {
    string_result r;
    result_init(&r, res, size);
    uri u;
    memset(&u, 0, sizeof u);
    int opaque = uriparse(source, &u);
    if (opaque == 0 && strchr(source, ':') != NULL && u.scheme[0] != '\0') {
        for (char* c = u.scheme; *c != '\0'; ++c) {
            *c = (char)tolower((unsigned char)*c);
        }
        if (strcmp(u.scheme, "modelica") == 0) {
            resolve_modelica(qel, &r, &u, source);
        } else if (strcmp(u.scheme, "file") == 0) {
            resolve_file(&r, &u);
        }
    }
    /* A plain path, a drive path or a URI of another scheme passes through
     * unchanged. */
    if (r.size == 0 && r.error == NULL) {
        append(&r, source);
    }
    if (r.error != NULL) {
        qel_log_node(qel->log, logError, "Error", r.error, source);
    }
}
