/* Delays and spatial distributions of a model.
 *
 * Each operator instance keeps a history of sampled points (time or
 * position, value) in a ring buffer that remembers discontinuities: points
 * recorded at an event open a new segment, and reading never interpolates
 * across a segment boundary except at events. A delay reads its history at
 * the delayed time; a spatial distribution keeps its content in a
 * coordinate system that moves with the transported distance, adds the
 * inflow at one end and reads the outflow at the other. */
#ifndef QEL_DELAY_H
#define QEL_DELAY_H

#include "qel.h"

struct _qel_array_t;

typedef struct qel_delay_point_t {
    double t; /* time, or spatial coordinate */
    double y;
    int segment; /* the continuous piece the point belongs to */
} qel_delay_point_t;

/* Points live at logical indices head_index .. head_index + size - 1,
 * stored at slot (index AND capacity - 1). Entry s of the segment ring
 * holds the logical index of the last point before segment s. */
typedef struct qel_delaybuffer_t {
    int capacity;
    int size;
    int head_index;
    qel_delay_point_t* buf;
    int event_capacity;
    int* event_buf;
    double max_delay; /* history to keep, or the domain length 1 */
} qel_delaybuffer_t;

/* Logical index of the point at or before the last reading position. */
typedef struct qel_delay_position_t {
    int curr_interval;
} qel_delay_position_t;

typedef struct qel_delay_t {
    qel_delaybuffer_t buffer;
    qel_boolean fixed;    /* constant delay time equal to max_delay */
    qel_boolean no_event; /* discontinuities do not generate events */
    qel_delay_position_t position;
} qel_delay_t;

typedef struct qel_spatialdist_t {
    qel_delaybuffer_t buffer;
    qel_boolean no_event;
    qel_delay_position_t lposition;
    qel_delay_position_t rposition;
    double last_x; /* transported distance at the last recorded sample */
} qel_spatialdist_t;

/* The instance's delay interface: hooks, records, release. */
int qel_init_delay_if(qel_t* qel, int n_delays, int n_spatialdists, qel_generic_func_t init,
                      qel_generic_func_t sample);
int qel_destroy_delay_if(qel_t* qel);

/* Delays; index is 0-based, an index out of range gives -1. */
int qel_delay_new(qel_t* qel, int index);
int qel_delay_delete(qel_t* qel, int index);
int qel_delay_init(qel_t* qel, int index, char fixed, char no_event, double max_delay, double y0);
double qel_delay_evaluate(qel_t* qel, int index, double y_in, double delay_time);
int qel_delay_record_sample(qel_t* qel, int index, double y_in);
int qel_delay_set_event_mode(qel_t* qel, char in_event);
int qel_delay_next_time_event(qel_t* qel, qel_time_event_t* next);
int qel_delay_first_event_indicator(qel_t* qel, int index, double delay_time,
                                    double* event_indicator);
int qel_delay_second_event_indicator(qel_t* qel, int index, double delay_time,
                                     double* event_indicator);
double qel_delay_first_event_indicator_exp(qel_t* qel, int index, double delay_time);
double qel_delay_second_event_indicator_exp(qel_t* qel, int index, double delay_time);

/* Spatial distributions over positions 0 to 1; x is the transported
 * distance (the integral of the velocity). */
int qel_spatialdist_new(qel_t* qel, int index);
int qel_spatialdist_delete(qel_t* qel, int index);
int qel_spatialdist_init(qel_t* qel, int index, char no_event, double x0,
                         struct _qel_array_t* x_init, struct _qel_array_t* y_init);
double qel_spatialdist_evaluate(qel_t* qel, int index, double* out0, double* out1, double in0,
                                double in1, double x, char positiveVelocity);
int qel_spatialdist_record_sample(qel_t* qel, int index, double in0, double in1, double x,
                                  char positiveVelocity);
int qel_spatialdist_event_indicator(qel_t* qel, int index, double x, char positiveVelocity,
                                    double* event_indicator);
double qel_spatialdist_event_indicator_exp(qel_t* qel, int index, double x, char positiveVelocity);

#endif
