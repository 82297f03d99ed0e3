/* The torn multibody block as its tests drive it: an instance of the
 * vehicle model (traced build) whose variable vector can be filled with
 * reproducible values, and calls of either registration's block function
 * under a try point. */
#ifndef TORN_BLOCK_FIXTURE_H
#define TORN_BLOCK_FIXTURE_H

#include <stdint.h>

#include <vector>

#include "Zolmar5_equ/torn_block/torn_block_0_data.h"
#include "Zolmar5_torn_block.h"
#include "zolmar5_model.h"

namespace torn_block_test {

class TornBlockModel : public zolmar5_test::Zolmar5Model {
public:
    TornBlockModel() : Zolmar5Model(5) {}

    int size() { return qel()->n_z; }

    /* Every entry of the vector: a value in [0.5, 1.5) from the seed. The
     * block's denominators (lengths, rod sums, aux2 terms) are then far from
     * zero and every flag takes its "not 1" branch. */
    void randomize(uint64_t seed) {
        uint64_t s = seed * 0x9E3779B97F4A7C15ull + 1;
        for (int i = 0; i < size(); ++i) {
            s ^= s << 13;
            s ^= s >> 7;
            s ^= s << 17;
            at(i) = 0.5 + (double)(s >> 11) / 9007199254740992.0;
        }
    }

    /* Calls f(qel, x, residual, mode) under a try point; its status, or -1
     * when an error jumped out. */
    int call(qel_block_residual_func_t f, double* x, double* residual, int mode) {
        current() = {f, x, residual, mode};
        return run(trampoline);
    }
    int call_traced(qel_block_residual_func_t f, double* x, double* residual, int mode,
                    std::vector<zolmar5_trace::Event>* events) {
        current() = {f, x, residual, mode};
        return run_traced(trampoline, events);
    }

    /* The values at the solved value references, in torn order. */
    std::vector<double> torn_values() {
        std::vector<double> v(torn_block_0_n_torn);
        for (int p = 0; p < torn_block_0_n_torn; ++p) v[p] = at(torn_block_0_solved[p]);
        return v;
    }

private:
    struct Call {
        qel_block_residual_func_t f;
        double* x;
        double* residual;
        int mode;
    };
    static Call& current() {
        static Call c;
        return c;
    }
    static int trampoline(qel_t* qel) {
        Call& c = current();
        return c.f(qel, c.x, c.residual, c.mode);
    }
};

/* Torn position (1-based) of every checked division call of a traced
 * evaluation: a statement makes its calls before it writes its target. */
struct DivisionCall {
    int position;
    std::string text;
};
inline std::vector<DivisionCall> division_calls(const std::vector<zolmar5_trace::Event>& events) {
    std::vector<DivisionCall> out;
    int writes = 0;
    std::vector<std::string> pending;
    for (const zolmar5_trace::Event& e : events) {
        if (e.kind == zolmar5_trace::Kind::Call && std::string(e.name) == "qel_divide_equation") {
            pending.push_back(e.text);
        } else if (e.kind == zolmar5_trace::Kind::Write) {
            ++writes;
            for (const std::string& t : pending) out.push_back({writes, t});
            pending.clear();
        }
    }
    for (const std::string& t : pending) out.push_back({0, t}); /* the residuals' */
    return out;
}

}  // namespace torn_block_test

#endif
