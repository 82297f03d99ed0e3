/* The structured log of a runtime instance.
 *
 * Nodes, values and comments are written as XML-like text into a line
 * buffer; each finished line goes to the host's emit-log callback and, when
 * asked, into an XML log file. Text follows the FMI logger convention: a
 * literal '#' is doubled, a value reference stands between single '#'.
 *
 * The log is called from frames that a non-local jump to a try point may
 * cross, so everything here is plain C data: malloc'd buffers, no objects
 * with destructors. */
#include "qel_log.h"

#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "qel.h"

namespace {

// Counts characters without the terminator; each allocation of the buffer adds one byte for that.
const int kInitialLineCapacity = 512;
const int kInitialFrames = 32;
/* Node ids: depth plus a counter that grows by this step per node. */
const int kIdStep = 256;
/* The host receives at most this many characters of a line at once. */
const int kMaxPiece = 1800;
// Bounds the indentation repeated on continuation pieces, so the piece buffer in emit_to_host can
// have a fixed size. At two blanks per level it is reached at depth 50.
const int kMaxIndent = 100;

const char kRootType[] = "QELLog";
const char kBuildDate[] = __DATE__;
const char kBuildTime[] = __TIME__;

// The element opened here stays open for the life of the file; qel_log_delete writes its end tag.
const char kFileHeader[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<QELLog category=\"info\">\n";

const char kLeafNotClosed[] =
    "trying to enter a comment or subnode within a leaf node; closing it first.";

// Plain ASCII ranges, so the result depends neither on the locale nor on the sign of char. Bytes
// of multi-byte UTF-8 characters count as neither letters nor digits.
bool is_letter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }
bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }
bool is_name_char(char ch) { return is_letter(ch) || is_digit(ch) || ch == '_'; }
bool is_space(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f' || ch == '\v';
}

/* ---- The line buffer ---------------------------------------------------- */

void put_raw(qel_log_t* log, char ch) {
    // alloced leaves out the terminator, so a buffer of alloced + 1 bytes has room for it at every
    // length. With len and alloced both 512, the next character asks for 2 * 513 = 1026 characters
    // and 1027 bytes.
    buf_t* b = &log->buf;
    if (b->len + 1 > b->alloced) {
        // Keeps the doubled capacity within int. Past this length further characters are dropped,
        // as when memory runs out.
        if (b->len >= INT_MAX / 2 - 1) return;
        int capacity = 2 * (b->len + 1);
        char* grown = (char*)realloc(b->msg, (size_t)capacity + 1);
        /* Out of memory: the character is dropped; the line stays intact. */
        if (grown == NULL) return;
        b->msg = grown;
        b->alloced = capacity;
    }
    b->msg[b->len++] = ch;
    b->msg[b->len] = '\0';
}

void put_raw_str(qel_log_t* log, const char* s) {
    while (*s) put_raw(log, *s++);
}

/* '#' is doubled for the host; a newline becomes a character reference. */
void put_buf_char(qel_log_t* log, char ch) {
    if (ch == '#') {
        put_raw_str(log, "##");
    } else if (ch == '\n') {
        // The '#' of the reference is doubled like any other literal one. file_logger halves it
        // again, so the file holds the valid reference "&#10;".
        put_raw_str(log, "&##10;");
    } else {
        put_raw(log, ch);
    }
}

// Quotes pass through unchanged because their escape depends on the place: "&quot;" in a name
// attribute, a doubled '"' in a string value. Callers handle them before they come here.
void put_text_char(qel_log_t* log, char ch) {
    switch (ch) {
    case '<': put_raw_str(log, "&lt;"); break;
    case '>': put_raw_str(log, "&gt;"); break;
    case '&': put_raw_str(log, "&amp;"); break;
    default: put_buf_char(log, ch); break;
    }
}

void put_text(qel_log_t* log, const char* s) {
    if (s == NULL) return;
    while (*s) put_text_char(log, *s++);
}

/* Node types become XML element names whatever the caller passed. */
void put_element_name(qel_log_t* log, const char* type) {
    if (type == NULL || *type == '\0') {
        put_raw(log, '_');
        return;
    }
    char first = type[0];
    // The first character follows a stricter rule than the rest, since an XML name may not start
    // with a digit, '-' or '.'. The type "2x y" becomes "_x_y".
    put_raw(log, (is_letter(first) || first == '_' || first == ':') ? first : '_');
    for (const char* p = type + 1; *p; ++p) {
        char ch = *p;
        bool keep =
            is_letter(ch) || is_digit(ch) || ch == '-' || ch == '.' || ch == ':' || ch == '_';
        put_raw(log, keep ? ch : '_');
    }
}

