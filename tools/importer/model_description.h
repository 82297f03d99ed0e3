/* The few things the importer reads from a model description: the FMI
 * version (2.0 only), the instantiation token, the generation tool (which
 * tells this project's units, whose value references encode their type),
 * the co-simulation element with its model identifier and whether the
 * unit can handle a variable communication step size, the default
 * experiment, the items of the Enumeration types, and the names, value
 * references, types, causalities, variabilities and initials of the
 * variables, with an Enumeration's type and bounds. */
#ifndef QEL_IMPORT_MODEL_DESCRIPTION_H
#define QEL_IMPORT_MODEL_DESCRIPTION_H

#include <math.h>

#include <string>
#include <utility>
#include <vector>

namespace qel_import {

/* The base types, each with value references of its own: an Enumeration
 * shares the Integers' (it is read and written as one). */
enum class VariableType { Real, Integer, Boolean, String };

/* "Real", "Integer", "Boolean" or "String". */
const char* type_name(VariableType type);

struct Variable {
    std::string name;
    unsigned value_reference;
    VariableType type;
    /* The type as declared: Real, Integer, Enumeration (read and written as
     * an Integer), Boolean or String. */
    const char* declared;
    /* As written, or the FMI default where absent: "local", "continuous". */
    std::string causality;
    std::string variability;
    /* As written, else the default the causality and variability give
     * (exact for a parameter or a constant, calculated for the rest);
     * empty for an input and the independent variable, which have none. */
    std::string initial;
    /* The line of its ScalarVariable element. */
    unsigned long line;
    /* An Enumeration's type (its declaredType; empty where it names none)
     * and the min and max it declares, where it does. */
    std::string enumeration_type;
    bool has_min = false, has_max = false;
    long min = 0, max = 0;
};

/* An Enumeration type of the description's TypeDefinitions: its items'
 * names and values, in the order written. */
struct EnumerationType {
    std::string name;
    std::vector<std::pair<std::string, long>> items;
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
    /* Whether a value reference the description does not list is still
     * one of the unit's, its type in bits 28 to 31: so in this project's
     * units, whose descriptions name their generation tool as
     * kOwnGenerationTool, and where no description is read (a unit
     * library run with --token alone); another's lists every variable. */
    bool references_encode_types = true;
    std::vector<Variable> variables;
    std::vector<EnumerationType> enumerations;

    const Variable* find(const std::string& name) const;
    /* The Enumeration type named `name`, or null. */
    const EnumerationType* enumeration(const std::string& name) const;
    /* The variables of value reference `value_reference`, of any type, in
     * the order of the description. */
    std::vector<const Variable*> with_reference(unsigned value_reference) const;
};

/* The generationTool of the descriptions that this project's description
 * writer (tools/describe_model) makes. */
constexpr char kOwnGenerationTool[] = "qel describe_model";

/* Reads the description file at `path`, which its messages call `shown`
 * (the archive it came from, rather than the folder it was unpacked
 * into); false with a message in `error`. Only an FMI 2.0 description of a
 * co-simulation unit is taken. */
bool read_model_description(const std::string& path, const std::string& shown,
                            ModelDescription& out, std::string& error);

}  // namespace qel_import

#endif
