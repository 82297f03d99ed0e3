/* Derivative piece 16, the last of the sequence: the rest of wheel 3's and
 * all of wheel 4's summaries, the chassis motion summary, the battery pack
 * and drive motors with the limit monitors' event blocks 5 to 18 and 20 to
 * 38, the model's checks, and the road directions at the four contact
 * points. Returns the OR of its 33 block statuses. The monitor messages of
 * the checks come from the pool under the piece's mark, released at the
 * end; an error-level check leaves through the try point instead. */
#include "Zolmar5_sequence_functions.h"
#include "derivatives_summaries.h"
#include "derivatives_summary_forms.h"
#include "qel_dyn_mem.h"

using namespace zolmar5;
using namespace zolmar5::deriv;

/* The road's longitudinal direction, normal and longitudinal direction
 * again at each wheel's contact point, as the model evaluates them; their
 * results are not used. */
void derivatives_16_road_directions(qel_t* qel, piece_16_calls* calls) {
    const zvec z(qel);
    vector3* out = calls->road_direction;
    for (int k = 1; k <= 4; ++k) {
        const double cp = (double)k;
        qel_array_t* ex = out->shape(3);
        func_Tarmacor_Grounds_External_OpenCRG_uv2ex_def25(qel, road_surface(qel), cp, z[road_u(k)], z[road_v(k)], ex);
        ++out;
        qel_array_t* ez = out->shape(3);
        func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24(qel, road_surface(qel), cp, z[road_u(k)], z[road_v(k)], ez);
        ++out;
        qel_array_t* ex_again = out->shape(3);
        func_Tarmacor_Grounds_External_OpenCRG_uv2ex_def25(qel, road_surface(qel), cp, z[road_u(k)], z[road_v(k)],
                                                           ex_again);
        ++out;
    }
}

int model_ode_derivatives_16(qel_t* qel) {
    int status = 0;
    qel_local_dynamic_function_memory_t mark = {nullptr, nullptr, 0};
    piece_16_calls calls;
    calls.enter();
    derivatives_15_16_wheel_3_summary_rest(qel);
    derivatives_15_16_wheel_summary(qel, 4, &calls.wheel4);
    derivatives_16_chassis_summary(qel);
    status |= derivatives_16_powertrain(qel);
    derivatives_16_checks(qel, &mark);
    derivatives_16_road_directions(qel, &calls);
    qel_dynamic_function_free(&mark);
    return status;
}
