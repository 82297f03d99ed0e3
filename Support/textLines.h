/* Whole-line reading for the text-based table and data files.
 *
 * Lines are read in full whatever their length, so a long line can neither
 * be split into extra rows nor have a number cut in two. */
#ifndef QUORVEL_TEXT_LINES_H
#define QUORVEL_TEXT_LINES_H

#include <stddef.h>
#include <stdio.h>

struct TextLine {
    char* text = nullptr;  /* the line with its line end, terminated */
    size_t length = 0;     /* characters in text */
    size_t capacity = 0;   /* bytes allocated for text */
};

enum TextLineStatus {
    TEXT_LINE_READ = 1,
    TEXT_LINE_END_OF_FILE = 0,
    TEXT_LINE_NO_MEMORY = -1
};

/* Reads the next line of fp (up to and including its line feed). */
TextLineStatus readTextLine(FILE* fp, TextLine* line);

/* Releases the buffer of line. */
void freeTextLine(TextLine* line);

/* Cuts the line at its first line feed or carriage return and removes
 * trailing white space. */
void trimLineEnd(TextLine* line);

#endif
