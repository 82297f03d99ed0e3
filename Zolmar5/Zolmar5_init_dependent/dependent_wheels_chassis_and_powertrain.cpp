/* Dependent-parameter piece 3: the wheels' hub and tyre parameters and the
 * tyre coefficients of wheels 2 to 4, the chassis start pose, the battery
 * pack, the four motors, the dashboard, two constant tables, and the road
 * file located among the unit's resources (entries 9086..9995, integers
 * 21681..21720 and 21747..21751, booleans 21873..21883, strings
 * 154..187). Everything is read from independent parameters. */
#include "Zolmar5_sequence_functions.h"
#include "dependent_components.h"

/* The road surface object opens its file under this name, string 187. */
static const char kRoadFile[] = "/0/flat_250.crg";
enum { kRoadFileString = 187 };

int model_init_eval_dependent_parameters_3(qel_t* qel) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    int status = 0;
    zolmar5::zvec z(qel);
    char road_path[QEL_RESOURCE_PATH_SIZE];

    zolmar5::wheel_tyre_force_group_last_string(qel, 1);
    zolmar5::wheel_hub_group(qel, z, 1);
    for (int wheel = 2; wheel <= 4; ++wheel) {
        zolmar5::wheel_tyre_force_group(qel, z, wheel);
        zolmar5::wheel_tyre_force_group_last_string(qel, wheel);
        zolmar5::wheel_hub_group(qel, z, wheel);
    }
    zolmar5::chassis_start_pose_and_mounts(qel, z);
    zolmar5::battery_pack(qel, z);
    zolmar5::motors(qel, z);
    zolmar5::dashboard_and_constant_tables(z);

    zolmar5::resource_file_path(qel, road_path, kRoadFile);
    qel_string_t* strings = qel->z_t.strings.values;
    free(strings[kRoadFileString]);
    qel_set_str(&strings[kRoadFileString], road_path, NULL);

    qel_dynamic_function_free(&mark);
    return status;
}
