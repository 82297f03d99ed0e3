/* Value access by value reference: the runtime side of the FMI get and set
 * operations. Writes only mark what must be recomputed; reads evaluate what
 * is marked. */
#ifndef QEL_GET_SET_H
#define QEL_GET_SET_H

#include <stddef.h>

#include "qel.h"

typedef struct qel_get_set_module_t {
    int dummy_placeholder;
} qel_get_set_module_t;

int qel_get_set_module_init(qel_t* qel);
void qel_get_set_module_destroy(qel_t* qel);

int qel_set_real(qel_t* qel, const qel_value_reference vr[], size_t nvr, const double value[]);
int qel_set_integer(qel_t* qel, const qel_value_reference vr[], size_t nvr, const int value[]);
int qel_set_boolean(qel_t* qel, const qel_value_reference vr[], size_t nvr,
                    const qel_boolean value[]);
int qel_set_string(qel_t* qel, const qel_value_reference vr[], size_t nvr, const char* value[]);
int qel_get_real(qel_t* qel, const qel_value_reference vr[], size_t nvr, double value[]);
int qel_get_integer(qel_t* qel, const qel_value_reference vr[], size_t nvr, int value[]);
int qel_get_boolean(qel_t* qel, const qel_value_reference vr[], size_t nvr, qel_boolean value[]);
int qel_get_string(qel_t* qel, const qel_value_reference vr[], size_t nvr, const char* value[]);
int qel_set_time(qel_t* qel, double time);
int qel_set_continuous_states(qel_t* qel, const double x[], size_t nx);

int qel_set_real_impl(qel_t* qel, const qel_value_reference vr[], size_t nvr, const double value[]);
int qel_set_integer_impl(qel_t* qel, const qel_value_reference vr[], size_t nvr, const int value[]);
int qel_set_boolean_impl(qel_t* qel, const qel_value_reference vr[], size_t nvr,
                         const qel_boolean value[]);
int qel_set_string_impl(qel_t* qel, const qel_value_reference vr[], size_t nvr,
                        const char* value[]);
int qel_get_real_impl(qel_t* qel, const qel_value_reference vr[], size_t nvr, double value[]);
int qel_get_integer_impl(qel_t* qel, const qel_value_reference vr[], size_t nvr, int value[]);
int qel_get_boolean_impl(qel_t* qel, const qel_value_reference vr[], size_t nvr,
                         qel_boolean value[]);
int qel_get_string_impl(qel_t* qel, const qel_value_reference vr[], size_t nvr,
                        const char* value[]);
int qel_get_update(qel_t* qel, const qel_value_reference vr[], size_t nvr, size_t offset);
int qel_set_time_impl(qel_t* qel, double time);
int qel_set_continuous_states_impl(qel_t* qel, const double x[], size_t nx);

/* Refuses the first of `vr` whose index lies in [start, end): logs `fmt`
 * with that reference as passed (an error node "CannotSetVariable") and
 * answers -1; 0 when none does. The setters name the variable as well
 * and use their own check. */
int qel_cannot_set(qel_t* qel, const qel_value_reference vr[], size_t nvr, size_t start,
                   size_t end, const char* fmt);
void qel_set_recompute(qel_t* qel, int index, int offset, int* needRecomputeVars,
                       int* needParameterUpdate);
int qel_set_update(qel_t* qel, int needParameterUpdate, int needRecomputeVars);

/* 0 when the importer may set every reference now (the refusals of the
 * setters, before any value is looked at); otherwise logs why the first
 * refused one may not be set and returns -1. */
int qel_check_settable(qel_t* qel, const qel_value_reference vr[], size_t nvr, qel_type_t type);

/* 0 when every reference has the call's type and an index inside one of
 * that type's categories; otherwise logs the first bad one and returns -1. */
int qel_check_value_references(qel_t* qel, const qel_value_reference vr[], size_t nvr,
                               qel_type_t type);

#endif