// Only the start of a line gets blanks, two per open frame. A start tag is written before its
// frame is pushed and an end tag after its frame is popped, so both line up at the parent's depth.
void indent_if_empty(qel_log_t* log) {
    if (log->buf.len == 0) {
        for (int i = 0; i < log->topindex; ++i) put_raw_str(log, "  ");
    }
}

// The separator is owed by the previous value and written only once another value follows. Leaving
// the node drops the debt, so no comma stands before an end tag; qel_log_emit pays it when a line
// ends between two values.
void begin_value(qel_log_t* log) {
    indent_if_empty(log);
    if (log->outstanding_comma) put_raw_str(log, ", ");
}

void end_value(qel_log_t* log) { log->outstanding_comma = 1; }

/* Identifiers go out bare; anything else is quoted with '"' doubled. */
void put_string_value(qel_log_t* log, const char* s) {
    // NULL is written the same way as an empty string: as a pair of quotes.
    if (s == NULL) s = "";
    // abc_1 goes out bare, while 1abc is quoted so that it can't be read as a number. a"b becomes
    // "a""b".
    bool bare = s[0] != '\0' && !is_digit(s[0]) && s[0] != '+' && s[0] != '-';
    for (const char* p = s; bare && *p; ++p) bare = is_name_char(*p);
    if (bare) {
        put_raw_str(log, s);
        return;
    }
    put_raw(log, '"');
    for (const char* p = s; *p; ++p) {
        if (*p == '"') {
            put_raw_str(log, "\"\"");
        } else {
            put_text_char(log, *p);
        }
    }
    put_raw(log, '"');
}

/* The single '#' marks let the importer put the variable's name in. */
void put_vref_value(qel_log_t* log, char type, int vref) {
    char digits[16];
    snprintf(digits, sizeof digits, "%d", vref);
    put_raw(log, '"');
    put_raw(log, '#');
    put_raw(log, type);
    put_raw_str(log, digits);
    put_raw(log, '#');
    put_raw(log, '"');
}

void put_real_value(qel_log_t* log, double x) {
    char text[64];
    // One digit before the point and 16 after it are 17 significant digits, enough to read the
    // same double back. The width pads with blanks on the left: 1.0 takes 22 characters and gets 8
    // blanks.
    snprintf(text, sizeof text, "%30.16E", x);
    put_raw_str(log, text);
}

void put_int_value(qel_log_t* log, int x) {
    char text[16];
    snprintf(text, sizeof text, "%d", x);
    put_raw_str(log, text);
}

/* ---- Categories and the gate -------------------------------------------- */

int passes(qel_log_t* log, qel_log_category_t c) {
    if (!log->filtering_enabled) return 1;
    qel_callbacks_t* cb = log->qel_callbacks;
    if (c <= 3) return cb->is_log_category_emitted(cb, c);
    return c <= log->options->log_level && cb->is_log_category_emitted(cb, logInfo);
}

const char* category_word(qel_log_category_t c) {
    if (c <= logError) return "error";
    if (c == logWarning) return "warning";
    return "info";
}

qel_log_category_t min_info(qel_log_category_t c) { return c < logInfo ? c : logInfo; }

/* ---- The log file --------------------------------------------------------- */

/* The instance name comes from the importer: path separators and ".." must
 * not take the file out of the working directory. */
void neutralize_path_characters(char* s) {
    for (char* p = s; *p; ++p) {
        if (*p == '/' || *p == '\\') {
            *p = '_';
        } else if (p[0] == '.' && p[1] == '.') {
            while (*p == '.') *p++ = '_';
            --p;
        }
    }
}

char* log_file_name(const qel_callbacks_t* cb) {
    const char* model = cb->model_name != NULL ? cb->model_name : "";
    const char* instance = cb->instance_name;
    size_t model_len = strlen(model);
    // "_runtime_log.xml" is the longer of the two additions, so the size also covers the '_' and
    // ".xml" put around an instance name. The sizeof includes the terminator.
    size_t size = model_len + (instance != NULL ? strlen(instance) : 0) + sizeof "_runtime_log.xml";
    char* name = (char*)malloc(size);
    if (name == NULL) return NULL;
    if (instance == NULL || *instance == '\0') {
        snprintf(name, size, "%s_runtime_log.xml", model);
    } else {
        snprintf(name, size, "%s_%s", model, instance);
        // Starts after the model name and its '_', so only the instance part is changed: model M
        // with instance a/b gives M_a_b.xml.
        neutralize_path_characters(name + model_len + 1);
        strcat(name, ".xml");
    }
    return name;
}

