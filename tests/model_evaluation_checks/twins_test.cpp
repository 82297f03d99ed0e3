/* The initialization system and the simulation system write most entries
 * of the variable vector twice over, each with its own copy of the
 * equations. After a successful initialization at t = 0 the simulation's
 * derivative sequence, evaluated once on the same state, must reproduce
 * every entry that both copies write: bit for bit where both copies
 * evaluate the same expression with the same grouping, and to 1e-9 of the
 * largest value entering the statement everywhere.
 *
 * Each statement of the simulation is compared on its own: while the
 * derivative sequence runs, every entry it has finished computing is
 * compared with the initialization's value and then replaced by that
 * value, so that later statements read exactly the operands the
 * initialization had. A difference then belongs to the statement that
 * shows it, not to rounding carried in from earlier ones. Block solves run
 * untouched; their results are compared and replaced when the solve
 * returns.
 *
 * Where the two copies group a sum or product differently, or the
 * initialization solves an equation for another of its variables, the
 * bits may differ; those entries are listed below with the reason.
 *
 * The rows of a running car (see start_states.h) hand the initialization
 * the states of the car in the middle of its manoeuvre, so that its
 * velocity-level statements are compared where the body turns and the
 * linkages, rack, wheels and tyres move relative to it: at the car's own
 * start every relative velocity is zero, and a wrong sign in a velocity
 * term would pass unseen. */
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "qel_model_evaluation.h"
#include "start_states.h"
#include "zolmar5_model.h"

