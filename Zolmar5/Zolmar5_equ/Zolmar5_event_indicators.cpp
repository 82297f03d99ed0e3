/* The 176 state-event indicators of the vehicle: indicator i is the left
 * side minus the right side of relation i, whose truth value switch i
 * holds; the equations that turn switch i pass the same expression.
 *
 * A guarded indicator takes part only while its guard (the conditions that
 * make its relation matter: the earlier branches of an if-elseif chain
 * failed, the first operand of an and held) equals 1.0; otherwise it rests
 * at 1.0 and its expression is not evaluated. */
#include "block_frame.h"
#include "qel_math.h"

namespace {

using namespace zolmar5;

/* pos(y): 1.0 when y > 0, else 0.0 (NaN included); npos(y) = 1 - pos(y). */
inline double pos(double y) { return y > 0.0 ? 1.0 : 0.0; }
inline double npos(double y) { return 1.0 - pos(y); }

struct indicators {
    qel_t* qel;
    zvec z;
    double* res;

    double sw(int k) const { return z[qel->offs_sw + k]; }
    double pre_boolean(int j) const { return z[qel->offs_pre_boolean_d + j]; }
    double pre_integer(int j) const { return z[qel->offs_pre_integer_d + j]; }
    double time() const { return z[qel->offs_t]; }

    void set(int i, double value) { res[i] = value; }
    /* Stores the value when the guard is 1.0, else the resting value 1.0. */
    template <typename F>
    void guarded(int i, double guard, F value) {
        res[i] = guard == 1.0 ? value() : 1.0;
    }

    /* u within [uMin - 0.01 |uMin|, uMax + 0.01 |uMax|] of a limiter. */
    void limiter_range(int i, int u, int u_min, int u_max) {
        set(i, z[u] - (z[u_min] - 0.01 * qel_abs(z[u_min])));
        guarded(i + 1, sw(i), [&] { return z[u] - (0.01 * qel_abs(z[u_max]) + z[u_max]); });
    }

    /* A pair of limit monitors on x (upper U, lower L): their switches C of
     * U and of L (strictly within, while the pair waits to arm), then A and
     * F of U, then A and F of L. */
    void monitor_sextet(int b, int x, int upper, int lower, int wait, int started_upper,
                        int started_lower, int active_upper, int active_lower) {
        guarded(b, z[wait] * sw(started_upper) * (1.0 - pre_boolean(active_upper)),
                [&] { return z[x] - z[upper]; });
        guarded(b + 1, z[wait] * sw(started_lower) * (1.0 - pre_boolean(active_lower)),
                [&] { return z[x] - z[lower]; });
        set(b + 2, z[x] - z[upper]);
        set(b + 3, z[x] - z[upper]);
        set(b + 4, z[x] - z[lower]);
        set(b + 5, z[x] - z[lower]);
    }

    /* v >= V_dc_min, elseif v >= V_dc_0, elseif v >= 0, v the init voltage. */
    void dc_voltage_chain(int k, int v_dc_min, int v_dc_0) {
        const int v = 22024;
        set(k, z[v] - z[v_dc_min]);
        guarded(k + 1, npos(sw(k)), [&] { return z[v] - z[v_dc_0]; });
        guarded(k + 2, npos(sw(k + 1)) * npos(sw(k)), [&] { return (double)z[v]; });
    }

    /* if a >= b and d >= b, elseif a <= c and -d <= c, elseif |a| > d,
     * elseif |v| > 0. */
    void six_relation_chain(int k, int a, int b, int c, int d) {
        const int v = 22024;
        const double g1 = npos(sw(k) * pos(sw(k + 1)));
        const double g2 = npos(sw(k + 2) * pos(sw(k + 3)));
        set(k, z[a] - z[b]);
        guarded(k + 1, sw(k), [&] { return z[d] - z[b]; });
        guarded(k + 2, g1, [&] { return z[a] - z[c]; });
        guarded(k + 3, g1 * sw(k + 2), [&] { return (-z[d]) - z[c]; });
        guarded(k + 4, g2 * g1, [&] { return qel_abs(z[a]) - z[d]; });
        guarded(k + 5, npos(sw(k + 4)) * g1 * g2, [&] { return qel_abs(z[v]); });
    }

    /* The window [pre count, pre count + 1) of periods elapsed. */
    void sample_clock(int lower, int start_time, int period, int count, const char* text) {
        guarded(lower, 1.0 - qel->atInitial, [&] {
            return qel_divide_equation(qel, time() - z[start_time], z[period], text) -
                   pre_integer(count);
        });
        guarded(lower + 1, (1.0 - sw(lower)) * (1.0 - qel->atInitial), [&] {
            return qel_divide_equation(qel, time() - z[start_time], z[period], text) -
                   (1.0 + pre_integer(count));
        });
    }
};

}  // namespace