void open_log_file(qel_log_t* log) {
    char* name = log_file_name(log->qel_callbacks);
    FILE* file = name != NULL ? fopen(name, "w") : NULL;
    if (file == NULL) {
        fprintf(stderr, "Could not open runtime log file %s", name != NULL ? name : "");
        // Without this, qel_log_emit would try to open the file again for every line. The options
        // live in the callbacks structure, so the change is visible there too.
        log->options->copy_log_to_file_flag = 0;
        free(name);
        return;
    }
    free(name);
    fputs(kFileHeader, file);
    log->log_file = file;
}

/* ---- Lines, nodes and frames ---------------------------------------------- */

void emit_to_host(qel_log_t* log, qel_log_category_t c, qel_log_category_t severest_c) {
    qel_callbacks_t* cb = log->qel_callbacks;
    const char* msg = log->buf.msg;
    int len = log->buf.len;
    if (cb->emit_log == NULL) return;
    // A short line is handed over as a pointer into the line buffer, whose content is reset right
    // after the host returns.
    if (len <= kMaxPiece) {
        cb->emit_log(cb, c, severest_c, msg);
        return;
    }
    /* Long lines go out in pieces broken after a blank or a tag end where
     * possible; every continuation carries the line's indentation. */
    int indent = 0;
    while (indent < kMaxIndent && msg[indent] == ' ') ++indent;
    char piece[kMaxIndent + kMaxPiece + 1];
    int start = 0;
    while (start < len) {
        int end = len;
        if (len - start > kMaxPiece) {
            end = start + kMaxPiece;
            // Searches backwards for the last break in the window, which stays at the end of its
            // piece. If there is none, the line is cut at the full 1800 characters: 4000
            // characters without a break go out as 1800, 1800 and 400. end is greater than start
            // either way, so the loop ends.
            for (int p = start + kMaxPiece - 1; p > start; --p) {
                if (msg[p] == ' ' || msg[p] == '>') {
                    end = p + 1;
                    break;
                }
            }
        }
        int k = 0;
        if (start > 0) {
            memset(piece, ' ', (size_t)indent);
            k = indent;
        }
        memcpy(piece + k, msg + start, (size_t)(end - start));
        piece[k + end - start] = '\0';
        cb->emit_log(cb, c, severest_c, piece);
        start = end;
    }
}

// Declared ahead because the two functions reach each other: set_category triggers the notice, and
// the notice is written through set_category.
void write_build_notice(qel_log_t* log);

/* Prepares the line for an item of category c: a line never mixes
 * categories. */
void set_category(qel_log_t* log, qel_log_category_t c) {
    if (!log->initialized) write_build_notice(log);
    // The waiting line must go out while log->c still holds its category; the new one is recorded
    // only afterwards.
    if (c != log->c) qel_log_emit(log);
    log->c = c;
    // Taken after the notice, which enters nodes and may reallocate the frames; an earlier pointer
    // could dangle.
    frame_t* top = &log->frames[log->topindex];
    if (c < top->severest_category) top->severest_category = c;
    indent_if_empty(log);
}

/* Once per log, whatever the log level, before the first item shown. */
void write_build_notice(qel_log_t* log) {
    // Set before anything is written, since the node below comes back through set_category and
    // would otherwise start the notice again without end.
    log->initialized = 1;
    if (log->options->copy_log_to_file_flag && log->log_file == NULL) open_log_file(log);
    int filtering = log->filtering_enabled;
    // The notice can be triggered while a label is waiting for its node. The label is put aside so
    // that QELRuntime doesn't take it as its own name, and restored at the end.
    const char* pending_name = log->next_name;
    log->next_name = NULL;
    // With filtering off, passes accepts everything and qel_log_emit skips its gate, so the notice
    // appears whatever the host or the log level says.
    log->filtering_enabled = 0;
    qel_log_node(log, logInfo, "QELRuntime", "<build_date:%s> <build_time:%s>", kBuildDate,
                 kBuildTime);
    log->filtering_enabled = filtering;
    log->next_name = pending_name;
}

// Emits first so that the message gets a line of its own, then joins prefix and message on it. The
// message has category logInfo and passes the same gate as other comments.
void logger_error(qel_log_t* log, const char* msg) {
    qel_log_emit(log);
    qel_log_comment_(log, logInfo, "Logger error: ");
    qel_log_comment_(log, logInfo, msg);
    qel_log_emit(log);
}

