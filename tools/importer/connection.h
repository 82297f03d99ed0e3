/* A connection closes a loop around the unit from the command line: before
 * every communication step the importer sets a real input to a weighted
 * sum of real variables it reads from the unit, as a co-simulation master
 * couples two units. Written IN=EXPR, EXPR a sum of terms [GAIN*]SOURCE
 * joined by + or - (the first may carry a sign), IN and each SOURCE a name
 * or a value reference; for instance 22034=75*22361-0.75*22360. */
#ifndef QEL_IMPORT_CONNECTION_H
#define QEL_IMPORT_CONNECTION_H

#include <string>
#include <vector>

namespace qel_import {

struct ConnectionTerm {
    double gain;        /* the term's sign included */
    std::string source; /* name or value reference, as written */
};

struct ConnectionText {
    std::string input;
    std::vector<ConnectionTerm> terms;
};

/* Splits `spec` into the input and its terms; false with a message in
 * `error` when it is malformed (no '=', an empty or signless term, a gain
 * that is not a finite number, a source holding '*'). */
bool parse_connection(const std::string& spec, ConnectionText& out, std::string& error);

}  // namespace qel_import

#endif
