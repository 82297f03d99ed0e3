/*
 * Static text tables that describe the runtime's options, with one lookup function and one
 * exported list over them. Each choice is built in three layers: an array of items, an enumeration
 * type that points to the array, and a row of kDocs that points to the type.
 * find_runtime_option_doc goes from an option's name to its row, and from there a caller follows
 * the enumeration pointer to the allowed values. kOptionEnumerations reaches the same type objects
 * directly, without going through an option. All of it is constant data with static storage, so
 * the pointers handed out stay valid for the whole run and nobody frees them.
 */
#include "runtime_option_docs.h"

#include <string.h>

namespace {

// Expands to two initializers, the array and its element count, so it has to stand where
// EnumerationType expects items and then n_items. The count comes from sizeof and follows the
// table when a row is added: the four rows of kSolverItems give 4. It needs the array itself; with
// a pointer the division would no longer give the number of rows.
#define ITEMS(array) array, (int)(sizeof array / sizeof array[0])

// The values are written out and don't follow from the position, so moving a row changes the
// listed order but not the number an option takes. The row of _cs_solver leads here: 0 goes with
// the tolerance _cs_rel_tol, while 1 and 2 go with the step _cs_step_size.
const EnumerationItem kSolverItems[] = {
    {"CVODE", 0, "variable-step, variable-order integration (CVODE) with event location; the tolerance is _cs_rel_tol"},
    {"ExplicitEuler", 1, "explicit Euler with the fixed step _cs_step_size"},
    {"MidpointRungeKutta", 2, "explicit midpoint Runge-Kutta of order 2 with the fixed step _cs_step_size"},
    {"NoStates", 3, "stepping without states: only for a model that has none"},
};
// Defined after its items because ITEMS needs the complete array to take its size. The description
// is repeated word for word in the _cs_solver row of kDocs, so a change of wording belongs in both
// places; the same holds for the other types below except kCsMode, whose row says more.
const EnumerationType kSolver = {"CoSimulationSolver", "integrator of the co-simulation unit",
                                 ITEMS(kSolverItems)};

// Item names are unique only within their own type: None also appears in the tables for residual
// scaling and iteration variable scaling. An item is therefore identified by its type together
// with its name or value.
const EnumerationItem kCsModeItems[] = {
    {"None", 0, "the integrator restarts when an input changes"},
    {"NoReinitForInputChange", 1, "a changed input does not restart the integrator: this suits inputs that change smoothly; inputs that jump between communication steps, as a master's often do, may make the integrator fail"},
};
const EnumerationType kCsMode = {"CoSimulationExperimentalMode",
                                 "experimental behaviour of the co-simulation stepping",
                                 ITEMS(kCsModeItems)};

// The four differ in how they combine two tests. With a small step but a residual that is still
// large, Step and Hybrid count as converged, StepAndResidual and Residual do not.
const EnumerationItem kExitItems[] = {
    {"StepAndResidual", 0, "converged when both the step and the residual are small"},
    {"Step", 1, "converged when the Newton step is small"},
    {"Residual", 2, "converged when the residual is small"},
    {"Hybrid", 3, "converged by the step or by the residual, whichever the iteration reaches"},
};
const EnumerationType kExit = {"NewtonExitCriterion",
                               "when the Newton iteration of an equation block has converged",
                               ITEMS(kExitItems)};

const EnumerationItem kUpdateItems[] = {
    {"Full", 0, "a new Jacobian at every Newton step"},
    {"Broyden", 1, "Broyden updates of the Jacobian"},
    {"Reuse", 2, "the Jacobian is reused while the iteration converges"},
};
const EnumerationType kUpdate = {"JacobianUpdateMode",
                                 "how an equation block's Jacobian is kept up to date",
                                 ITEMS(kUpdateItems)};

// Values 4 to 6 repeat the variants 1 to 3 for the second solve, each 3 higher:
// CentralDifferencesAtBound is 2 and its Solve2 form is 5.
const EnumerationItem kCalculationItems[] = {
    {"OneSidedDifferences", 0, "one-sided finite differences"},
    {"CentralDifferences", 1, "central finite differences"},
    {"CentralDifferencesAtBound", 2, "central differences where a variable is at a bound"},
    {"CentralDifferencesAtBoundAndZero", 3, "central differences at a bound and at zero"},
    {"CentralDifferencesSolve2", 4, "central differences, second solve"},
    {"CentralDifferencesAtBoundSolve2", 5, "central differences at a bound, second solve"},
    {"CentralDifferencesAtBoundAndZeroSolve2", 6, "central differences at a bound and at zero, second solve"},
    {"CentralDifferencesAtSmallResidual", 7, "central differences when the residual is small"},
    {"CalculatedExternally", 8, "the Jacobian is supplied from outside the block solver"},
    {"Compression", 9, "compressed finite differences"},
};
const EnumerationType kCalculation = {"JacobianCalculationMode",
                                      "how an equation block's Jacobian is formed when the model gives none",
                                      ITEMS(kCalculationItems)};

// Hybrid has the value 3 here and in kExitItems too, with an unrelated meaning, so the number
// alone says nothing without the option it was set for.
const EnumerationItem kResidualItems[] = {
    {"None", 0, "residuals are not scaled"},
    {"Automatic", 1, "residual scales from the Jacobian"},
    {"Manual", 2, "residual scales from the model's nominals"},
    {"Hybrid", 3, "the model's nominals where given, automatic elsewhere"},
    {"AggressiveAutomatic", 4, "automatic, updated more often"},
    {"FullJacobianAutomatic", 5, "automatic from the full Jacobian"},
};
const EnumerationType kResidual = {"ResidualScalingMode", "how the residuals of equation blocks are scaled",
                                   ITEMS(kResidualItems)};

const EnumerationItem kBoundsItems[] = {
    {"ProjectNewtonStep", 0, "a Newton step that leaves the bounds is projected back"},
    {"SteepestDescent", 1, "a steepest-descent step is taken along the active bounds"},
};
const EnumerationType kBounds = {"ActiveBoundsMode",
                                 "what the block solver does when iteration variables reach their bounds",
                                 ITEMS(kBoundsItems)};

const EnumerationItem kIvScalingItems[] = {
    {"None", 0, "iteration variables are not scaled"},
    {"Nominal", 1, "iteration variables scaled by their nominal values"},
    {"Heuristics", 2, "iteration variables scaled by their nominals and current values"},
};
const EnumerationType kIvScaling = {"IterationVariableScaling",
                                    "how the iteration variables of equation blocks are scaled",
                                    ITEMS(kIvScalingItems)};

/* Sorted by name, as the models' option tables are. */
const RuntimeOptionDoc kDocs[] = {
    {"_block_jacobian_check", "check the Jacobians of equation blocks against finite differences and log differences", nullptr, nullptr},
    {"_block_jacobian_check_tol", "relative tolerance of the block Jacobian check", "1", nullptr},
    {"_block_solver_experimental_mode", "experimental features of the block solver, a sum of flags: 1 steepest descent, 2 steepest descent first, 4 Brent, 8 LU through SUNDIALS, 16 Brent with Newton, 32 active bounds threshold, 64 Broyden with zeros, 2048 sparse Broyden, 4096 modified BFGS; 0 none", nullptr, nullptr},
    {"_block_solver_profiling", "measure the time spent in each equation block", nullptr, nullptr},
    {"_cs_experimental_mode", "experimental behaviour of the co-simulation stepping; 1 keeps the integrator going when an input changes, which suits only inputs that change smoothly", nullptr, &kCsMode},
    {"_cs_profiling", "measure the time spent in the co-simulation steps", nullptr, nullptr},
    {"_cs_rel_tol", "relative tolerance of the CVODE integrator", "1", nullptr},
    {"_cs_solver", "integrator of the co-simulation unit", nullptr, &kSolver},
    {"_cs_step_size", "fixed step of the explicit integrators (Euler, midpoint Runge-Kutta)", "s", nullptr},
    {"_enforce_bounds", "keep the iteration variables of equation blocks within their bounds", nullptr, nullptr},
    {"_events_default_tol", "hysteresis of the event indicators when the experiment sets no tolerance (in each indicator's own unit)", nullptr, nullptr},
    {"_events_tol_factor", "event tolerance as a factor of the experiment's tolerance", "1", nullptr},
    {"_iteration_variable_scaling", "how the iteration variables of equation blocks are scaled", nullptr, &kIvScaling},
    {"_log_level", "how much the unit logs from _log_start_time to _log_stop_time: 0 to 2 errors only, 3 also warnings, 4 also information (initialization, solver calls, integrator steps), 5 and 6 also the details of every evaluation", nullptr, nullptr},
    {"_log_start_time", "start of the time span in which the unit logs at _log_level; before it, at the level it was instantiated with", "s", nullptr},
    {"_log_stop_time", "end of the time span in which the unit logs at _log_level; after it, at the level it was instantiated with", "s", nullptr},
    {"_mathematical_domain_warnings_limit", "how many warnings of a mathematical domain error (division by zero, root of a negative number) are logged; -1 all", nullptr, nullptr},
    {"_nle_active_bounds_mode", "what the block solver does when iteration variables reach their bounds", nullptr, &kBounds},
    {"_nle_brent_ignore_error", "let a one-variable block solved by Brent's method go on after a failed evaluation", nullptr, nullptr},
    {"_nle_jacobian_calculation_mode", "how an equation block's Jacobian is formed when the model gives none", nullptr, &kCalculation},
    {"_nle_jacobian_finite_difference_delta", "relative perturbation of finite-difference Jacobians", "1", nullptr},
    {"_nle_jacobian_update_mode", "how an equation block's Jacobian is kept up to date", nullptr, &kUpdate},
    {"_nle_solver_check_jac_cond", "estimate and log the condition number of block Jacobians", nullptr, nullptr},
    {"_nle_solver_default_tol", "tolerance of the nonlinear block solver when the experiment sets no tolerance", "1", nullptr},
    {"_nle_solver_exit_criterion", "when the Newton iteration of an equation block has converged", nullptr, &kExit},
    {"_nle_solver_max_iter", "most Newton iterations of one block solve", nullptr, nullptr},
    {"_nle_solver_max_iter_no_jacobian", "most Newton iterations without a new Jacobian", nullptr, nullptr},
    {"_nle_solver_max_residual_scaling_factor", "largest residual scaling factor", "1", nullptr},
    {"_nle_solver_min_residual_scaling_factor", "smallest residual scaling factor", "1", nullptr},
    {"_nle_solver_min_tol", "smallest tolerance of the nonlinear block solver", "1", nullptr},
    {"_nle_solver_regularization_tolerance", "tolerance below which a singular block Jacobian is regularized; negative: never", "1", nullptr},
    {"_nle_solver_step_limit_factor", "limit of a Newton step, as a factor of the iteration variables' nominals", "1", nullptr},
    {"_nle_solver_tol_factor", "block solver tolerance as a factor of the experiment's tolerance", "1", nullptr},
    {"_nle_solver_use_last_integrator_step", "start a block's iteration from its solution at the last integrator step", nullptr, nullptr},
    {"_nle_solver_use_nominals_as_fallback", "during initialization retry a failed block solve from the nominal values", nullptr, nullptr},
    {"_rescale_after_singular_jac", "rescale the residuals after a singular block Jacobian", nullptr, nullptr},
    {"_rescale_each_step", "rescale the residuals at every integrator step", nullptr, nullptr},
    {"_residual_equation_scaling", "how the residuals of equation blocks are scaled", nullptr, &kResidual},
    {"_runtime_log_to_file", "copy the log into an XML file named after the model and the instance", nullptr, nullptr},
    {"_time_events_default_tol", "how close two times must be to count as the same time event", "s", nullptr},
    {"_use_Brent_in_1d", "solve blocks of one variable by Brent's method", nullptr, nullptr},
    {"_use_jacobian_equilibration", "equilibrate block Jacobians before factorizing them", nullptr, nullptr},
    {"_use_newton_for_brent", "start Brent's method with Newton steps", nullptr, nullptr},
};

}  // namespace

