/* The compiled functions and the assertion reports of initialization
 * pieces 11 and 12, seen through link-time wrappers: while a recorder
 * lives, every call is recorded (array descriptors with their storage at
 * entry, scalar arguments, the result) and then passed on unchanged. */
#ifndef INIT_11_12_WRAPPED_CALLS_H
#define INIT_11_12_WRAPPED_CALLS_H

#include <string>
#include <vector>

namespace init_11_12_test {

struct Descriptor {
    const void* record = nullptr;  /* the qel_array_t itself */
    const double* storage = nullptr;
    int num_dims = 0;
    std::vector<int> extents;      /* empty when size is null */
    int num_elems = 0;
    int num_elems_alloced = 0;
    std::vector<double> at_entry;
};

struct CompiledCall {
    std::string name;
    const void* object = nullptr;   /* the table or road object passed */
    std::vector<Descriptor> arrays; /* in argument order; an orientation record gives T, then w */
    std::vector<double> scalars;    /* in argument order */
    double result = 0.0;            /* of the functions that return a double */
};

struct Report {
    std::string message;
    int level;
};

class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    const std::vector<CompiledCall>& calls() const;
    const std::vector<Report>& reports() const;
    std::vector<std::string> names() const;
};

}  // namespace init_11_12_test

#endif