/* Closes the current frame; false at the root. */
int leave_frame(qel_log_t* log) {
    // A waiting label was meant for a child of the node now closing and must not fall to a later
    // sibling. Both fields are cleared at the root as well, before the early return.
    log->next_name = NULL;
    log->leafdim = -1;
    if (log->topindex == 0) return 0;
    // Copied by value and popped first, so the end tag is indented and accounted at the parent's
    // level.
    frame_t popped = log->frames[log->topindex--];
    frame_t* parent = &log->frames[log->topindex];
    // Severity moves up one level per closed frame, even when the gate rejects the end tag. An
    // error deep inside thus reaches every enclosing node as it closes.
    if (popped.severest_category < parent->severest_category) {
        parent->severest_category = popped.severest_category;
    }
    if (passes(log, popped.c)) {
        log->outstanding_comma = 0;
        set_category(log, popped.c);
        // Must follow set_category, which may emit the previous line and reset this field to
        // logInfo. The line with the end tag then tells the host the worst category seen inside
        // the node, for example an error within an info node.
        if (popped.severest_category < log->severest_category) {
            log->severest_category = popped.severest_category;
        }
        put_raw_str(log, "</");
        put_element_name(log, popped.type);
        put_raw(log, '>');
    }
    return 1;
}

void close_open_leaf(qel_log_t* log) {
    if (log->leafdim >= 0) {
        // leave_frame resets leafdim to -1 before the message is logged. The comment functions
        // call back into here, and with the leaf still marked open they would recurse without end.
        leave_frame(log);
        logger_error(log, kLeafNotClosed);
    }
}

int reserve_frame(qel_log_t* log) {
    // Ensures that index topindex + 1 exists, the slot enter_node fills next. With 32 frames and
    // topindex 31 the array grows to 66. If realloc fails, the old array stays in use.
    if (log->topindex + 1 < log->alloced_frames) return 1;
    int count = 2 * log->topindex + 4;
    frame_t* grown = (frame_t*)realloc(log->frames, (size_t)count * sizeof(frame_t));
    if (grown == NULL) return 0;
    log->frames = grown;
    log->alloced_frames = count;
    return 1;
}

/* name_end, when given, ends the name before its terminator. */
qel_log_node_t enter_node(qel_log_t* log, qel_log_category_t c, const char* type, int leafdim,
                          const char* name, const char* name_end, int flags) {
    close_open_leaf(log);
    log->next_name = NULL;
    if (!reserve_frame(log)) {
        /* Out of memory: nothing is written and the returned node is
         * never on the stack, so leaving it changes nothing. */
        qel_log_node_t none = {-1};
        return none;
    }
    // Copied as a value rather than kept as a frame pointer, since set_category below may move the
    // frames.
    qel_log_category_t parent_c = log->frames[log->topindex].c;
    if (name != NULL && c < parent_c) {
        logger_error(log, "A named node may be no more severe than its parent.");
        c = parent_c;
    }
    // The gate decides only about the text. The frame is pushed in either case, so that every
    // leave finds its node, and leave_frame puts the same question to the gate before writing the
    // end tag.
    if (passes(log, c)) {
        set_category(log, c);
        put_raw(log, '<');
        put_element_name(log, type);
        if (name != NULL) {
            put_raw_str(log, " name=\"");
            for (const char* p = name; *p && (name_end == NULL || p < name_end); ++p) {
                if (*p == '"') {
                    put_raw_str(log, "&quot;");
                } else {
                    put_text_char(log, *p);
                }
            }
            put_raw(log, '"');
        }
        // The attribute appears only where the category differs from the parent's. Finer levels
        // count as info here, so a category 5 node inside an info node gets none.
        if (min_info(c) != min_info(parent_c)) {
            put_raw_str(log, " category=\"");
            put_raw_str(log, category_word(c));
            put_raw(log, '"');
        }
        if (flags & logFlagIndex) {
            put_raw_str(log, " flags=\"index\"");
        } else if (flags & logFlagResidualIndex) {
            put_raw_str(log, " flags=\"residual_index\"");
        }
        put_raw(log, '>');
    }
    log->outstanding_comma = 0;
    /* Re-read the frames: the build notice may have moved them. */
    int depth = ++log->topindex;
    frame_t* frame = &log->frames[depth];
    // The growing counter keeps a handle to a closed node from matching a later node at the same
    // depth. At depth 2 with the counter at 512 the id is 514.
    frame->id = depth + log->id_counter;
    frame->c = c;
    // Only the pointer is kept, and leave_frame reads it for the end tag. The string must stay
    // valid until the node is closed.
    frame->type = type;
    frame->severest_category = c;
    log->id_counter += kIdStep;
    log->leafdim = leafdim;
    qel_log_node_t node = {frame->id};
    return node;
}

