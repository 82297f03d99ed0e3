/* A connection closes a loop around the unit from the command line: before
 * every communication step the importer sets a real input to a weighted
 * sum of real variables it reads from the unit, as a co-simulation master
 * couples two units. Written IN=EXPR, EXPR a sum of terms
 * [GAIN*]SOURCE[*sign(VAR[,WIDTH])] joined by + or - (the first may carry
 * a sign), IN, each SOURCE and VAR a name or a value reference; for
 * instance 22034=75*22361-0.75*22360.
 *
 * The factor sign(VAR) is -1, 0 or 1 by the sign of VAR; it makes a term
 * act against a motion, as a brake does. Fed back once per step, a force
 * of constant size that flips with the motion makes a body at rest
 * oscillate from step to step; sign(VAR,WIDTH) runs linearly from -1 to 1
 * while VAR runs from -WIDTH to WIDTH, so that near rest the term acts as
 * a damper (the regularized sign of friction models). */
#ifndef QEL_IMPORT_CONNECTION_H
#define QEL_IMPORT_CONNECTION_H

#include <string>
#include <vector>

namespace qel_import {

struct ConnectionTerm {
    double gain;         /* the term's sign included */
    std::string source;  /* name or value reference, as written */
    std::string sign_of; /* VAR of a sign factor, or empty */
    double sign_width;   /* WIDTH of sign(VAR,WIDTH), 0 for sign(VAR) */
};

struct ConnectionText {
    std::string input;
    std::vector<ConnectionTerm> terms;
};

/* Splits `spec` into the input and its terms; false with a message in
 * `error` when it is malformed (no '=', an empty or signless term, a gain
 * that is not a finite number, a source followed by anything but one
 * sign(VAR) factor). */
bool parse_connection(const std::string& spec, ConnectionText& out, std::string& error);

/* The value of `term` from the values read for its source and, when it
 * has a sign factor, for that factor's variable. */
double term_value(const ConnectionTerm& term, double source, double sign_of);

}  // namespace qel_import

#endif
