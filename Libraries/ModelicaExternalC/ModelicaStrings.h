/* String functions of the Modelica Standard Library (Modelica.Utilities.
 * Strings) that compiled model functions call. */
#ifndef MODELICA_STRINGS_H
#define MODELICA_STRINGS_H

#ifdef __cplusplus
extern "C" {
#endif

/* Length of the string in bytes. */
int ModelicaStrings_length(const char* string);

/* 1-based index of the first character at or after startIndex that is not
 * white space; length + 1 when there is none. A startIndex outside 1 to
 * length + 1 raises a Modelica error. */
int ModelicaStrings_skipWhiteSpace(const char* string, int startIndex);

#ifdef __cplusplus
}
#endif

#endif
