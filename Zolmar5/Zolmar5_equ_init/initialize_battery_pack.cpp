/* Initialization piece 14, the battery pack (vehicle.powertrain.batteryPack)
 * in eight stretches, with the pack's limit monitors between them: the
 * chassis angular quantities solved through initialization
 * block 2 just before it, the checks of the pack's ratings, cell counts and
 * resistance model's temperature range, and its start quantities (charge
 * rate, cell voltage, current and power, pack power, power loss). */
#include <math.h>

#include "initialize_latch_and_rear_frame_forms.h"
#include "initialize_wheels_battery_and_monitors.h"

namespace zolmar5 {
namespace init1314 {
namespace {

constexpr const char* kOcvAboveMaxText =
    "The open circuit voltage (calculated) is larger than the maximum voltage limit (vCellMax)";
constexpr const char* kOcvBelowMinText =
    "The open circuit voltage (calculated) is smaller than the minimum voltage limit (vCellMin)";
constexpr const char* kNominalAboveMaxText = "The nominal voltage (vNom) is larger than the maximum voltage limit (vCellMax)";
constexpr const char* kNominalBelowMinText =
    "The nominal voltage (vNom) is smaller than the minimum voltage limit (vCellMin)";
constexpr const char* kDischargeCurrentText =
    "The maximum discharge current is exceeded for the specified nominal load. Increase the maximum current or "
    "decrease the nominal load!";
constexpr const char* kDischargePowerText =
    "The maximum discharge power is exceeded for the nominal load. Increase the maximum power or decrease the "
    "nominal load!";
constexpr const char* kGroupedCellsText =
    "The number of grouped cells in series, gs, must be less than or equal to the actual number of cells in series, "
    "ns.";
constexpr const char* kWholeCellsText =
    "The actual number of cells in series, ns, must be an even multiple of the number of grouped cells in series, "
    "gs.";
constexpr const char* kTemperatureScopeText = "Temperature outside scope of model!";
constexpr const char* kNegativeLossText = "Negative power loss in component!";

/* Cell counts: the pack's, and the copies held by its core, thermal model
 * and controller. */
constexpr int kPackCells = 21564, kCoreCells = 21683, kThermalCells = 21692, kControllerCells = 21694;

/* The grouped cells in series (one) fit the cell count n, and n is a whole
 * multiple of them. */
void cell_grouping_checks(qel_t* qel, const zvec& z, int latch, int n) {
    latched_check(qel, latch, z[n] >= 1.0, kGroupedCellsText, QEL_ASSERT_ERROR);
    latched_check(qel, latch + 1, z[n] - floor(z[n]) == 0.0, kWholeCellsText, QEL_ASSERT_ERROR);
}

/* The pack current drawn: the negated discharge-limit input. */
inline double drawn(const zvec& z) { return -z[31878]; }

}  // namespace
}  // namespace init1314
}  // namespace zolmar5

using namespace zolmar5;
using namespace zolmar5::init1314;

