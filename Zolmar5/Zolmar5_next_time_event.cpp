/* Next time event of Zolmar5: the phase ends of the two trapezoid sources
 * of the driver's desired velocity and the activation times of the 30
 * latched monitor flags. Every candidate that lies ahead of the current
 * time is offered with phase 0; the runtime keeps the earliest. */
#include "Zolmar5_model.h"
#include "qel_dyn_mem.h"
#include "qel_event.h"

namespace {

/* A candidate lies ahead when it is later than now by more than this. */
const double kTimeTolerance = 2.220446049250313e-14;

/* One trapezoid source: entries of its start time, number of periods,
 * period count, start of the current period and the ends of its rising,
 * width and falling phases; numbers of its three switches (time < T0,
 * time < Ts + R, time < Ts + W). */
struct trapezoid_source_t {
    int start_time, periods, count, period_start, rising, width, falling;
    int s0, s1, s2;
};

const trapezoid_source_t trapezoid_sources[] = {
    /* desiredVelocity */
    {187, 21517, 37837, 37835, 6193, 10218, 12601, 176, 177, 178},
    /* desiredVelocityPreview */
    {6200, 21679, 37838, 37836, 6195, 10219, 12602, 180, 181, 182},
};

/* Latches 1 to 30 take their activation times pairwise from these
 * entries onward: latches 2j + 1 and 2j + 2 from entry 21480 + j. */
const int latch_activation_first = 21480;
const int latch_count = 30;

/* The latches with a parameter condition: an enable flag and a value
 * against a limit, below it for odd latches and above it for even ones. */
struct latch_condition_t {
    int latch, flag, value, limit;
};

const latch_condition_t latch_conditions[] = {
    {11, 21797, 12460, 12568}, {12, 21797, 12460, 12569},
    {19, 21816, 12482, 12574}, {20, 21816, 12482, 12575},
    {21, 21818, 12483, 12576}, {22, 21818, 12483, 12577},
    {23, 21828, 12497, 12578}, {24, 21828, 12497, 12579},
    {25, 21830, 12498, 12580}, {26, 21830, 12498, 12581},
    {27, 21840, 12512, 12582}, {28, 21840, 12512, 12583},
    {29, 21842, 12513, 12584}, {30, 21842, 12513, 12585},
};

/* Offers a candidate whose guard holds and whose time lies ahead. */
void offer(qel_t* qel, qel_time_event_t* event, bool guard, double time) {
    if (guard && qel_get_t(qel)[0] - time < -kTimeTolerance) {
        qel_min_time_event(event, 1, 0, time);
    }
}

void offer_trapezoid(qel_t* qel, qel_time_event_t* event, const trapezoid_source_t& s) {
    const double* z = qel_get_z(qel);
    const double* sw = qel_get_sw(qel);
    const double periods = z[s.periods];
    const bool done = periods > 0 && z[s.count] >= periods;
    const double ts = z[s.period_start];
    const bool running = !(periods == 0 || sw[s.s0] == 1.0) && !done;
    offer(qel, event, periods != 0 && !done, z[s.start_time]);
    offer(qel, event, running, ts + z[s.rising]);
    offer(qel, event, running && sw[s.s1] == 0.0, ts + z[s.width]);
    offer(qel, event, running && sw[s.s1] == 0.0 && sw[s.s2] == 0.0, ts + z[s.falling]);
}

/* The parameter condition of latch k; true for latches without one. */
bool latch_condition_holds(const double* z, int k) {
    for (const latch_condition_t& c : latch_conditions) {
        if (c.latch == k) {
            if (z[c.flag] == 0.0) {
                return true;
            }
            return k % 2 == 1 ? z[c.value] < z[c.limit] : z[c.value] > z[c.limit];
        }
    }
    return true;
}

}  // namespace

int model_ode_next_time_event(qel_t* qel, qel_time_event_t* event) {
    qel_local_dynamic_function_memory_t mark = {NULL, NULL, 0};
    qel_dynamic_function_init(&mark);
    for (const trapezoid_source_t& source : trapezoid_sources) {
        offer_trapezoid(qel, event, source);
    }
    const double* z = qel_get_z(qel);
    const double* pre_latched = z + qel->offs_pre_boolean_d;
    for (int k = 1; k <= latch_count; ++k) {
        const double activation = z[latch_activation_first + (k - 1) / 2];
        offer(qel, event, pre_latched[k] == 0.0 && latch_condition_holds(z, k), activation);
        offer(qel, event, qel->atInitial == 1.0, activation);
    }
    qel_dynamic_function_free(&mark);
    return 0;
}
