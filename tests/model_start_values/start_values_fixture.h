/* A bare runtime instance with the variable vector and string table of the
 * Zolmar5 model, for evaluating the model's start values on their own. */
#ifndef ZOLMAR5_START_VALUES_FIXTURE_H
#define ZOLMAR5_START_VALUES_FIXTURE_H

#include <string>

#include "bare_instance.h"

namespace zolmar5_test {

/* Layout of the model's variable vector and string table. */
enum {
    kVectorSize = 54445,
    kStringCount = 197,
    kFirstBooleanDependent = 21872,
    kFirstDiscreteBoolean = 37841,
    kFirstPreDiscreteBoolean = 54100,
    kDiscreteBooleans = 79,
};

class ModelInstance {
public:
    ModelInstance();
    ~ModelInstance();
    ModelInstance(const ModelInstance&) = delete;
    ModelInstance& operator=(const ModelInstance&) = delete;

    qel_t* qel() { return bare_.qel(); }
    double* z() { return *bare_.qel()->z; }
    double& at(int index) { return z()[index]; }
    std::string str(int index) const;
    char* raw_str(int index) { return bare_.qel()->z_t.strings.values[index]; }
    /* Fills every entry of the variable vector with the value. */
    void fill(double value);
    qel_test::BareInstance& bare() { return bare_; }

private:
    qel_test::BareInstance bare_;
};

}  // namespace zolmar5_test

#endif