int initialize_14_battery_1(qel_t* qel) {
    const zvec z(qel);
    z[21956] = z[32629];
    z[31784] = z[21956];
    z[21957] = z[32630];
    z[31785] = z[21957];
    z[21958] = z[32631];
    z[31786] = z[21958];
    /* Block 2: the rates of the chassis angles' derivatives. */
    z[35929] = (-z[22243]) * z[21960];
    const int status = qel_solve_block_residual(qel->dae_init_block_residuals[2]);
    z[21962] = z[34244];
    z[31787] = z[21962];
    z[21963] = z[34245];
    z[31788] = z[21963];
    z[34246] = (z[22747] - z[34244] * z[22243]) - (z[21960] * z[34438]) * z[21959];
    z[21964] = z[34246];
    z[31789] = z[21964];
    /* The reference position moved by a chassis-fixed offset. */
    for (int k = 1; k <= 3; ++k) {
        z[31825 + k] = (z[14534] * z[22243 + k] + z[22240 + k] * z[14533]) + (z[22164 + k] + z[14532] * z[22237 + k]);
    }

    /* Ratings of the cells: open-circuit and nominal voltage within the
     * voltage limits, the nominal load within the discharge current and
     * power. */
    latched_check(qel, 30, z[19260] <= z[5359], kOcvAboveMaxText, QEL_ASSERT_ERROR);
    latched_check(qel, 31, z[19260] >= z[5360], kOcvBelowMinText, QEL_ASSERT_ERROR);
    latched_check(qel, 32, z[5337] <= z[5359], kNominalAboveMaxText, QEL_ASSERT_ERROR);
    latched_check(qel, 33, z[5337] >= z[5360], kNominalBelowMinText, QEL_ASSERT_ERROR);
    latched_check(qel, 34, z[12454] <= z[5361], kDischargeCurrentText, QEL_ASSERT_ERROR);
    const double max_nominal_current = qel_divide_equation(
        qel, z[5363], qel_max(1.0E-15, z[5360]),
        "vehicle.powertrain.batteryPack.core.pCellMaxDch / max(1.0E-15, vehicle.powertrain.batteryPack.core.vCellMin)");
    latched_check(qel, 35, z[12454] <= max_nominal_current, kDischargePowerText, QEL_ASSERT_ERROR);

    /* The charge's rate and the state of charge's rate per hour. */
    z[21965] = drawn(z);
    z[31854] = 3600.0 * qel_divide_equation(qel, drawn(z), z[14565],
                                            "(- vehicle.powertrain.batteryPack.limitDischarge.x) / "
                                            "vehicle.powertrain.batteryPack.Q_cap_all_nom");
    return status;
}

void initialize_14_battery_2(qel_t* qel) {
    const zvec z(qel);
    cell_grouping_checks(qel, z, 38, kCoreCells);
    z[21966] = 0.0;
}

void initialize_14_battery_3(qel_t* qel) {
    const zvec z(qel);
    cell_grouping_checks(qel, z, 42, kCoreCells);
    latched_check(qel, 44, (z[9710] - z[9699]) * z[9700] + 1.0 >= 1.0E-15, kTemperatureScopeText, QEL_ASSERT_ERROR);
    cell_grouping_checks(qel, z, 45, kCoreCells);
    z[31884] = qel_divide_equation(
        qel, z[22024], z[21725],
        "vehicle.powertrain.initVoltage.v / vehicle.powertrain.batteryPack.core.summary.ngs");
}

void initialize_14_battery_4(qel_t* qel) {
    const zvec z(qel);
    cell_grouping_checks(qel, z, 49, kCoreCells);
    z[31886] = qel_divide_equation(qel, drawn(z), z[21731],
                                   "(- vehicle.powertrain.batteryPack.limitDischarge.x) / "
                                   "vehicle.powertrain.batteryPack.core.summary.ngp");
}

void initialize_14_battery_5(qel_t* qel) {
    const zvec z(qel);
    z[31859] = z[31884] * z[31886];
}

void initialize_14_battery_6(qel_t* qel) {
    const zvec z(qel);
    cell_grouping_checks(qel, z, 55, kCoreCells);
    z[31868] = drawn(z) * z[22024];
    z[31869] = drawn(z) * z[22024];
    cell_grouping_checks(qel, z, 57, kThermalCells);
}

void initialize_14_battery_7(qel_t* qel) {
    const zvec z(qel);
    cell_grouping_checks(qel, z, 61, kThermalCells);
    cell_grouping_checks(qel, z, 63, kControllerCells);
    /* The discharge current's limit. */
    z[31879] = z[5415] + z[31880];
}

void initialize_14_battery_8(qel_t* qel) {
    const zvec z(qel);
    /* The pack's power loss, the derivative of its dissipated energy; a
     * negative loss is only warned of. */
    z[21967] = drawn(z) * z[31862];
    z[31891] = z[21967];
    if (switches_may_turn(qel)) z[sw(qel, 47)] = qel_turn_switch(qel, z[21967], z[sw(qel, 47)], 2);
    latched_check(qel, 67, z[sw(qel, 47)] != 0.0, kNegativeLossText, QEL_ASSERT_WARNING);
    cell_grouping_checks(qel, z, 68, kPackCells);
}
