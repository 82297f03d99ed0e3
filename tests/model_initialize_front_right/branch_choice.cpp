/*
 * Lets a test fix the angles that two branch selectors return. The linker's --wrap option, needed
 * for both mangled names, sends calls to the __wrap_ functions and binds __real_ to the selectors
 * themselves. While a BranchChoice lives, the wrappers on its thread return its values; otherwise
 * they pass the call on.
 */
#include "branch_choice.h"

#include "Zolmar5_funcs.h"

namespace zolmar5_test {
namespace {
// Per thread, so a choice must be made on the thread that runs the model. It is a flag and not a
// count: the end of one choice releases the selectors, so keep one at a time.
thread_local bool t_fixed = false;
thread_local double t_upper = 0.0;
thread_local double t_king_pin = 0.0;
}  // namespace

BranchChoice::BranchChoice(double upper_inner, double king_pin) {
    t_fixed = true;
    t_upper = upper_inner;
    t_king_pin = king_pin;
}
BranchChoice::~BranchChoice() { t_fixed = false; }

}  // namespace zolmar5_test

using zolmar5_test::t_fixed;
using zolmar5_test::t_king_pin;
using zolmar5_test::t_upper;

/* The selectors have C++ linkage: the wrappers take their mangled names. */
#define UPPER "_Z120func_Zolmar5_vehicle_chassis_frontSuspension_rightLinkage_steerAndUpperJoints_upperInnerJoints_motion_selectBranch_exp78P5qel_tdP12_qel_array_tdS2_S2_"
// A string literal, so that it joins with the __real_ and __wrap_ prefixes below. The mangled name
// encodes the parameter types and must follow a change of the selector's signature.
#define KING_PIN "_Z112func_Zolmar5_vehicle_chassis_frontSuspension_rightLinkage_steerAndUpperJoints_kingPin_motion2_selectBranch_exp79P5qel_tdP12_qel_array_tdS2_S2_"

extern "C" {
double real_upper(qel_t*, double, qel_array_t*, double, qel_array_t*, qel_array_t*) __asm__("__real_" UPPER);
double real_king_pin(qel_t*, double, qel_array_t*, double, qel_array_t*, qel_array_t*) __asm__("__real_" KING_PIN);

// Declared apart from its definition because GCC takes an asm label only on a declaration.
double wrap_upper(qel_t* qel, double L, qel_array_t* e, double guess, qel_array_t* a,
                  qel_array_t* b) __asm__("__wrap_" UPPER);
double wrap_upper(qel_t* qel, double L, qel_array_t* e, double guess, qel_array_t* a,
                  qel_array_t* b) {
    // With a choice in force the arguments, guess included, are ignored and the selector does not
    // run.
    return t_fixed ? t_upper : real_upper(qel, L, e, guess, a, b);
}
double wrap_king_pin(qel_t* qel, double L, qel_array_t* e, double guess, qel_array_t* a,
                     qel_array_t* b) __asm__("__wrap_" KING_PIN);
double wrap_king_pin(qel_t* qel, double L, qel_array_t* e, double guess, qel_array_t* a,
                     qel_array_t* b) {
    return t_fixed ? t_king_pin : real_king_pin(qel, L, e, guess, a, b);
}
}