qel_log_node_t enter_named(qel_log_t* log, qel_log_category_t c, const char* type) {
    // Read before the call because enter_node clears next_name; a label serves one node only. The
    // -1 marks a node that may have children.
    const char* name = log->next_name;
    return enter_node(log, c, type, -1, name, NULL, 0);
}

/* The check of a label: only the current node may name its next child, and
 * a leaf has no children. */
int may_name_child(qel_log_t* log, qel_log_node_t node) {
    if (node.inner_id != log->frames[log->topindex].id) {
        logger_error(log, "qel_log_label_: trying to name a child not of the current node.");
        return 0;
    }
    if (log->leafdim >= 0) {
        logger_error(log, "qel_log_label_: trying to name a child of a leaf node.");
        return 0;
    }
    return 1;
}

/* Closes frames down to and including node. */
void leave_node(qel_log_t* log, qel_log_node_t node, int require_current) {
    // A mismatch is reported but doesn't stop the call: the frames above the node are still closed
    // with it.
    if (require_current && node.inner_id != log->frames[log->topindex].id) {
        logger_error(log, "leave_: trying to leave another node than the current one.");
    }
    int found = 0;
    // Looks before popping, so a stale handle leaves the stack as it is. The search ends at index
    // 1, which keeps the root from being closed. With A, B and C open, leaving A closes C, then B,
    // then A.
    for (int i = log->topindex; i >= 1 && !found; --i) found = log->frames[i].id == node.inner_id;
    if (!found) {
        logger_error(log, "leave_: trying to leave a node not on the stack.");
        return;
    }
    for (;;) {
        int popped_id = log->frames[log->topindex].id;
        if (!leave_frame(log)) {
            logger_error(log, "leave_frame_: frame stack empty; unable to pop.");
            return;
        }
        if (popped_id == node.inner_id) return;
    }
}

qel_log_node_t open_leaf(qel_log_t* log, qel_log_node_t parent, qel_log_category_t c,
                         const char* type, const char* name, int leafdim, int flags) {
    if (name != NULL && !may_name_child(log, parent)) name = NULL;
    return enter_node(log, c, type, leafdim, name, NULL, flags);
}

/* The format language: text, and attributes between angle brackets, each
 * "name:%x" or "name:#t%d#", written as a named value node. */
void format_into(qel_log_t* log, qel_log_node_t parent, qel_log_category_t c, const char* fmt,
                 va_list ap) {
    // Done before the gate, so an open leaf is closed even when the text itself is rejected.
    close_open_leaf(log);
    if (!passes(log, c)) return;
    set_category(log, c);
    const char* p = fmt != NULL ? fmt : "";
    int in_brackets = 0;
    const char* error = NULL;
    while (*p != '\0') {
        char ch = *p;
        if (!in_brackets) {
            if (ch == '<') {
                // The brackets are not written. Blanks and commas between them are copied, and
                // each item becomes a value node: "n=<n:%d>" with 5 gives n=<value
                // name="n">5</value>.
                in_brackets = 1;
            } else {
                put_text_char(log, ch);
            }
            ++p;
            continue;
        }
        if (ch == '>') {
            in_brackets = 0;
            ++p;
            continue;
        }
        if (is_space(ch) || ch == ',') {
            put_text_char(log, ch);
            ++p;
            continue;
        }
        if (!is_name_char(ch)) {
            error = "qel_log_fmt: unknown format character";
            break;
        }
        const char* name = p;
        while (is_name_char(*p)) ++p;
        // The name is not terminated in the format string, so its end is passed on to enter_node.
        const char* name_end = p;
        while (is_space(*p)) ++p;
        if (*p != ':') {
            error = "qel_log_fmt: expected ':'";
            break;
        }
        ++p;
        while (is_space(*p)) ++p;
        char conversion;
        char vref_type = 0;
        if (*p == '%') {
            conversion = p[1];
            // The test for the terminator is needed because strchr finds '\0' in any string. The
            // letter only selects the argument's type and the index flag; widths and precisions
            // such as %5d are rejected as unknown.
            if (conversion == '\0' || strchr("diueEfFgGsIR", conversion) == NULL) {
                error = "qel_log_fmt: unknown format specifier";
                break;
            }
            p += 2;
        } else if (*p == '#') {
            vref_type = p[1];
            if (vref_type == '\0' || strchr("ribs", vref_type) == NULL) {
                error = "qel_log_fmt: unknown vref type";
                break;
            }
            // The type letter was just found to be no terminator, so p + 2 is still within the
            // string, and strncmp stops at its end. An accepted item such as #r%d# is five
            // characters long, which is the step below.
            if (strncmp(p + 2, "%d#", 3) != 0) {
                error = "qel_log_fmt: expected '#<type>%d#'";
                break;
            }
            conversion = '#';
            p += 5;
        } else {
            error = "qel_log_fmt: expected '%' or '#'";
            break;
        }
        int flags = conversion == 'I' ? logFlagIndex : conversion == 'R' ? logFlagResidualIndex : 0;
        // A wrong parent costs the value its name, not its place: it is still written, and its
        // argument is still taken from the list, so the following items stay in step.
        if (!may_name_child(log, parent)) name = NULL;
        qel_log_node_t value = enter_node(log, c, "value", 0, name, name_end, flags);
        switch (conversion) {
        case 'd': case 'i': case 'u': case 'I': case 'R':
            qel_log_int_(log, va_arg(ap, int));
            break;
        case 's':
            qel_log_string_(log, va_arg(ap, const char*));
            break;
        case '#':
            qel_log_vref_(log, vref_type, va_arg(ap, int));
            break;
        default:
            qel_log_real_(log, va_arg(ap, double));
            break;
        }
        // If enter_node ran out of memory, its handle is -1 and the parent is still on top. The
        // test keeps the parent from being closed instead.
        if (value.inner_id == log->frames[log->topindex].id) leave_frame(log);
    }
    if (error != NULL) logger_error(log, error);
    if (in_brackets) {
        logger_error(log, "qel_log_fmt: format string ended while inside angle brackets.");
    }
}

}  // namespace

