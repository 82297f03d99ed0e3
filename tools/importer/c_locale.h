/* Numbers in the C locale's form, whatever locale the process has. A unit
 * may take the user's locale for the whole process (setlocale(LC_ALL, ""),
 * as units that embed a GUI toolkit or an interpreter do), and printf's
 * %f and %g and strtod then follow its LC_NUMERIC: under a decimal comma
 * the row of 0.1 read 0,1,7, three cells, and a time the importer wrote
 * read back as 0. None of these changes the process's locale, which stays
 * the unit's choice. */
#ifndef QEL_IMPORT_C_LOCALE_H
#define QEL_IMPORT_C_LOCALE_H

#include <stdarg.h>
#include <stddef.h>

#include <string>

namespace qel_import {

/* strtod reading a decimal point, as the command line, the model
 * description and the importer's own texts write one. */
double c_strtod(const char* text, char** end);

/* snprintf writing a decimal point. */
int c_snprintf(char* out, size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

/* The text of `format` with the arguments `ap` as c_snprintf writes it,
 * however long; false where the C locale cannot write it (a wide string
 * beyond ASCII, which only the process's own character set may have). */
bool c_vformat(std::string& out, const char* format, va_list ap);

}  // namespace qel_import

#endif
