/* Initialization piece 17: the road-contact summaries of each wheel
 * (vehicle.chassis.wheel_1 .. wheel_4): slip velocity, peak forces, hub
 * velocity copies, penetration, the contact axes in the road's frame, the
 * contact patch's statistics (volume-weighted compression, area, unevenness
 * along x and y, compressed volume), loaded radius, projection factor and
 * the hub's angular velocity relative to a zero reference.
 *
 * The sums whose grouping the model leaves open are formed left to right,
 * as the simulation's copy of these equations forms them. */
#include "initialize_joint_loads.h"
#include "initialize_joint_load_forms.h"

namespace zolmar5 {
namespace init_loads {
namespace {

using patch = deriv::local_array<3, 8>;          /* 1 x 4 x 2 cells */
using x_differences = deriv::local_array<3, 6>;  /* 1 x 3 x 2 */
using y_differences = deriv::local_array<3, 4>;  /* 1 x 4 x 1 */
using single = deriv::local_array<1, 1>;

/* The entries of wheel k: the wheel's own block moves by 712, the hub
 * velocity by 3, the scratch differences by 10, the zero reference by 11
 * and the radius parameter by 40. */
struct wheel {
    int k;
    int own(int wheel_1) const { return wheel_1 + 712 * (k - 1); }
    int hub_velocity() const { return 32614 + 3 * (k - 1); }
    int scratch(int wheel_1) const { return wheel_1 + 10 * (k - 1); }
    int zero_reference() const { return 36609 + 11 * (k - 1); }
    int radius() const { return 12265 + 40 * (k - 1); }
    /* Wheels 2 and 4 sign their lateral peak by the negated slip angle. */
    bool negated_slip() const { return k == 2 || k == 4; }
};

double sum(const zvec& z, int first, int n) {
    double s = z[first];
    for (int c = 1; c < n; ++c) s = s + z[first + c];
    return s;
}
double sum_of_abs(const zvec& z, int first, int n) {
    double s = qel_abs(z[first]);
    for (int c = 1; c < n; ++c) s = s + qel_abs(z[first + c]);
    return s;
}
double dot3(const zvec& z, int a, int b) { return dot(entries(z, a), entries(z, b)); }

}  // namespace

void wheel_contact_summary(qel_t* qel, int k) {
    const zvec z(qel);
    const wheel w{k};
    const int alpha = w.own(28946);

    z[w.own(28945)] = z[w.own(28940)] - z[w.own(28944)] * z[w.own(28939)];
    z[w.own(28948)] = qel_sign(z[w.own(29027)]) * z[w.own(28960)] + z[w.own(28956)];
    z[w.own(28949)] = qel_sign(w.negated_slip() ? -z[alpha] : z[alpha]) * z[w.own(28969)] + z[w.own(28965)];
    for (int i = 0; i < 3; ++i) z[w.own(29059) + i] = z[w.hub_velocity() + i];
    z[w.own(29068)] = z[w.radius()] - z[w.own(29065)];

    /* Contact axes (eCx, eC_y, eC_z) with the road frame's rows. */
    const int axes[3] = {w.own(29041), w.own(29044), w.own(29047)};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) z[w.own(29192) + 3 * i + j] = dot3(z, axes[i], w.own(29165) + 3 * j);
    }

    const int compression = w.own(29452), area = w.own(29381), volume = w.own(29460);
    {
        patch values, weights;
        single epsilon, mean;
        values.enter();
        weights.enter();
        epsilon.enter();
        mean.enter();
        qel_array_t* v = values.shape(1, 4, 2);
        z.load(values.var, compression, 8);
        qel_array_t* wt = weights.shape(1, 4, 2);
        z.load(weights.var, volume, 8);
        qel_array_t* e = epsilon.shape(1);
        epsilon.var[0] = 1e-4;
        qel_array_t* m = mean.shape(1);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues1_def32(qel, v, wt, e, m);
        z[w.own(29475)] = mean.var[0];
    }
    z[w.own(29529)] = (z[w.own(29068)] + z[w.own(29065)]) - z[w.own(29476)];
    z[w.own(29494)] = sum(z, area, 8);
    z[w.own(29495)] = dot3(z, w.own(29498), w.own(29507));
    {
        patch grid;
        x_differences out;
        grid.enter();
        out.enter();
        qel_array_t* o = out.shape(1, 3, 2);
        qel_array_t* g = grid.shape(1, 4, 2);
        z.load(grid.var, compression, 8);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_differenceX_def34(qel, g, o);
        z.store(w.scratch(34343), out.var, 6);
        z[w.own(29496)] = sum_of_abs(z, w.scratch(34343), 6);
    }
    {
        patch grid;
        y_differences out;
        grid.enter();
        out.enter();
        qel_array_t* o = out.shape(1, 4, 1);
        qel_array_t* g = grid.shape(1, 4, 2);
        z.load(grid.var, compression, 8);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_differenceY_def35(qel, g, o);
        z.store(w.scratch(34349), out.var, 4);
        z[w.own(29497)] = sum_of_abs(z, w.scratch(34349), 4);
    }
    z[w.own(29513)] = sum(z, volume, 8);
    for (int i = 0; i < 3; ++i) z[w.own(29520) + i] = z[w.hub_velocity() + i];

    /* The hub's angular velocity less its orientation applied to the
     * (zero) reference. */
    const int zero = w.zero_reference();
    for (int i = 0; i < 3; ++i) z[zero + i] = 0.0;
    const int hub_rows[3] = {w.own(29029), w.own(29044), w.own(29032)};
    for (int i = 0; i < 3; ++i) z[w.own(29576) + i] = z[w.own(29534) + i] - dot3(z, hub_rows[i], zero);
}

}  // namespace init_loads
}  // namespace zolmar5