/* ---- Life cycle and control ----------------------------------------------- */

qel_log_t* qel_log_init(qel_callbacks_t* callbacks) {
    qel_log_t* log = (qel_log_t*)calloc(1, sizeof(qel_log_t));
    if (log == NULL) return NULL;
    log->buf.msg = (char*)malloc((size_t)kInitialLineCapacity + 1);
    log->frames = (frame_t*)malloc((size_t)kInitialFrames * sizeof(frame_t));
    // Either allocation may have failed; free accepts NULL, so one path serves both cases.
    if (log->buf.msg == NULL || log->frames == NULL) {
        free(log->buf.msg);
        free(log->frames);
        free(log);
        return NULL;
    }
    log->buf.msg[0] = '\0';
    log->buf.len = 0;
    log->buf.alloced = kInitialLineCapacity;
    log->filtering_enabled = 1;
    log->log_file = NULL;
    log->initialized = 0;
    log->c = logInfo;
    log->severest_category = logInfo;
    log->next_name = NULL;
    log->leafdim = -1;
    log->alloced_frames = kInitialFrames;
    log->topindex = 0;
    // The root has id 0 and the counter starts at one step, so the ids given to nodes differ from
    // the root's.
    log->frames[0].id = 0;
    log->frames[0].c = logInfo;
    log->frames[0].type = kRootType;
    log->frames[0].severest_category = logInfo;
    log->id_counter = kIdStep;
    log->qel_callbacks = callbacks;
    // Points into the callbacks structure, which must therefore outlive the log. qel_log_delete
    // still emits through it.
    log->options = &callbacks->log_options;
    log->outstanding_comma = 0;
    return log;
}

void qel_log_delete(qel_log_t* log) {
    if (log == NULL) return;
    // Closes the open nodes first, so their end tags come before the file's own end tag.
    qel_log_leave_all(log);
    if (log->log_file != NULL) {
        fputs("</QELLog>\n", log->log_file);
        fclose(log->log_file);
    }
    free(log->buf.msg);
    free(log->frames);
    free(log);
}

void qel_log_emit(qel_log_t* log) {
    if (log->outstanding_comma) {
        // The comma is written before the length test, at the end of the line that is going out,
        // so a vector spread over several lines stays separated.
        put_raw_str(log, ", ");
        log->outstanding_comma = 0;
    }
    if (log->buf.len == 0) return;
    /* A line the gate rejects stays and goes out with the next one. */
    if (log->filtering_enabled && !passes(log, log->c)) return;
    qel_log_category_t c = clamp_category(log->c);
    /* The line's own text counts too: an error comment outside any node
     * would otherwise reach the importer with the category "INFO". */
    qel_log_category_t severest_c = clamp_category(severest(log->severest_category, log->c));
    if (log->log_file == NULL && log->options->copy_log_to_file_flag) open_log_file(log);
    if (log->log_file != NULL) {
        // The same file serves as both streams, so errors and warnings stay in sequence with the
        // info lines. The flush comes before the host is called, so the line has already left the
        // stdio buffer by then.
        file_logger(log->log_file, log->log_file, c, severest_c, log->buf.msg);
        fflush(log->log_file);
    }
    emit_to_host(log, c, severest_c);
    log->buf.len = 0;
    log->buf.msg[0] = '\0';
    log->severest_category = logInfo;
}

