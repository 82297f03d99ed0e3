/* Plain parameters outside the suspension linkages: the rear springs'
 * characteristics, the battery pack's ratings and cell counts, the motors'
 * minima and shape vectors, the dashboard's velocity filter and sensor
 * geometry, the world's arrow sizes, the driver's tracker gains scaled by
 * the body mass and its filters' leading coefficients, the desired-velocity
 * profile offsets and the chassis-state sensor's shape vectors. */
#include "battery_dashboard_world.h"

#include "dependent_geometry_forms.h"

namespace zolmar5 {

namespace {

/* Cell counts: n copies of div(source, 1), each its own checked quotient
 * converted to a 32-bit integer (a NaN or out-of-range quotient has the
 * defined value -2147483648). */
void cell_counts(piece_frame* f, int t, int n, int source, const char* text) {
    zvec z(f->qel);
    for (int k = 0; k < n; ++k) z[t + k] = integer_quotient(f->qel, z[source], 1.0, text);
}

/* One rear spring: the two products with the spring's offset and gain and
 * the two half-slope quotients; the left spring's first product closes the
 * stabilizer run, so `first` says whether to write it here. */
void spring(piece_frame* f, int t, bool first, const char* name, int offset, int gain, int c1,
            int c2, int s11, int s12, int s21, int s22) {
    zvec z(f->qel);
    char text[kTextSize];
    if (first) z[t] = (z[offset] + z[s12]) * z[gain];
    snprintf(text, sizeof text, "0.5 * (- %s.c1) / (%s.s12 - %s.s11)", name, name, name);
    z[t + 1] = qel_divide_equation(f->qel, -z[c1] * 0.5, z[s12] - z[s11], text);
    z[t + 2] = (z[offset] + z[s21]) * z[gain];
    snprintf(text, sizeof text, "0.5 * %s.c2 / (%s.s22 - %s.s21)", name, name, name);
    z[t + 3] = qel_divide_equation(f->qel, 0.5 * z[c2], z[s22] - z[s21], text);
}

}  // namespace

void rear_springs_12234(piece_frame* f) {
    spring(f, 12233, false, "vehicle.chassis.rearSuspension.leftSpring", 4476, 4478, 4479, 4481,
           8933, 8934, 8935, 8936);
    spring(f, 12237, true, "vehicle.chassis.rearSuspension.rightSpring", 4485, 4487, 4488, 4490,
           8939, 8940, 8941, 8942);
}

/* Battery pack: nominal current by the selector 21621 (2: the given
 * current, 3: nominal power over voltage, else capacity times C-rate),
 * ratings, the core's cell counts and the temperature differences. */
void battery_pack_12454(piece_frame* f) {
    zvec z(f->qel);
    const double selector = z[21621];
    if (selector == 2) {
        z[12454] = z[5343];
    } else if (selector == 3) {
        z[12454] = qel_divide_equation(f->qel, z[5344], z[5337],
                                       "vehicle.powertrain.batteryPack.core.pNom / "
                                       "vehicle.powertrain.batteryPack.core.vNom");
    } else {
        z[12454] = (z[5342] * z[9696]) / 3600;
    }
    z[12455] = z[5345] * z[9696];
    z[12456] = z[9697] + z[9701];
    z[12457] = z[9702] - z[9697];
    cell_counts(f, 21721, 6, 21683, "div(vehicle.powertrain.batteryPack.core.ns, 1)");
    cell_counts(f, 21727, 6, 21684, "div(vehicle.powertrain.batteryPack.core.np, 1)");
    z[12458] = z[9710] - 273.15;
    z[12459] = z[9710] - z[5372];
}

/* Battery pack after its start temperature: thermal, controller, summary
 * and geometry cell counts among the thermal and controller products. */
void battery_pack_21733(piece_frame* f) {
    zvec z(f->qel);
    cell_counts(f, 21733, 4, 21692, "div(vehicle.powertrain.batteryPack.thermal.ns, 1)");
    z[12461] = z[21795] == 1 ? (z[21692] * z[5371]) * z[21693] : (double)z[5370];
    cell_counts(f, 21737, 4, 21693, "div(vehicle.powertrain.batteryPack.thermal.np, 1)");
    z[12462] = z[9717] * z[21694];
    z[12463] = z[9718] * z[21694];
    cell_counts(f, 21741, 1, 21694, "div(vehicle.powertrain.batteryPack.controller.ns, 1)");
    z[12464] = (z[21695] * z[21694]) * z[9721];
    z[12465] = (z[21695] * z[21694]) * z[9722];
    z[12466] = z[9719] * z[21695];
    z[12467] = z[9720] * z[21695];
    cell_counts(f, 21742, 1, 21695, "div(vehicle.powertrain.batteryPack.controller.np, 1)");
    z[12468] = ((z[21697] * z[5383]) * z[21696]) + z[5382];
    cell_counts(f, 21743, 1, 21698, "div(vehicle.powertrain.batteryPack.summary.ns, 1)");
    cell_counts(f, 21744, 1, 21699, "div(vehicle.powertrain.batteryPack.summary.np, 1)");
    cell_counts(f, 21745, 1, 21700, "div(vehicle.powertrain.batteryPack.geometry.ns, 1)");
    cell_counts(f, 21746, 1, 21701, "div(vehicle.powertrain.batteryPack.geometry.np, 1)");
}

/* Motor n (1 to 4): four minima over one-element vectors and three shape
 * vectors, from its parameter block 59 apart per motor. */
void motor_minima_and_copies(piece_frame* f, int n) {
    zvec z(f->qel);
    const int b = 9761 + 59 * (n - 1);
    const int t = 12469 + 15 * (n - 1);
    static const int kMinima[4] = {0, 1, 4, 5};
    for (int k = 0; k < 4; ++k) z[t + k] = qel_min(z[b + kMinima[k]], z[b + kMinima[k]]);
    z.copy(t + 4, b + 22, 3);
    z.copy(t + 7, b + 25, 3);
    z.copy(t + 10, b + 28, 3);
}

/* Dashboard: velocity filter coefficients, the velocity sensor's
 * translation and frame, and the dashboard's translation. */
void dashboard_12527(piece_frame* f) {
    zvec z(f->qel);
    qel_t* qel = f->qel;
    const double q = qel_divide_equation(qel, 0.7071067811865475, z[9969],
                                         "0.7071067811865475 / vehicle.dashboard.velocityFilter.w0[1]");
    z[12527] = z[9969] * q;
    z[12528] = qel_divide_equation(qel, 1, z[9969], "1 / vehicle.dashboard.velocityFilter.w0[1]");
    z.copy(12529, 9970, 3);
    length(qel, z, 12532, 9970, "vehicle.dashboard.velX.toSensor.r");
    z.copy(12533, 9970, 3);
    z.copy(12536, 9973, 3);
    frame_nxy_at(f, z, 12539, 9979, 9982);
    z.copy(12548, 9985, 3);
    length(qel, z, 12551, 9985, "vehicle.dashboard.translation.r");
    z.copy(12552, 9985, 3);
}

/* World gravity-arrow geometry, driver gains and the body mass scaling. */
void world_driver_body_12561(piece_frame* f) {
    zvec z(f->qel);
    qel_t* qel = f->qel;
    z[12561] = qel_divide_equation(qel, z[9996], z[kWidthFraction],
                                   "world.gravityArrowLength / world.defaultWidthFraction");
    z[12562] = qel_max(0, z[5918] - z[9998]);
    z[12563] = z[10003] * z[6173];
    z[12564] = z[10003] * z[6174];
    for (int k = 0; k < 3; ++k) {
        const double q = qel_divide_equation(qel, 1, z[10089], "1 / vehicle.chassis.body.massProperties.summary_m");
        z[12565 + k] = (z[449 + k] * z[452]) * q;
    }
}

void motor_differences_12586(piece_frame* f) {
    zvec z(f->qel);
    z[12586] = z[5555] - z[10137];
    z[12587] = z[5667] - z[10138];
    z[12588] = z[5779] - z[10139];
}

/* Leading coefficients of the driver's filters. */
void driver_filters_12589(piece_frame* f) {
    zvec z(f->qel);
    z[12589] = qel_divide_equation(f->qel, z[10202], z[6176],
                                   "driverCommands.longitudinalTracker.pdFilterLP.bb[1] / "
                                   "driverCommands.longitudinalTracker.pdFilterLP.a[1]");
    z[12590] = qel_divide_equation(f->qel, z[10205], z[6180],
                                   "driverCommands.longitudinalTracker.lpFilter.bb[1] / "
                                   "driverCommands.longitudinalTracker.lpFilter.a[1]");
}

/* desiredVelocity.T_falling and desiredVelocityPreview.T_falling, then the
 * chassis-state sensor's shape vectors. */
void profile_offsets_sensor_12601(piece_frame* f) {
    zvec z(f->qel);
    z[12601] = z[184] + z[10218];
    z[12602] = z[6197] + z[10219];
    orthogonal(f, z, 12603, 10220);
    z.copy(12606, 10220, 3);
}

/* Battery pack ratings of piece 10: the discharge current factor, energy
 * and charge quantities. */
void battery_pack_14562(piece_frame* f) {
    zvec z(f->qel);
    qel_t* qel = f->qel;
    const double p = qel_divide_equation(qel, z[5363], z[12454],
                                         "vehicle.powertrain.batteryPack.core.pCellMaxDch / "
                                         "vehicle.powertrain.batteryPack.core.iNom_int");
    const double share = qel_divide_equation(
        qel, z[12454] * z[5337], qel_max(1.0E-15, z[5363]),
        "vehicle.powertrain.batteryPack.core.vNom * vehicle.powertrain.batteryPack.core.iNom_int / "
        "max(1.0E-15, vehicle.powertrain.batteryPack.core.pCellMaxDch)");
    const double root = qel_sqrt_equation(
        qel, qel_max(0, 1 - share),
        "sqrt(max(0, 1 - vehicle.powertrain.batteryPack.core.vNom * "
        "vehicle.powertrain.batteryPack.core.iNom_int / max(1.0E-15, "
        "vehicle.powertrain.batteryPack.core.pCellMaxDch)))");
    z[14562] = (1 - root) * p;
    z[14563] = z[10083] * z[12455];
    const double per_group = qel_divide_equation(qel, 300.0, z[21722],
                                                 "300.0 / vehicle.powertrain.batteryPack.core.voltage.ngs");
    z[14564] = qel_divide_equation(qel, per_group, z[5349],
                                   "300.0 / vehicle.powertrain.batteryPack.core.voltage.ngs / "
                                   "vehicle.powertrain.batteryPack.core.voltage.k_OCV");
    z[14565] = (z[9696] * z[21727]) * z[5345]; /* vehicle.powertrain.batteryPack.Q_cap_all_nom */
    z[14566] = z[12455] * z[21727];
}

/* The motors' shape vectors of piece 6 again. */
void motor_copies_14567(piece_frame* f) {
    zvec z(f->qel);
    for (int n = 0; n < 4; ++n) z.copy(14567 + 9 * n, 12473 + 15 * n, 9);
}

/* Dashboard shapes: directions and widths of the velocity sensor's and the
 * dashboard's translations. */
void dashboard_shapes_14603(piece_frame* f) {
    zvec z(f->qel);
    qel_t* qel = f->qel;
    orthogonal(f, z, 14603, 12529);
    z.copy(14606, 12529, 3);
    z[14609] = qel_divide_equation(qel, z[12532], z[kWidthFraction],
                                   "vehicle.dashboard.velX.toSensor.length / world.defaultWidthFraction");
    z.copy(14610, 12533, 3);
    orthogonal(f, z, 14613, 12548);
    z[14616] = qel_divide_equation(qel, z[12551], z[kWidthFraction],
                                   "vehicle.dashboard.translation.length / world.defaultWidthFraction");
}

void world_arrows_14640(piece_frame* f) {
    zvec z(f->qel);
    z[14640] = qel_min(z[9996], 4 * z[12561]);
    z[14641] = 3 * z[12561];
}

}  // namespace zolmar5