namespace {

using zolmar5_test::StartState;
using zolmar5_test::Zolmar5Model;
using zolmar5_trace::Event;
using zolmar5_trace::Kind;

/* Entries whose two copies may differ in the last bits, and why. */
struct differing_grouping {
    std::vector<int> entries;
    const char* reason;
};

std::vector<int> run(int first, int last) { return zolmar5_test::range(first, last); }
std::vector<int> runs(std::initializer_list<std::pair<int, int>> list) {
    std::vector<int> out;
    for (const auto& r : list) {
        for (int i = r.first; i <= r.second; ++i) out.push_back(i);
    }
    return out;
}

const std::vector<differing_grouping> kDifferingGroupings = {
    {{22056, 22063, 22065, 22070, 22071, 22073},
     "longitudinal tracker: the initialization fixes pid.y and solves the chain from pid.y back to "
     "the lpFilter state (gain input, feedback sum, reference, lpFilter output and scaled state); "
     "the simulation evaluates the same chain forwards from the states"},
    {{23423},
     "front-left king pin, length2_n2_a: the simulation sums (n1 n1 + n2 n2) + n3 n3, the "
     "initialization (n3 n3 + n1 n1) + n2 n2"},
    {run(23437, 23445),
     "front-left king pin, rows of its reference frame A: the simulation forms "
     "(C1 u + C2 e2_a) + C3 e3_a, the initialization (e3_a C3 + C1 u) + e2_a C2"},
    {run(24726, 24734),
     "front-right king-pin frame M_k: the simulation sums each row product as "
     "(first + second) + third; the initialization's equations leave the order open and it sums "
     "(third + second) + first"},
    {{25177, 25187, 25329},
     "steering column and rack: the initialization takes the column angle from the clamped "
     "steering command and solves the rack travel backwards from it; the simulation computes the "
     "column angle forwards from the rack state"},
    {run(25370, 25372),
     "steering column's turned reference vector: the simulation forms the rotation's coefficients "
     "as e_i e_j (1 - c) + s E[i,j], the initialization as (e_i e_j - e_i e_j c) - s e_k"},
    {run(25384, 25395),
     "steering shaft vectors resolved through the revolute ends: the simulation forms the diagonal "
     "coefficient as (1 - e_i e_i) c + e_i e_i, the initialization as e_i e_i + c (1 - e_i e_i), "
     "and the off-diagonal ones likewise differently"},
    {runs({{27241, 27243}, {27294, 27296}, {27437, 27439}, {27710, 27712}, {28019, 28021},
           {28225, 28227}, {28280, 28282}, {28331, 28333}, {28366, 28368}, {28433, 28435},
           {28614, 28616}, {28801, 28803}, {28840, 28842}}),
     "rear linkage and rear stabilizer points placed by a fixed offset, X + M^T r: the "
     "simulation forms (r3 M[3,k] + M[2,k] r2) + (X_k + r1 M[1,k]); the initialization's "
     "equations write X + M^T r and it forms X_k + ((M[1,k] r1 + M[2,k] r2) + M[3,k] r3)"},
    {{27685, 27984, 27985, 28504, 28691},
     "length-constraint coefficients of the rear-right upper inner joints, the rear-right "
     "steering revolute and the rear stabilizer revolutes: the simulation forms them with its own "
     "grouping of the constrained revolute angle, the initialization as "
     "r_a.r_a + r_b.r_b - L^2 - 2 (e.r_b)(e.r_a), with the inlined axis folded into constants"},
    {{29005},
     "front-left tyre, longitudinal relaxation length: the simulation multiplies "
     "(R0 / FNOMIN) ((Fz (PTX1 + PTX2 dfz)) exp(..)) LSGKP, the initialization "
     "(R0 / FNOMIN) Fz (PTX1 + PTX2 dfz) exp(..) LSGKP left to right"},
    {{29477},
     "front-left tyre, compression rate: the simulation adds each component of omega x r to the "
     "hub velocity as a whole, h1 + (w2 r3 - w3 r2); the initialization sums from the hub "
     "velocity on, (h1 + w2 r3) - w3 r2"},
    {{29690},
     "front-right tyre, trail curvature Et: the simulation forms (atan(..) (QEZ4 + QEZ5 gz)) 2/pi, "
     "the initialization atan(..) ((gz QEZ5 + QEZ4) 2/pi)"},
    {{30374},
     "rear-left tyre, cornering stiffness Ky: the simulation multiplies "
     "PKY1 FNOMIN sin(..) (1 - |gamma_y| PKY3) LFZ0 LKY left to right, the initialization "
     "(1 - |gamma_y| PKY3) PKY1 FNOMIN sin(..) LFZ0 LKY"},
    {{30402},
     "rear-left tyre, trail curvature Et: the simulation forms atan(..) ((QEZ4 + gz QEZ5) 2/pi) "
     "and (dfz dfz) QEZ3, the initialization (atan(..) (QEZ4 + QEZ5 gz)) 2/pi and (QEZ3 dfz) dfz"},
    {{30429},
     "rear-left tyre, longitudinal relaxation length: the simulation multiplies "
     "(R0 / FNOMIN) Fz (PTX1 + dfz PTX2) exp(..) LSGKP left to right, the initialization "
     "(R0 / FNOMIN) ((Fz (PTX1 + dfz PTX2)) exp(..)) LSGKP"},
    {{30901},
     "rear-left tyre, compression rate: the simulation sums each component from the hub velocity "
     "on, (h1 + w2 d3) - w3 d2; the initialization adds omega x d to the hub velocity as a whole"},
    {run(31061, 31063),
     "rear-left tyre torque on the hub axes: the simulation sums "
     "g1 tW_x + g2 tW_y + g3 t_n + pa Fa - pb Fb left to right, the initialization "
     "(g1 tW_x + g2 tW_y + g3 t_n) + (pa Fa - pb Fb)"},
    {{31111},
     "rear-right tyre, trail peak Dt: the simulation multiplies (R0 / FNOMIN) Fz (..) (..) LTR "
     "left to right, the initialization (R0 / FNOMIN) ((Fz (..)) (..)) LTR"},
    {{31774},
     "rear-right tyre torque on the hub's spin axis: the simulation sums "
     "g1 tW_x + g2 tW_y + g3 t_n + p2 F1 - p1 F2 left to right, the initialization "
     "(t_n g3 + g2 tW_y) + ((p2 F1 + (-p1) F2) + tW_x g1)"},
    /* The rest show only in a running car. At its start the body does not
     * turn, the linkages, rack and tyres stand still relative to it and the
     * tyres carry no horizontal force, so the lever terms w x r, the
     * relative rates and the horizontal forces below are zero and both
     * groupings give the same bits. Each family lists every entry seen to
     * differ in some state of a running car (these rows, and their states
     * scaled and shifted at random), not only in the rows here. */
    {{32636, 32638, 32640, 32642, 32644, 32646, 32701, 32702, 32703, 32704, 32705, 32706},
     "front-left linkage, point velocities V + M^T c (c = w x r) along the lower arm and along "
     "the body to the upper inner joints: the simulation forms component k as "
     "(V_k + M[1,k] c1) + (M[2,k] c2 + M[3,k] c3), the initialization as "
     "V_k + ((M[1,k] c1 + M[2,k] c2) + M[3,k] c3)"},
    {{32797, 32890, 32896, 33213, 33215, 33216, 33228, 33230, 33231, 33242, 33244, 33245, 33256,
      33258, 33260},
     "front-left linkage, point velocities along the upper arm and the steering side (support "
     "mount, the rack's sliding step with its rate in place of c2, steer mount, the rack end's "
     "step back): the simulation forms (c3 M[3,k] + M[2,k] c2) + (V_k + c1 M[1,k]), backwards "
     "(V_k - c1 M[1,k]) - (c3 M[3,k] + M[2,k] c2); the initialization "
     "V_k +- ((M[1,k] c1 + M[2,k] c2) + M[3,k] c3)"},
    {{32941, 32945, 32949},
     "front-right carrier chain, point velocity after the upright's second lever: the simulation "
     "sums V_k + M[1,k] c1 + M[2,k] c2 + M[3,k] c3 left to right, the initialization "
     "(c3 M[3,k] + M[2,k] c2) + (V_k + c1 M[1,k])"},
    {{27395, 27397},
     "rear-right lower arm's angular velocity, Q w + w_rel: the simulation forms component k as "
     "(w3 Q[k,3] + w_rel_k) + (Q[k,1] w1 + w2 Q[k,2]), the initialization as "
     "((Q[k,1] w1 + Q[k,2] w2) + Q[k,3] w3) + w_rel_k"},
    {{33698, 33700, 33706, 33708, 33714, 33716, 33769, 33770, 33771, 33772, 33773, 33774, 34091,
      34092, 34093, 34097, 34098, 34099},
     "rear-right linkage, point velocities along the damper's two chains and the upper inner "
     "joints' loop: the simulation forms (c3 M[3,k] + M[2,k] c2) + (V_k + c1 M[1,k]), the "
     "initialization V_k + ((M[1,k] c1 + M[2,k] c2) + M[3,k] c3)"},
    {{33428, 33482, 33502, 33562, 33563, 33564, 34025, 34026, 34027, 34042, 34043, 34044, 34045,
      34046, 34047},
     "rear-left upper inner joints' loop and the rear stabilizer's right loop, point velocities: "
     "the simulation forms V_k + ((M[1,k] c1 + M[2,k] c2) + M[3,k] c3), the initialization "
     "(c3 M[3,k] + M[2,k] c2) + (V_k + c1 M[1,k])"},
    {{29523, 29524, 29525},
     "front-left tyre, contact-point velocity h + N rho' + w x r: the simulation forms component 1 "
     "as (N1 rho' + r2 (-w3)) + (h1 + r3 w2), the initialization as (h1 + N1 rho') + "
     "(r3 w2 - r2 w3)"},
    {{30235, 30236, 30237},
     "front-right tyre, contact-point velocity: the simulation forms component 1 as "
     "N1 rho' + (h1 + (w2 r3 - w3 r2)), the initialization as (N1 rho' + r2 (-w3)) + "
     "(h1 + r3 w2)"},
    {{30947, 30948, 30949},
     "rear-left tyre, contact-point velocity: the simulation forms (h_k + (w x d)_k) + N_k rho', "
     "the initialization (N_k rho' + (w x d)_k) + h_k"},
    {{30347, 30348},
     "front-right tyre, contact force along the hub's axes g: the simulation sums "
     "fz g3 + g1 fx + fy g2 left to right, the initialization fz g3 + (fx g1 + fy g2)"},
    {{31059},
     "rear-left tyre, contact force along a hub axis g: the simulation sums "
     "(g1 fx + g2 fy) + g3 fz, the initialization (fz g3 + fx g1) + fy g2"},
    {{33454, 33455, 33456, 33647},
     "rear-left king pin, rate of e3_a = d x e2_a in both of its forms: the simulation sums "
     "(d' x e2_a)_k + (d x e2_a')_k, each cross product on its own (the second form: the two "
     "negative products, then the two positive ones); the initialization "
     "((d'_i e2_j + d_i e2'_j) - d'_j e2_i) - d_j e2'_i (the second form: d' x e2_a, then "
     "+ d_i e2'_j, then - d_j e2'_i)"},
    {{34035},
     "rear stabilizer's right revolute, rate of its coefficient C: the simulation forms "
     "(-2 e.r_b) (e.r_a)' + 2 ((r1' r1 + r2' r2) + r3' r3), the initialization "
     "((-2 e.r_b) (e.r_a)' + 2 r3' r3) + (2 r1' r1 + 2 r2' r2), each doubling as a sum"},
    {{33558, 33627, 33628, 33767, 33768, 33974, 33976, 33977, 34038, 34040, 34041},
     "rear revolutes closed by a length (rear-left king pin, both rear upper inner joints, both "
     "sides of the rear stabilizer), rates of the discriminant K = A^2 + B^2 - C^2 and of ksin "
     "and kcos, s being +-A or +-B by the branch: the initialization sums K' as "
     "(-C' C) + (S' - C C') and ksin' as ((s' Q + Q' s) - C' B) - B' C or "
     "(s' Q + Q' s) + (C' (-B) + (-B') C); the simulation sums K' as S' - (2 C) C' or "
     "S' - (2 C') C and ksin' as -(B' C + B C') - sigma (A' Q + A Q'), as "
     "(s' Q + Q' s) + ((-C') B - B' C) or as (sigma (A' Q + Q' A) - C' B) - B' C; kcos' "
     "likewise"},
};

bool same(double a, double b) {
    /* equal values (a zero's sign aside) or the same NaN pattern */
    return a == b || (isnan(a) && isnan(b) && memcmp(&a, &b, sizeof a) == 0);
}

/* Largest magnitude among the reads since the write before event `end`
 * (exclusive), going back no further than `begin`. */
double operand_scale(const std::vector<Event>& events, size_t begin, size_t end) {
    double scale = 0.0;
    for (size_t k = end; k-- > begin;) {
        if (events[k].kind == Kind::Write) break;
        if (events[k].kind == Kind::Read) scale = fmax(scale, fabs(events[k].value));
    }
    return scale;
}

struct Comparison {
    int index;
    double init, sim, scale;
};

/* First pass: how often each entry is written outside block solves. */
class WriteCounter : public zolmar5_trace::Substitution {
public:
    std::map<int, int> counts;
    double written(int index, double value) override {
        ++counts[index];
        return value;
    }
    void solved(qel_t*, const std::vector<int>&) override {}
};

/* Second pass: compares each finished entry that the initialization also
 * wrote, then stores the initialization's value in its place. */
class Twin : public zolmar5_trace::Substitution {
public:
    Twin(const std::vector<double>& init, const std::set<int>& init_writes,
         std::map<int, int> remaining)
        : init_(init), init_writes_(init_writes), remaining_(std::move(remaining)) {}

