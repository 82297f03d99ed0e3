/* Basic types of the runtime and the value-reference encoding.
 *
 * A value reference is a 32-bit number: bits 28 to 31 hold the variable's
 * type, bit 27 marks a negated alias, bits 0 to 26 hold the index into the
 * variable vector (reals, integers, booleans) or into the string table. */
#ifndef QEL_TYPES_H
#define QEL_TYPES_H

#include <stddef.h>
#include <stdint.h>

typedef double qel_real_t;
typedef int qel_int_t;
typedef unsigned char qel_boolean;
typedef char* qel_string_t;
typedef uint32_t qel_value_reference;

struct qel_t;
typedef struct qel_t qel_t;

typedef enum qel_type_e : int {
    QEL_REAL = 0,
    QEL_INTEGER = 1,
    QEL_BOOLEAN = 2,
    QEL_STRING = 3
} qel_type_t;

/* Relation kinds of the event indicators. */
typedef enum {
    QEL_REL_GT = 0,
    QEL_REL_GEQ = 2,
    QEL_REL_LT = 4,
    QEL_REL_LEQ = 8
} qel_relation_kind_t;

#define QEL_VREF_INDEX_MASK 0x7FFFFFFu
#define QEL_VREF_NEGATED_BIT 0x8000000u
#define QEL_VREF_TYPE_SHIFT 28

static inline int qel_get_index_from_value_ref(qel_value_reference vref) {
    return (int)(vref & QEL_VREF_INDEX_MASK);
}

static inline int qel_get_type_from_value_ref(qel_value_reference vref) {
    unsigned type = vref >> QEL_VREF_TYPE_SHIFT;
    return type <= (unsigned)QEL_STRING ? (int)type : -1;
}

static inline int qel_value_ref_is_negated(qel_value_reference vref) {
    return (int)(vref & QEL_VREF_NEGATED_BIT);
}

static inline qel_value_reference qel_get_value_ref_from_index(int index, qel_type_t type) {
    switch (type) {
        case QEL_REAL: return (qel_value_reference)index;
        case QEL_INTEGER: return (qel_value_reference)index + 0x10000000u;
        case QEL_BOOLEAN: return (qel_value_reference)index + 0x20000000u;
        case QEL_STRING: return (qel_value_reference)index + 0x30000000u;
    }
    return (qel_value_reference)-1;
}

/* Model callbacks: every one returns 0 on success. */
typedef int (*qel_generic_func_t)(qel_t* qel);
typedef int (*qel_residual_func_t)(qel_t* qel, double** res);

typedef struct {
    int defined;
    int phase;
    double time;
} qel_time_event_t;

typedef int (*qel_next_time_event_func_t)(qel_t* qel, qel_time_event_t* event);

#endif
