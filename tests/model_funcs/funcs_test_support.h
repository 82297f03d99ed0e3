/* Helpers for the tests of the compiled model functions: array records
 * around test-owned storage, and a fixture that runs a function under a
 * try point of a bare instance and reads its log. */
#ifndef ZOLMAR5_FUNCS_TEST_SUPPORT_H
#define ZOLMAR5_FUNCS_TEST_SUPPORT_H

#include <gtest/gtest.h>
#include <math.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "Zolmar5_funcs.h"
#include "bare_instance.h"
#include "qel_try.h"

namespace funcs_test {

/* An array record over its own size list and elements (row-major). */
class Arr {
public:
    Arr(std::initializer_list<int> shape, std::initializer_list<double> values = {})
        : size_(shape), data_(values) {
        int n = 1;
        for (int s : size_) n *= s;
        data_.resize(n > 0 ? n : 0);
        bind();
    }
    Arr(std::vector<int> shape, std::vector<double> values) : size_(std::move(shape)), data_(std::move(values)) {
        bind();
    }
    static Arr vec(std::initializer_list<double> values) {
        return Arr({(int)values.size()}, values);
    }
    Arr(const Arr& o) : size_(o.size_), data_(o.data_) { bind(); }
    Arr& operator=(const Arr&) = delete;

    qel_array_t* get() { return &rec_; }
    double& operator[](int i) { return data_[i]; }
    double operator[](int i) const { return data_[i]; }
    const std::vector<double>& values() const { return data_; }
    int num_elems() const { return (int)data_.size(); }

private:
    void bind() {
        rec_.size = size_.data();
        rec_.num_dims = (int)size_.size();
        rec_.num_elems = (int)data_.size();
        rec_.num_elems_alloced = (int)data_.size();
        rec_.var = data_.data();
    }
    std::vector<int> size_;
    std::vector<double> data_;
    qel_array_t rec_;
};

/* An orientation record over test-owned storage. */
struct Orientation {
    explicit Orientation(std::initializer_list<double> T9 = {1, 0, 0, 0, 1, 0, 0, 0, 1})
        : T({3, 3}, T9), w({3}) {
        rec.T = T.get();
        rec.w = w.get();
    }
    Arr T;
    Arr w;
    Modelica_Mechanics_MultiBody_Frames_Orientation rec;
};

class FuncsTest : public ::testing::Test {
protected:
    qel_t* qel() { return inst_.qel(); }

    /* Runs body under a try point; 0 when it returned, -1 when it threw. */
    template <class F>
    int Call(F&& body) {
        volatile int result = 0;
        QEL_TRY_CALL(qel(), result, body());
        return result;
    }

    /* Number of emitted log lines containing needle (one message a line). */
    int Count(const std::string& needle) const {
        int n = 0;
        for (const auto& line : inst_.lines()) n += line.text.find(needle) != std::string::npos;
        return n;
    }
    bool Logged(const std::string& needle) const { return inst_.contains(needle); }
    std::string LogText() const { return inst_.text(); }

    qel_test::BareInstance inst_{5};
};

inline bool IsNegZero(double x) { return x == 0.0 && signbit(x); }
inline bool IsPosZero(double x) { return x == 0.0 && !signbit(x); }

}  // namespace funcs_test

#endif
