/* Numbers as the importer reads them from the command line and names them
 * in its messages: the text of a finite number told from one too large for
 * a double or too close to 0 for one, and the shortest text that reads back
 * as a double. */
#ifndef QEL_IMPORT_NUMBERS_H
#define QEL_IMPORT_NUMBERS_H

#include <string>

namespace qel_import {

/* What the text of a number holds: NotFinite is inf or nan, spelt as
 * such. */
enum class NumberText { Finite, NotFinite, NotANumber, BeyondDoubles, TooCloseToZero };

/* Reads a number, blanks around it allowed, telling one too large for a
 * double (1e400) and one not 0 that a double would take as 0 (1e-400)
 * from text that is none; a subnormal number is finite. */
NumberText read_number(const char* text, double& out);

constexpr char kBeyondDoubles[] =
    "a number beyond the range of a double (at most 1.7976931348623157e+308 in magnitude)";

constexpr char kTooCloseToZero[] =
    "a number too close to 0 for a double, which would take it as 0 (at least "
    "4.9406564584124654e-324 in magnitude, or 0 itself)";

/* The shortest text that reads back as `x` exactly; a whole number is
 * written without an exponent where that is no longer (10, not 1e+01). */
std::string shortest(double x);

}  // namespace qel_import

#endif