void qel_log_set_filtering(qel_log_t* log, int enabled) { log->filtering_enabled = enabled != 0; }

qel_log_node_t qel_log_get_current_node(qel_log_t* log) {
    qel_log_node_t node = {log->frames[log->topindex].id};
    return node;
}

const char* qel_log_get_build_date(void) { return __DATE__ " " __TIME__; }

/* ---- Nodes ---------------------------------------------------------------- */

void qel_log_node(qel_log_t* log, qel_log_category_t c, const char* type, const char* fmt, ...) {
    // Checked up front, so a rejected item enters no node at all. An accepted one has start tag,
    // content and end tag put together before the line is emitted.
    if (!passes(log, c)) return;
    qel_log_node_t node = enter_named(log, c, type);
    va_list ap;
    va_start(ap, fmt);
    format_into(log, node, c, fmt, ap);
    va_end(ap);
    leave_node(log, node, 1);
    qel_log_emit(log);
}

// A trailing underscore marks the functions that leave the line open for more text; their
// counterparts without it finish by emitting the line.
qel_log_node_t qel_log_enter_(qel_log_t* log, qel_log_category_t c, const char* type) {
    return enter_named(log, c, type);
}

qel_log_node_t qel_log_enter(qel_log_t* log, qel_log_category_t c, const char* type) {
    qel_log_node_t node = enter_named(log, c, type);
    qel_log_emit(log);
    return node;
}

qel_log_node_t qel_log_enter_fmt(qel_log_t* log, qel_log_category_t c, const char* type,
                                 const char* fmt, ...) {
    qel_log_node_t node = enter_named(log, c, type);
    va_list ap;
    va_start(ap, fmt);
    format_into(log, node, c, fmt, ap);
    va_end(ap);
    qel_log_emit(log);
    return node;
}

void qel_log_fmt_(qel_log_t* log, qel_log_node_t node, qel_log_category_t c, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    format_into(log, node, c, fmt, ap);
    va_end(ap);
}

void qel_log_fmt(qel_log_t* log, qel_log_node_t node, qel_log_category_t c, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    format_into(log, node, c, fmt, ap);
    va_end(ap);
    qel_log_emit(log);
}

void qel_log_leave_(qel_log_t* log, qel_log_node_t node) { leave_node(log, node, 1); }

void qel_log_leave(qel_log_t* log, qel_log_node_t node) {
    leave_node(log, node, 1);
    qel_log_emit(log);
}

// For a node whose inner nodes were left open, as after a non-local jump. They are closed along
// with it, without the complaint qel_log_leave would log.
void qel_log_unwind(qel_log_t* log, qel_log_node_t node) {
    leave_node(log, node, 0);
    qel_log_emit(log);
}

void qel_log_leave_all(qel_log_t* log) {
    while (leave_frame(log)) {
    }
    qel_log_emit(log);
}

int qel_log_label_(qel_log_t* log, qel_log_node_t node, const char* name) {
    if (!may_name_child(log, node)) return 0;
    // The pointer is kept without a copy and must stay valid until the next node is entered.
    // Entering or leaving a node clears it.
    log->next_name = name;
    return 1;
}

/* ---- Values --------------------------------------------------------------- */

qel_log_node_t qel_log_enter_vector_(qel_log_t* log, qel_log_node_t node, qel_log_category_t c,
                                     const char* name) {
    // The number is the leaf's dimension: 0 for a value, 1 for a vector, 2 for a matrix. Any of
    // them forbids child nodes, and -1 stands for no leaf.
    return open_leaf(log, node, c, "vector", name, 1, 0);
}

qel_log_node_t qel_log_enter_index_vector_(qel_log_t* log, qel_log_node_t node,
                                           qel_log_category_t c, const char* name,
                                           char index_type) {
    int flags = index_type == 'I' ? logFlagIndex : index_type == 'R' ? logFlagResidualIndex : 0;
    return open_leaf(log, node, c, "vector", name, 1, flags);
}

// The single-value functions neither ask the gate nor set a category. The caller must have checked
// the gate and opened the node, as qel_log_reals does.
void qel_log_real_(qel_log_t* log, double x) {
    begin_value(log);
    put_real_value(log, x);
    end_value(log);
}

void qel_log_int_(qel_log_t* log, int x) {
    begin_value(log);
    put_int_value(log, x);
    end_value(log);
}

void qel_log_string_(qel_log_t* log, const char* x) {
    begin_value(log);
    put_string_value(log, x);
    end_value(log);
}

