/*
 * Measures strings and skips white space using 1-based positions, where length + 1 stands for the
 * end.
 */
#include "ModelicaStrings.h"

#include <ctype.h>
#include <string.h>

#include "ModelicaUtilities.h"

int ModelicaStrings_length(const char* string) {
    return string != nullptr ? (int)strlen(string) : 0;
}

int ModelicaStrings_skipWhiteSpace(const char* string, int startIndex) {
    const int length = ModelicaStrings_length(string);
    if (startIndex < 1 || startIndex > length + 1) {
        ModelicaFormatError("skipWhiteSpace: startIndex (= %d) has to be in the range 1 to %d.\n", startIndex,
                            length + 1);
        return length + 1;
    }
    // A null string has length 0, so startIndex 1 returns 1 without reading the string.
    int i = startIndex;
    while (i <= length && isspace((unsigned char)string[i - 1])) {
        i++;
    }
    return i;
}