// Looks the name up by a linear scan from the first row, so it doesn't depend on the table's
// sorting; if a name were entered twice, the earlier row would win. `name` must not be null, as
// strcmp reads it at once.
const RuntimeOptionDoc* find_runtime_option_doc(const char* name) {
    // Bound by reference because the address of `d` is returned: a copy would be gone once the
    // loop moved on.
    for (const RuntimeOptionDoc& d : kDocs) {
        // The whole name has to match, including case. This keeps apart options where one name
        // begins another, such as _nle_solver_max_iter and _nle_solver_max_iter_no_jacobian.
        if (strcmp(d.name, name) == 0) {
            return &d;
        }
    }
    // An unknown name is an ordinary result, so a caller has to test for null before reading the
    // row.
    return nullptr;
}

// Kept by hand: a type that is added above and used in kDocs does not appear here by itself. The
// entries are the same objects the kDocs rows point to, so the two can be matched by address. The
// extern declarations in the header matter for both constants, since a const at namespace scope is
// otherwise local to its source file and other files could not link to it.
const EnumerationType* const kOptionEnumerations[] = {&kSolver, &kCsMode, &kIvScaling, &kBounds,
                                                      &kCalculation, &kUpdate, &kExit, &kResidual};
// Exported beside the array because the header declares the array without a size, so sizeof cannot
// be applied to it elsewhere. Here the eight pointers give 8.
const int kOptionEnumerationCount = (int)(sizeof kOptionEnumerations / sizeof kOptionEnumerations[0]);
