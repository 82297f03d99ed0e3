/* The few things the importer reads from a model description: the
 * instantiation token, the co-simulation model identifier, the default
 * experiment and the names, value references, types and causalities of the
 * variables. */
#ifndef QEL_IMPORT_MODEL_DESCRIPTION_H
#define QEL_IMPORT_MODEL_DESCRIPTION_H

#include <math.h>

#include <string>
#include <vector>

namespace qel_import {

enum class VariableType { Real, Integer, Boolean, String };

struct Variable {
    std::string name;
    unsigned value_reference;
    VariableType type;
    /* The type as declared: Real, Integer, Enumeration (read and written as
     * an Integer), Boolean or String. */
    const char* declared;
    std::string causality; /* as written; the FMI default "local" when absent */
};

/* The experiment the description proposes; a member is NaN when the
 * description does not give it. */
struct DefaultExperiment {
    double start_time, stop_time, tolerance, step_size;
};

struct ModelDescription {
    std::string guid;
    std::string model_identifier;
    /* The CoSimulation element's canHandleVariableCommunicationStepSize,
     * false where it does not say; true where no description is read (a
     * unit library run with --token alone declares nothing, and is stepped
     * as any other that can). */
    bool can_handle_variable_communication_step_size = true;
    DefaultExperiment default_experiment = {NAN, NAN, NAN, NAN};
    std::vector<Variable> variables;

    const Variable* find(const std::string& name) const;
    const Variable* find(unsigned value_reference) const;
};

/* Reads the description file; false with a message in `error`. */
bool read_model_description(const std::string& path, ModelDescription& out, std::string& error);

}  // namespace qel_import

#endif
