/*
 * Gives the Zolmar5 tests a runtime instance whose string table this class allocates and frees
 * itself. The constructor sizes the variable vector before it sets the boolean offsets and builds
 * the table. Tests then read or change entries through the accessors.
 */
#include "start_values_fixture.h"

#include <stdlib.h>

namespace zolmar5_test {

ModelInstance::ModelInstance() {
    bare_.with_vector(kVectorSize);
    qel_t* qel = bare_.qel();
    qel->offs_boolean_pd = kFirstBooleanDependent;
    qel->offs_boolean_d = kFirstDiscreteBoolean;
    qel->offs_pre_boolean_d = kFirstPreDiscreteBoolean;
    qel->n_boolean_d = kDiscreteBooleans;
    qel_z_strings_t* strings = &qel->z_t.strings;
    strings->n = kStringCount;
    strings->values = static_cast<qel_string_t*>(calloc(kStringCount, sizeof(qel_string_t)));
    for (int i = 0; i < kStringCount; ++i) {
        // One zeroed byte is an empty string on the heap, so the destructor can free every slot
        // alike.
        strings->values[i] = static_cast<char*>(calloc(1, 1));
    }
}

// The body runs before bare_ is destroyed, so the table can still be reached.
ModelInstance::~ModelInstance() {
    qel_z_strings_t* strings = &bare_.qel()->z_t.strings;
    for (size_t i = 0; i < strings->n; ++i) {
        free(strings->values[i]);
    }
    free(strings->values);
}

std::string ModelInstance::str(int index) const {
    const char* s = const_cast<qel_test::BareInstance&>(bare_).qel()->z_t.strings.values[index];
    return s != nullptr ? std::string(s) : std::string("<null>");
}

void ModelInstance::fill(double value) {
    for (int i = 0; i < kVectorSize; ++i) {
        z()[i] = value;
    }
}

}  // namespace zolmar5_test

/* The model's experiment hook, which the option reader of the runtime calls at
 * experiment set-up; these tests set up no experiment. */
void model_propagate_fmi_parameters(qel_t*, double, double, double, double) {}
