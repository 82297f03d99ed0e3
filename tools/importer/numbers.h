/* Numbers as the importer reads them from the command line and names them
 * in its messages: the text of a finite number told from one too large for
 * a double, and the shortest text that reads back as a double. */
#ifndef QEL_IMPORT_NUMBERS_H
#define QEL_IMPORT_NUMBERS_H

#include <string>

namespace qel_import {

/* What the text of a number holds. */
enum class NumberText { Finite, NotANumber, BeyondDoubles };

/* Reads a finite number, telling a number too large for a double (1e400)
 * from text that is none (or inf or nan). */
NumberText read_number(const char* text, double& out);

constexpr char kBeyondDoubles[] =
    "a number beyond the range of a double (at most 1.7976931348623157e+308 in magnitude)";

/* The shortest text that reads back as `x` exactly; a whole number is
 * written without an exponent where that is no longer (10, not 1e+01). */
std::string shortest(double x);

}  // namespace qel_import

#endif