int model_ode_event_indicators(qel_t* qel, double** res) {
    qel_local_dynamic_function_memory_t mark = {NULL, NULL, 0};
    indicators e{qel, zvec(qel), *res};
    const zvec& z = e.z;

    /* accelerator limiter, driver pid output bounds, brake limiter, threshold */
    e.limiter_range(0, 22055, 157, 156);
    e.set(2, z[22056] - z[160]);
    e.guarded(3, 1.0 - e.sw(2), [&] { return z[22056] - z[6169]; });
    e.limiter_range(4, 22054, 161, 6170);
    e.set(6, z[22059] - z[164]);

    /* limit monitors: state of charge, cell OCV, cell voltage, cell current,
     * cell power */
    e.monitor_sextet(7, 31853, 12456, 12457, 21786, 184, 185, 1, 2);
    e.monitor_sextet(13, 22022, 10111, 10112, 21788, 186, 187, 3, 4);
    e.monitor_sextet(19, 31884, 10113, 10114, 21790, 188, 189, 5, 6);
    e.monitor_sextet(25, 31886, 10115, 10116, 21792, 190, 191, 7, 8);
    e.monitor_sextet(31, 31859, 10117, 10118, 21794, 192, 193, 9, 10);

    /* state-of-charge bounds of the charge and discharge factors */
    e.set(37, z[31853] - z[9713]);
    e.guarded(38, 1.0 - e.sw(37), [&] { return z[31853] - z[9712]; });
    e.set(39, z[31853] - z[9714]);
    e.guarded(40, 1.0 - e.sw(39), [&] { return z[31853] - z[9715]; });

    /* limit monitors of the battery discharge current; the lower limit is
     * the constant -1e60, as a literal in C and A and as z[125] in F */
    e.guarded(41, z[21803] * e.sw(196) * (1.0 - e.pre_boolean(13)),
              [&] { return z[31878] - z[31879]; });
    e.guarded(42, z[21803] * e.sw(197) * (1.0 - e.pre_boolean(14)),
              [&] { return z[31878] + 1e60; });
    e.set(43, z[31878] - z[31879]);
    e.set(44, z[31878] - z[31879]);
    e.set(45, z[31878] + 1e60);
    e.set(46, z[31878] - z[125]);

    /* derivative sign, then the chains of vehicle.powertrain.motor1 */
    e.set(47, z[21967]);
    e.dc_voltage_chain(48, 5420, 5421);
    e.dc_voltage_chain(51, 5420, 5421);
    e.dc_voltage_chain(54, 5420, 5421);
    e.six_relation_chain(57, 31900, 31901, 31902, 31903);
    e.six_relation_chain(63, 31900, 31901, 31902, 31903);
    e.six_relation_chain(69, 31900, 31901, 31902, 31903);

    /* limit monitors: converter/inverter and machine temperature */
    e.monitor_sextet(75, 31929, 12570, 12571, 21805, 198, 199, 15, 16);
    e.monitor_sextet(81, 31930, 12572, 12573, 21807, 200, 201, 17, 18);

    /* derivative sign, then the chains of vehicle.powertrain.motor2 */
    e.set(87, z[21971]);
    e.dc_voltage_chain(88, 5531, 5532);
    e.dc_voltage_chain(91, 5531, 5532);
    e.dc_voltage_chain(94, 5531, 5532);
    e.six_relation_chain(97, 31992, 31993, 31994, 31995);
    e.six_relation_chain(103, 31992, 31993, 31994, 31995);
    e.six_relation_chain(109, 31992, 31993, 31994, 31995);

    /* derivative sign, then the chains of vehicle.powertrain.motor3 */
    e.set(115, z[21972]);
    e.dc_voltage_chain(116, 5643, 5644);
    e.dc_voltage_chain(119, 5643, 5644);
    e.dc_voltage_chain(122, 5643, 5644);
    e.six_relation_chain(125, 32080, 32081, 32082, 32083);
    e.six_relation_chain(131, 32080, 32081, 32082, 32083);
    e.six_relation_chain(137, 32080, 32081, 32082, 32083);

    /* derivative sign, then the chains of vehicle.powertrain.motor4 */
    e.set(143, z[21973]);
    e.dc_voltage_chain(144, 5755, 5756);
    e.dc_voltage_chain(147, 5755, 5756);
    e.dc_voltage_chain(150, 5755, 5756);
    e.six_relation_chain(153, 32168, 32169, 32170, 32171);
    e.six_relation_chain(159, 32168, 32169, 32170, 32171);
    e.six_relation_chain(165, 32168, 32169, 32170, 32171);

    /* derivative sign */
    e.set(171, z[21974]);

    /* sample clocks of desiredVelocityPreview and desiredVelocity */
    e.sample_clock(172, 6200, 6198, 2,
                   "(time - desiredVelocityPreview.startTime) / desiredVelocityPreview.period");
    e.sample_clock(174, 187, 185, 3,
                   "(time - desiredVelocity.startTime) / desiredVelocity.period");

    qel_dynamic_function_free(&mark);
    return 0;
}
