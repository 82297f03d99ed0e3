/* The connections of the command line as the run applies them: each
 * connected input resolved with the unit's variables its sum reads, and
 * the inputs set from those variables before every step. (The texts of
 * the connections are read by connection.h.) */
#ifndef QEL_IMPORT_COUPLING_H
#define QEL_IMPORT_COUPLING_H

#include <stddef.h>

#include <string>
#include <vector>

#include "connection.h"
#include "fmi2_types.h"
#include "model_description.h"
#include "unit_functions.h"

namespace qel_import {

/* The loop the connections close. The sources are read in one call and
 * then every input is set in one call, so that no sum sees an input
 * already changed by another connection. */
struct Coupling {
    struct Term {
        ConnectionTerm text;
        size_t source;  /* index into `sources` */
        size_t sign_of; /* index into `sources` of a sign factor's variable */
    };
    std::vector<Target> inputs;
    std::vector<std::vector<Term>> sums; /* one per input */
    std::vector<fmi2ValueReference> sources;
    /* The sources' names, for a message. */
    std::vector<std::string> source_labels;
    std::vector<fmi2ValueReference> input_refs;
    std::vector<double> read;
    std::vector<double> written;
};

/* The coupling of the connection texts `specs`, their variables resolved
 * against the description; false with a message in `error` when a text is
 * malformed, names a variable that is not real, connects what is not an
 * input, or connects an input twice. */
bool build_coupling(const ModelDescription& md, const std::vector<std::string>& specs,
                    Coupling& out, std::string& error);

/* Sets every connected input from the unit's variables as they are now;
 * false when the unit refuses the reading or the setting, which `error`
 * then names with the variables and the unit's status. */
bool apply_coupling(const Functions& f, fmi2Component c, Coupling& k, std::string& error);

}  // namespace qel_import

#endif
