/* The run as the command line chooses it, with the model description's
 * default experiment filling in what it leaves open. */
#ifndef QEL_IMPORT_OPTIONS_H
#define QEL_IMPORT_OPTIONS_H

#include <string>
#include <vector>

namespace qel_import {

struct Options {
    std::string unit;
    double start_time = 0.0;
    double stop_time = 10.0;
    double step = 0.01;
    /* Not given: the model description's default experiment holds. */
    bool start_given = false, stop_given = false, step_given = false;
    bool tolerance_defined = false;
    double tolerance = 0.0;
    std::vector<std::string> outputs;
    std::vector<std::string> settings;
    std::vector<std::string> connections;
    std::string csv;
    std::string token;
    std::string description;
    std::string resources;
    bool all_outputs = false;
    bool progress = false;
    /* Every message of the unit's log, those of status OK too. */
    bool log_all = false;
};

}  // namespace qel_import

#endif