void qel_log_vref_(qel_log_t* log, char t, int vref) {
    begin_value(log);
    put_vref_value(log, t, vref);
    end_value(log);
}

void qel_log_reals(qel_log_t* log, qel_log_node_t parent, qel_log_category_t c, const char* name,
                   const double* data, int n) {
    // Without this test the values would be written even though the gate had suppressed the tags
    // around them. An n of 0 gives an empty vector.
    if (!passes(log, c)) return;
    qel_log_node_t vector = qel_log_enter_vector_(log, parent, c, name);
    for (int i = 0; i < n; ++i) qel_log_real_(log, data[i]);
    qel_log_leave(log, vector);
}

void qel_log_ints(qel_log_t* log, qel_log_node_t parent, qel_log_category_t c, const char* name,
                  const int* data, int n) {
    if (!passes(log, c)) return;
    qel_log_node_t vector = qel_log_enter_vector_(log, parent, c, name);
    for (int i = 0; i < n; ++i) qel_log_int_(log, data[i]);
    qel_log_leave(log, vector);
}

void qel_log_strings(qel_log_t* log, qel_log_node_t parent, qel_log_category_t c,
                     const char* name, const char* const* data, int n) {
    if (!passes(log, c)) return;
    qel_log_node_t vector = qel_log_enter_vector_(log, parent, c, name);
    for (int i = 0; i < n; ++i) qel_log_string_(log, data[i]);
    qel_log_leave(log, vector);
}

void qel_log_vrefs(qel_log_t* log, qel_log_node_t parent, qel_log_category_t c, const char* name,
                   char t, const int* vrefs, int n) {
    if (!passes(log, c)) return;
    qel_log_node_t vector = qel_log_enter_vector_(log, parent, c, name);
    for (int i = 0; i < n; ++i) qel_log_vref_(log, t, vrefs[i]);
    qel_log_leave(log, vector);
}

/* Column-major data; one line per row, each ending in ';'. */
void qel_log_real_matrix(qel_log_t* log, qel_log_node_t parent, qel_log_category_t c,
                         const char* name, const double* data, int m, int n) {
    if (!passes(log, c)) return;
    qel_log_node_t matrix = open_leaf(log, parent, c, "matrix", name, 2, 0);
    qel_log_emit(log);
    for (int i = 0; i < m; ++i) {
        // With m = 2 and n = 3, row 1 reads elements 1, 3 and 5. The cast makes the product
        // size_t, so a large matrix doesn't overflow int.
        for (int k = 0; k < n; ++k) qel_log_real_(log, data[i + (size_t)k * m]);
        // Drops the comma owed by the row's last value, which qel_log_emit would otherwise write
        // after the ';'.
        log->outstanding_comma = 0;
        put_buf_char(log, ';');
        qel_log_emit(log);
    }
    qel_log_leave(log, matrix);
}

/* ---- Comments ------------------------------------------------------------- */

void qel_log_comment_(qel_log_t* log, qel_log_category_t c, const char* msg) {
    close_open_leaf(log);
    if (!passes(log, c)) return;
    set_category(log, c);
    put_text(log, msg);
}

void qel_log_comment(qel_log_t* log, qel_log_category_t c, const char* msg) {
    qel_log_comment_(log, c, msg);
    qel_log_emit(log);
}

/* ---- Host side ------------------------------------------------------------ */

const char* qel_callback_log_category_to_string(qel_log_category_t c) {
    // Levels finer than logInfo would also reach the default, so they need clamp_category first.
    switch (c) {
    case logError: return "ERROR";
    case logWarning: return "WARNING";
    case logInfo: return "INFO";
    default: return "FATAL";
    }
}

qel_log_category_t severest(qel_log_category_t c1, qel_log_category_t c2) {
    return c1 < c2 ? c1 : c2;
}

qel_log_category_t clamp_category(qel_log_category_t c) { return c < 3 ? c : logInfo; }

/* The file keeps single '#': only the host's messages need them doubled. */
void file_logger(FILE* out, FILE* err, qel_log_category_t category,
                 qel_log_category_t severest_category, const char* message) {
    FILE* stream = out;
    if (category == logError) {
        stream = err;
        fputs("<!-- ERROR:   --> ", stream);
    } else if (category == logWarning) {
        stream = err;
        fputs("<!-- WARNING: --> ", stream);
    }
    for (const char* p = message; *p; ++p) {
        fputc(*p, stream);
        // Writes the first '#' of a pair and skips the second, so "a##b" becomes "a#b" while the
        // single marks of "#r12#" stay.
        if (p[0] == '#' && p[1] == '#') ++p;
    }
    fputc('\n', stream);
}
