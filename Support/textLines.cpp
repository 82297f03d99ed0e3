#include "textLines.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

namespace {
constexpr size_t kInitialLineCapacity = 256;

bool growLine(TextLine* line) {
    size_t capacity = line->capacity == 0 ? kInitialLineCapacity : 2 * line->capacity;
    if (capacity < line->capacity) {
        return false;
    }
    char* text = static_cast<char*>(realloc(line->text, capacity));
    if (text == nullptr) {
        return false;
    }
    line->text = text;
    line->capacity = capacity;
    return true;
}
}  // namespace

TextLineStatus readTextLine(FILE* fp, TextLine* line) {
    line->length = 0;
    if (line->capacity == 0 && !growLine(line)) {
        return TEXT_LINE_NO_MEMORY;
    }
    line->text[0] = '\0';
    for (;;) {
        if (line->capacity - line->length < 2 && !growLine(line)) {
            return TEXT_LINE_NO_MEMORY;
        }
        char* piece = line->text + line->length;
        if (fgets(piece, (int)(line->capacity - line->length), fp) == nullptr) {
            line->text[line->length] = '\0';
            return line->length > 0 ? TEXT_LINE_READ : TEXT_LINE_END_OF_FILE;
        }
        /* A piece may hold NUL bytes from a binary file; the text ends at the
         * first of them, which is also where the next piece is appended. */
        size_t n = strlen(piece);
        line->length += n;
        if (n > 0 && line->text[line->length - 1] == '\n') {
            return TEXT_LINE_READ;
        }
        if (line->length + 1 < line->capacity) {
            /* fgets stopped before the buffer was full: end of file, or a NUL
             * byte; continue reading after it. */
            if (feof(fp) || ferror(fp)) {
                return TEXT_LINE_READ;
            }
        }
    }
}

void freeTextLine(TextLine* line) {
    free(line->text);
    line->text = nullptr;
    line->length = 0;
    line->capacity = 0;
}

void trimLineEnd(TextLine* line) {
    if (line->text == nullptr) {
        return;
    }
    size_t n = strcspn(line->text, "\r\n");
    while (n > 0 && isspace((unsigned char)line->text[n - 1])) {
        n--;
    }
    line->text[n] = '\0';
    line->length = n;
}