    std::vector<Comparison> comparisons;

    double written(int index, double value) override {
        if (--remaining_[index] != 0 || init_writes_.count(index) == 0) return value;
        const std::vector<Event>& events = zolmar5_trace::recorder().events;
        compare(index, value, operand_scale(events, 0, events.size() - 1));
        return init_[index];
    }

    void solved(qel_t* qel, const std::vector<int>& entries) override {
        const zolmar5_trace::Recorder& r = zolmar5_trace::recorder();
        std::map<int, double> scale;
        for (size_t k = r.solve_start; k < r.events.size(); ++k) {
            if (r.events[k].kind == Kind::Write) {
                scale[r.events[k].index] = operand_scale(r.events, r.solve_start, k);
            }
        }
        std::set<int> done;
        for (int index : entries) {
            if (!done.insert(index).second || init_writes_.count(index) == 0) continue;
            compare(index, (*qel->z)[index], scale[index]);
            (*qel->z)[index] = init_[index];
        }
    }

private:
    void compare(int index, double sim, double scale) {
        comparisons.push_back({index, init_[index], sim, scale});
    }

    const std::vector<double>& init_;
    const std::set<int>& init_writes_;
    std::map<int, int> remaining_;
};

/* Runs the derivative sequence once, recording, with `s` in charge of the
 * values stored. */
int evaluate(Zolmar5Model& model, zolmar5_trace::Substitution* s) {
    zolmar5_trace::Recording recording;
    zolmar5_trace::recorder().substitution = s;
    const int status = qel_ode_derivatives(model.qel());
    zolmar5_trace::recorder().substitution = nullptr;
    return status;
}

class ModelTwins : public ::testing::TestWithParam<StartState> {};

TEST_P(ModelTwins, SimulationRepeatsTheInitializationsValues) {
    Zolmar5Model model{3};
    qel_t* qel = model.qel();
    std::set<int> init_writes;
    ASSERT_TRUE(zolmar5_test::initialize(model, GetParam(), &init_writes));
    const std::vector<double> init(model.z(), model.z() + qel->n_z);

    WriteCounter counter;
    ASSERT_EQ(evaluate(model, &counter), 0) << model.text();
    std::copy(init.begin(), init.end(), model.z());
    Twin twin(init, init_writes, counter.counts);
    ASSERT_EQ(evaluate(model, &twin), 0) << model.text();

    std::map<int, const char*> allowed;
    for (const differing_grouping& g : kDifferingGroupings) {
        for (int i : g.entries) allowed[i] = g.reason;
    }
    std::set<int> compared;
    std::ostringstream beyond, bits;
    beyond.precision(17);
    bits.precision(17);
    for (const Comparison& c : twin.comparisons) {
        compared.insert(c.index);
        const double scale = fmax(c.scale, fmax(fabs(c.init), fabs(c.sim)));
        if (!(fabs(c.init - c.sim) <= 1e-9 * scale) && !same(c.init, c.sim)) {
            beyond << " z[" << c.index << "] initialization " << c.init << ", simulation " << c.sim
                   << " (operands up to " << c.scale << ")\n";
        }
        if (!same(c.init, c.sim) && allowed.count(c.index) == 0) {
            bits << " z[" << c.index << "] initialization " << c.init << ", simulation " << c.sim
                 << "\n";
        }
    }
    /* Every entry that both copies write was compared: the second run took
     * the same path as the first. */
    for (const auto& c : counter.counts) {
        if (init_writes.count(c.first) != 0) {
            EXPECT_EQ(compared.count(c.first), 1u) << "z[" << c.first << "] not compared";
        }
    }
    EXPECT_TRUE(beyond.str().empty()) << "beyond 1e-9 of their operands:\n" << beyond.str();
    EXPECT_TRUE(bits.str().empty()) << "differing bits, same grouping:\n" << bits.str();
    for (const auto& a : allowed) {
        EXPECT_EQ(compared.count(a.first), 1u)
            << "z[" << a.first << "] is listed but not written by both copies";
    }
}

INSTANTIATE_TEST_SUITE_P(Zolmar5, ModelTwins, ::testing::ValuesIn(zolmar5_test::kStartStates),
                         [](const ::testing::TestParamInfo<StartState>& info) {
                             return zolmar5_test::start_state_name(info.param);
                         });

}  // namespace
