/* Delays and spatial distributions: the history buffer with its segment
 * table, reading with a cached position, and the two operators on top.
 *
 * Segments: consecutive points have equal or adjacent segment numbers; a
 * point recorded at an event on the right opens segment (tail + 1), on the
 * left segment (head - 1). Outside events a reading never moves across a
 * segment boundary, so a discontinuity reaches the output only when the
 * event that it causes is handled. */
#include "qel_delay.h"

#include <limits.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "qel_array_none.h"
#include "qel_event.h"
#include "qel_try.h"

namespace {

const int kInitialCapacity = 256;
const double kNoNextEvent = 1e20;
const double kNoPreviousEvent = -1e20;
/* A fixed delay's next discontinuity is a time event only this far after
 * the current time; closer ones are being handled now. */
const double kTimeEventMargin = 2.220446049250313e-14;

/* ---- Ring accessors ------------------------------------------------------ */

int get_head_index(const qel_delaybuffer_t* b) { return b->head_index; }
int get_tail_index(const qel_delaybuffer_t* b) { return b->head_index + b->size - 1; }

qel_delay_point_t* point(const qel_delaybuffer_t* b, int k) {
    return &b->buf[k & (b->capacity - 1)];
}
qel_delay_point_t* get_head_pos(const qel_delaybuffer_t* b) { return point(b, get_head_index(b)); }
qel_delay_point_t* get_tail_pos(const qel_delaybuffer_t* b) { return point(b, get_tail_index(b)); }

/* Logical index of the last point before segment s. */
int& segment_start(const qel_delaybuffer_t* b, int s) {
    return b->event_buf[s & (b->event_capacity - 1)];
}

bool is_last_of_segment(const qel_delaybuffer_t* b, int k) {
    return k == get_tail_index(b) || point(b, k + 1)->segment != point(b, k)->segment;
}

/* ---- Buffer life and growth ---------------------------------------------- */

int qel_delaybuffer_new(qel_t* qel, qel_delaybuffer_t* b) {
    memset(b, 0, sizeof *b);
    b->buf = (qel_delay_point_t*)calloc(kInitialCapacity, sizeof(qel_delay_point_t));
    b->event_buf = (int*)calloc(kInitialCapacity, sizeof(int));
    if (b->buf == NULL || b->event_buf == NULL) {
        free(b->buf);
        free(b->event_buf);
        memset(b, 0, sizeof *b);
        qel_internal_error(qel, "Unable to allocate space for delay buffer");
        return -1;
    }
    b->capacity = kInitialCapacity;
    b->event_capacity = kInitialCapacity;
    return 0;
}

void qel_delaybuffer_delete(qel_delaybuffer_t* b) {
    free(b->buf);
    free(b->event_buf);
    b->buf = NULL;
    b->event_buf = NULL;
    b->capacity = 0;
    b->event_capacity = 0;
    b->size = 0;
}

int grown_capacity(int capacity, int need) {
    while (capacity <= need) {
        if (capacity > INT_MAX / 2) {
            return -1;
        }
        capacity *= 2;
    }
    return capacity;
}

/* Makes room for one more point and one more segment of a non-empty
 * buffer; every logical index keeps its value under the new mask. */
int reallocate(qel_t* qel, qel_delaybuffer_t* b) {
    const int head = get_head_index(b);
    const int tail = get_tail_index(b);
    const int first_segment = get_head_pos(b)->segment;
    const int last_segment = get_tail_pos(b)->segment;
    const int entries = last_segment - first_segment + 2;
    int capacity = grown_capacity(b->capacity, b->size + 1);
    int event_capacity = grown_capacity(b->event_capacity, entries + 1);
    if (capacity < 0 || event_capacity < 0) {
        qel_internal_error(qel, "Unable to allocate more space for delay buffer");
        return -1;
    }
    if (capacity != b->capacity) {
        qel_delay_point_t* grown =
            (qel_delay_point_t*)calloc((size_t)capacity, sizeof(qel_delay_point_t));
        if (grown == NULL) {
            qel_internal_error(qel, "Unable to allocate more space for delay buffer");
            return -1;
        }
        for (int k = head; k <= tail; ++k) {
            grown[k & (capacity - 1)] = *point(b, k);
        }
        free(b->buf);
        b->buf = grown;
        b->capacity = capacity;
    }
    if (event_capacity != b->event_capacity) {
        int* grown = (int*)calloc((size_t)event_capacity, sizeof(int));
        if (grown == NULL) {
            qel_internal_error(qel, "Unable to allocate more space for delay buffer");
            return -1;
        }
        for (int s = first_segment; s <= last_segment + 1; ++s) {
            grown[s & (event_capacity - 1)] = segment_start(b, s);
        }
        free(b->event_buf);
        b->event_buf = grown;
        b->event_capacity = event_capacity;
    }
    return 0;
}

/* ---- Adding and removing points ------------------------------------------- */

void discard_right(qel_delaybuffer_t* b) {
    if (b->size == 0) return;
    --b->size;
    if (b->size > 0) {
        segment_start(b, get_tail_pos(b)->segment + 1) = get_tail_index(b);
    }
}

void discard_left(qel_delaybuffer_t* b) {
    if (b->size == 0) return;
    ++b->head_index;
    --b->size;
    if (b->size > 0) {
        segment_start(b, get_head_pos(b)->segment) = get_head_index(b) - 1;
    }
}

/* Appends (t, y) in the given segment at one end; the buffer is not empty
 * and has room. */
void append_right(qel_delaybuffer_t* b, double t, double y, int segment) {
    const int k = get_tail_index(b) + 1;
    *point(b, k) = qel_delay_point_t{t, y, segment};
    ++b->size;
    if (segment != point(b, k - 1)->segment) {
        segment_start(b, segment) = k - 1;
    }
    segment_start(b, segment + 1) = k;
}

void append_left(qel_delaybuffer_t* b, double t, double y, int segment) {
    const int k = get_head_index(b) - 1;
    *point(b, k) = qel_delay_point_t{t, y, segment};
    --b->head_index;
    ++b->size;
    if (segment != point(b, k + 1)->segment) {
        segment_start(b, segment + 1) = k;
    }
    segment_start(b, segment) = k - 1;
}

/* Records (t, y) at the right or left end. An ordinary point continues the
 * end's segment and must lie strictly beyond the end; an event point must
 * lie at the end's time and opens a new segment unless its value equals
 * the end's within the event tolerance. At an event the buffer keeps the
 * left limit and only the latest right limit. 0, or -1 for a point out of
 * order (nothing recorded). */
int record(qel_t* qel, qel_delaybuffer_t* b, double t, double y, bool at_right,
           bool event_occurred) {
    if (b->buf == NULL) {
        return -1;
    }
    if (b->size == 0) {
        const int k = get_head_index(b);
        *point(b, k) = qel_delay_point_t{t, y, 0};
        b->size = 1;
        segment_start(b, 0) = k - 1;
        segment_start(b, 1) = k;
        return 0;
    }
    const qel_delay_point_t end = at_right ? *get_tail_pos(b) : *get_head_pos(b);
    if (!event_occurred) {
        if (at_right ? !(t > end.t) : !(t < end.t)) {
            return -1;
        }
        if (reallocate(qel, b) != 0) return -1;
        if (at_right) {
            append_right(b, t, y, end.segment);
        } else {
            append_left(b, t, y, end.segment);
        }
        return 0;
    }
    if (t != end.t) {
        return -1;
    }
    if (b->size > 1) {
        if (fabs(y - end.y) < fmax(1.0, fabs(y)) * qel->events_epsilon) {
            return 0;
        }
        /* An end point alone in its segment is the right limit of an
         * earlier event at this time: the newer value replaces it. */
        if (at_right && point(b, get_tail_index(b) - 1)->segment != end.segment) {
            discard_right(b);
        } else if (!at_right && point(b, get_head_index(b) + 1)->segment != end.segment) {
            discard_left(b);
        }
    }
    if (reallocate(qel, b) != 0) return -1;
    if (at_right) {
        append_right(b, t, y, get_tail_pos(b)->segment + 1);
    } else {
        append_left(b, t, y, get_head_pos(b)->segment - 1);
    }
    return 0;
}

/* A permanent sample on the right; history older than max_delay goes,
 * except the one point at or before the oldest time still needed. */
int qel_delaybuffer_record_sample(qel_t* qel, qel_delaybuffer_t* b, double t, double y,
                                  bool at_event) {
    if (record(qel, b, t, y, true, at_event) != 0) {
        return -1;
    }
    while (b->size > 1 && point(b, get_head_index(b) + 1)->t < t - b->max_delay) {
        discard_left(b);
    }
    return 0;
}

/* ---- Reading ---------------------------------------------------------------- */

/* Moves the position to the point at or before the reading coordinate tr.
 * At events the search passes discontinuities and, among equal times,
 * reaches the right-hand value; otherwise it stays within the segment and
 * never steps onto a segment's last point. */
int update_position(qel_delaybuffer_t* b, bool at_event, double tr, qel_delay_position_t* position) {
    if (b->size == 0) {
        return -1;
    }
    const int head = get_head_index(b);
    const int tail = get_tail_index(b);
    if (b->size == 1) {
        position->curr_interval = head;
        return 0;
    }
    int k = position->curr_interval;
    bool clamped_to_head = false;
    if (k > tail) {
        k = tail;
    }
    if (k < head) {
        k = head;
        clamped_to_head = true;
    }
    if (!clamped_to_head) {
        while (k > head && point(b, k)->t > tr) {
            if (!at_event && point(b, k - 1)->segment != point(b, k)->segment) break;
            --k;
        }
    }
    if (at_event) {
        while (k < tail && point(b, k + 1)->t <= tr) ++k;
    } else {
        while (!is_last_of_segment(b, k) && point(b, k + 1)->t <= tr && k + 1 != tail &&
               !is_last_of_segment(b, k + 1)) {
            ++k;
        }
    }
    position->curr_interval = k;
    return 0;
}

double evaluate(qel_delaybuffer_t* b, bool at_event, double tr, qel_delay_position_t* position) {
    if (b->size == 0) {
        return -1.0;
    }
    if (b->size == 1) {
        return get_head_pos(b)->y;
    }
    update_position(b, at_event, tr, position);
    const int k = position->curr_interval;
    const qel_delay_point_t* p0 = point(b, k);
    if (is_last_of_segment(b, k)) {
        return p0->y;
    }
    const qel_delay_point_t* p1 = point(b, k + 1);
    return ((p1->t - tr) * p0->y + (tr - p0->t) * p1->y) / (p1->t - p0->t);
}

int position_index(const qel_delaybuffer_t* b, const qel_delay_position_t* position) {
    int k = position->curr_interval;
    if (k > get_tail_index(b)) k = get_tail_index(b);
    if (k < get_head_index(b)) k = get_head_index(b);
    return k;
}

/* End of the position's segment when a later segment exists. */
double qel_delaybuffer_next_event_time(const qel_delaybuffer_t* b,
                                       const qel_delay_position_t* position) {
    if (b->size == 0) return kNoNextEvent;
    const int segment = point(b, position_index(b, position))->segment;
    if (segment >= get_tail_pos(b)->segment) return kNoNextEvent;
    return point(b, segment_start(b, segment + 1))->t;
}

/* Start of the position's segment when an earlier segment exists. */
double qel_delaybuffer_prev_event_time(const qel_delaybuffer_t* b,
                                       const qel_delay_position_t* position) {
    if (b->size == 0) return kNoPreviousEvent;
    const int segment = point(b, position_index(b, position))->segment;
    if (segment <= get_head_pos(b)->segment) return kNoPreviousEvent;
    return point(b, segment_start(b, segment) + 1)->t;
}

/* ---- Operators ---------------------------------------------------------------- */

double now(qel_t* qel) { return *qel_get_t(qel); }

qel_delay_t* delay_at(qel_t* qel, int index) {
    if (qel->delays == NULL || index < 0 || index >= qel->n_delays) return NULL;
    return &qel->delays[index];
}

qel_spatialdist_t* spatialdist_at(qel_t* qel, int index) {
    if (qel->spatialdists == NULL || index < 0 || index >= qel->n_spatialdists) return NULL;
    return &qel->spatialdists[index];
}

/* A fixed delay stores its samples shifted by the delay and reads at the
 * current time; a variable delay stores at the current time and reads
 * back in time. */
double storage_time(const qel_delay_t* d, double t) {
    return d->fixed ? t + d->buffer.max_delay : t;
}

/* The delay's buffer after a delete, or a fresh one. */
int ensure_buffer(qel_t* qel, qel_delaybuffer_t* b) {
    return b->buf != NULL ? 0 : qel_delaybuffer_new(qel, b);
}

int delay_event_indicator(qel_t* qel, int index, double delay_time, double* indicator,
                          bool first) {
    qel_delay_t* d = delay_at(qel, index);
    if (d == NULL || d->fixed || d->no_event) {
        return -1;
    }
    const double tr = now(qel) - delay_time;
    if (qel->atEvent != 0.0) {
        update_position(&d->buffer, true, tr, &d->position);
    }
    if (first) {
        const double previous = qel_delaybuffer_prev_event_time(&d->buffer, &d->position);
        *indicator = previous == kNoPreviousEvent ? 1.0 : tr - previous;
    } else {
        const double next = qel_delaybuffer_next_event_time(&d->buffer, &d->position);
        *indicator = next == kNoNextEvent ? 1.0 : next - tr;
    }
    return 0;
}

/* The content beyond an end that it flowed out of after a reversal of
 * direction goes; the value at the end is kept there. */
int trim_left_at(qel_t* qel, qel_spatialdist_t* s, double edge) {
    qel_delaybuffer_t* b = &s->buffer;
    if (b->size == 0 || !(get_head_pos(b)->t < edge)) return 0;
    const double value = evaluate(b, true, edge, &s->lposition);
    while (b->size > 0 && get_head_pos(b)->t < edge) discard_left(b);
    if (b->size > 0 && get_head_pos(b)->t == edge) return 0;
    return record(qel, b, edge, value, false, false);
}

int trim_right_at(qel_t* qel, qel_spatialdist_t* s, double edge) {
    qel_delaybuffer_t* b = &s->buffer;
    if (b->size == 0 || !(get_tail_pos(b)->t > edge)) return 0;
    const double value = evaluate(b, true, edge, &s->rposition);
    while (b->size > 0 && get_tail_pos(b)->t > edge) discard_right(b);
    if (b->size > 0 && get_tail_pos(b)->t == edge) return 0;
    return record(qel, b, edge, value, true, false);
}

}  // namespace

/* ---- The instance's delay interface ------------------------------------------ */

int qel_init_delay_if(qel_t* qel, int n_delays, int n_spatialdists, qel_generic_func_t init,
                      qel_generic_func_t sample) {
    qel->init_delay = init;
    qel->sample_delay = sample;
    qel->delay_event_mode = 0;
    qel->n_delays = 0;
    qel->n_spatialdists = 0;
    qel->delays = NULL;
    qel->spatialdists = NULL;
    if (n_delays > 0) {
        qel->delays = (qel_delay_t*)calloc((size_t)n_delays, sizeof(qel_delay_t));
        if (qel->delays == NULL) {
            qel_log_node(qel->log, logError, "Error", "Unable to allocate space for delay buffer");
            return -1;
        }
        qel->n_delays = n_delays;
        for (int i = 0; i < n_delays; ++i) {
            if (qel_delay_new(qel, i) != 0) return -1;
        }
    }
    if (n_spatialdists > 0) {
        qel->spatialdists =
            (qel_spatialdist_t*)calloc((size_t)n_spatialdists, sizeof(qel_spatialdist_t));
        if (qel->spatialdists == NULL) {
            qel_log_node(qel->log, logError, "Error", "Unable to allocate space for delay buffer");
            return -1;
        }
        qel->n_spatialdists = n_spatialdists;
        for (int i = 0; i < n_spatialdists; ++i) {
            if (qel_spatialdist_new(qel, i) != 0) return -1;
        }
    }
    return 0;
}

int qel_destroy_delay_if(qel_t* qel) {
    for (int i = 0; i < qel->n_delays; ++i) qel_delay_delete(qel, i);
    for (int i = 0; i < qel->n_spatialdists; ++i) qel_spatialdist_delete(qel, i);
    free(qel->delays);
    free(qel->spatialdists);
    qel->delays = NULL;
    qel->spatialdists = NULL;
    qel->n_delays = 0;
    qel->n_spatialdists = 0;
    return 0;
}

/* ---- Delays ------------------------------------------------------------------ */

int qel_delay_new(qel_t* qel, int index) {
    qel_delay_t* d = delay_at(qel, index);
    if (d == NULL) return -1;
    d->fixed = 0;
    d->no_event = 0;
    d->position.curr_interval = 0;
    return qel_delaybuffer_new(qel, &d->buffer);
}

int qel_delay_delete(qel_t* qel, int index) {
    qel_delay_t* d = delay_at(qel, index);
    if (d == NULL) return -1;
    qel_delaybuffer_delete(&d->buffer);
    return 0;
}

int qel_delay_init(qel_t* qel, int index, char fixed, char no_event, double max_delay, double y0) {
    qel_delay_t* d = delay_at(qel, index);
    if (d == NULL || ensure_buffer(qel, &d->buffer) != 0) return -1;
    d->fixed = fixed != 0;
    d->no_event = no_event != 0;
    d->position.curr_interval = 0;
    d->buffer.max_delay = max_delay;
    d->buffer.size = 0;
    d->buffer.head_index = 0;
    /* The history before the start reads as y0, with a boundary at the
     * start time. */
    const double ts = storage_time(d, now(qel));
    if (qel_delaybuffer_record_sample(qel, &d->buffer, ts, y0, false) != 0 ||
        qel_delaybuffer_record_sample(qel, &d->buffer, ts, y0, true) != 0) {
        return -1;
    }
    return 0;
}

double qel_delay_evaluate(qel_t* qel, int index, double y_in, double delay_time) {
    qel_delay_t* d = delay_at(qel, index);
    if (d == NULL) {
        qel_internal_error(qel, "Delay index out of bounds");
        return 0.0;
    }
    const bool at_event = qel->atEvent != 0.0 || d->no_event;
    const double t = now(qel);
    /* The newest input takes part in the interpolation without becoming
     * history. */
    const bool added = record(qel, &d->buffer, storage_time(d, t), y_in, true, false) == 0;
    const double tr = d->fixed ? t : t - delay_time;
    const double y = evaluate(&d->buffer, at_event, tr, &d->position);
    if (added) discard_right(&d->buffer);
    return y;
}

int qel_delay_record_sample(qel_t* qel, int index, double y_in) {
    qel_delay_t* d = delay_at(qel, index);
    if (d == NULL) return -1;
    return qel_delaybuffer_record_sample(qel, &d->buffer, storage_time(d, now(qel)), y_in,
                                         qel->delay_event_mode != 0);
}

int qel_delay_set_event_mode(qel_t* qel, char in_event) {
    qel->delay_event_mode = (qel_boolean)(in_event != 0);
    return 0;
}

int qel_delay_next_time_event(qel_t* qel, qel_time_event_t* next) {
    const double t = now(qel);
    for (int i = 0; i < qel->n_delays; ++i) {
        qel_delay_t* d = &qel->delays[i];
        if (!d->fixed || d->no_event) continue;
        const double event_time = qel_delaybuffer_next_event_time(&d->buffer, &d->position);
        if (event_time != kNoNextEvent && event_time - t > kTimeEventMargin) {
            qel_min_time_event(next, 1, 0, event_time);
        }
    }
    return 0;
}

int qel_delay_first_event_indicator(qel_t* qel, int index, double delay_time,
                                    double* event_indicator) {
    return delay_event_indicator(qel, index, delay_time, event_indicator, true);
}

int qel_delay_second_event_indicator(qel_t* qel, int index, double delay_time,
                                     double* event_indicator) {
    return delay_event_indicator(qel, index, delay_time, event_indicator, false);
}

double qel_delay_first_event_indicator_exp(qel_t* qel, int index, double delay_time) {
    double indicator = 1.0;
    delay_event_indicator(qel, index, delay_time, &indicator, true);
    return indicator;
}

double qel_delay_second_event_indicator_exp(qel_t* qel, int index, double delay_time) {
    double indicator = 1.0;
    delay_event_indicator(qel, index, delay_time, &indicator, false);
    return indicator;
}

/* ---- Spatial distributions ------------------------------------------------------ */

int qel_spatialdist_new(qel_t* qel, int index) {
    qel_spatialdist_t* s = spatialdist_at(qel, index);
    if (s == NULL) return -1;
    s->no_event = 0;
    s->lposition.curr_interval = 0;
    s->rposition.curr_interval = 0;
    s->last_x = 0.0;
    return qel_delaybuffer_new(qel, &s->buffer);
}

int qel_spatialdist_delete(qel_t* qel, int index) {
    qel_spatialdist_t* s = spatialdist_at(qel, index);
    if (s == NULL) return -1;
    qel_delaybuffer_delete(&s->buffer);
    return 0;
}

int qel_spatialdist_init(qel_t* qel, int index, char no_event, double x0, qel_array_t* x_init,
                         qel_array_t* y_init) {
    qel_spatialdist_t* s = spatialdist_at(qel, index);
    if (s == NULL || x_init == NULL || y_init == NULL) return -1;
    const int n = x_init->num_elems;
    if (n != y_init->num_elems || n < 2 || x_init->var[0] != 0.0 || x_init->var[n - 1] != 1.0) {
        return -1;
    }
    if (ensure_buffer(qel, &s->buffer) != 0) return -1;
    s->no_event = no_event != 0;
    s->buffer.max_delay = 1.0;
    s->buffer.size = 0;
    s->buffer.head_index = 0;
    s->last_x = x0;
    s->lposition.curr_interval = 0;
    s->rposition.curr_interval = 0;
    for (int i = 0; i < n; ++i) {
        /* A repeated abscissa defines a discontinuity. */
        const bool jump = i > 0 && x_init->var[i] == x_init->var[i - 1];
        if (qel_delaybuffer_record_sample(qel, &s->buffer, x_init->var[i] - x0, y_init->var[i],
                                          jump) != 0) {
            return -1;
        }
    }
    update_position(&s->buffer, true, kNoNextEvent, &s->rposition);
    return 0;
}

double qel_spatialdist_evaluate(qel_t* qel, int index, double* out0, double* out1, double in0,
                                double in1, double x, char positiveVelocity) {
    qel_spatialdist_t* s = spatialdist_at(qel, index);
    if (s == NULL) {
        qel_internal_error(qel, "Spatial distribution index out of bounds");
        return 0.0;
    }
    qel_delaybuffer_t* b = &s->buffer;
    const bool at_event = qel->atEvent != 0.0 || s->no_event;
    double y0, y1;
    /* The inflow takes part in the reading at the outlet without becoming
     * content. */
    if (positiveVelocity) {
        y0 = in0;
        const bool added = record(qel, b, -x, in0, false, false) == 0;
        y1 = evaluate(b, at_event, 1.0 - x, &s->rposition);
        if (added) discard_left(b);
    } else {
        y1 = in1;
        const bool added = record(qel, b, 1.0 - x, in1, true, false) == 0;
        y0 = evaluate(b, at_event, -x, &s->lposition);
        if (added) discard_right(b);
    }
    if (out0 != NULL) *out0 = y0;
    if (out1 != NULL) *out1 = y1;
    return y0;
}

int qel_spatialdist_record_sample(qel_t* qel, int index, double in0, double in1, double x,
                                  char positiveVelocity) {
    qel_spatialdist_t* s = spatialdist_at(qel, index);
    if (s == NULL) return -1;
    qel_delaybuffer_t* b = &s->buffer;
    const bool in_event = qel->delay_event_mode != 0;
    /* Content that has not moved since the last sample has nothing new to
     * record outside an event: its inflow point is already there. */
    const bool moved = x != s->last_x || in_event;
    /* At an event the position of the end that received the inflow starts
     * again from its newest content, for a later reversal of direction. */
    if (x > s->last_x || (x == s->last_x && positiveVelocity)) {
        /* Content moves right: inflow at the inlet, outflow at the outlet. */
        if (trim_left_at(qel, s, -s->last_x) != 0) return -1;
        if (moved && record(qel, b, -x, in0, false, in_event) != 0) return -1;
        while (b->size > 1 && point(b, get_tail_index(b) - 1)->t > 1.0 - x) discard_right(b);
        if (in_event) update_position(b, true, kNoPreviousEvent, &s->lposition);
    } else {
        /* Content moves left: the mirror image at the outlet. */
        if (trim_right_at(qel, s, 1.0 - s->last_x) != 0) return -1;
        if (moved && qel_delaybuffer_record_sample(qel, b, 1.0 - x, in1, in_event) != 0) return -1;
        if (in_event) update_position(b, true, kNoNextEvent, &s->rposition);
    }
    s->last_x = x;
    return 0;
}

int qel_spatialdist_event_indicator(qel_t* qel, int index, double x, char positiveVelocity,
                                    double* event_indicator) {
    qel_spatialdist_t* s = spatialdist_at(qel, index);
    if (s == NULL || s->no_event) return -1;
    const bool at_event = qel->atEvent != 0.0;
    if (positiveVelocity) {
        if (at_event) update_position(&s->buffer, true, 1.0 - x, &s->rposition);
        const double previous = qel_delaybuffer_prev_event_time(&s->buffer, &s->rposition);
        *event_indicator = previous == kNoPreviousEvent ? 1.0 : (1.0 - x) - previous;
    } else {
        if (at_event) update_position(&s->buffer, true, -x, &s->lposition);
        const double next = qel_delaybuffer_next_event_time(&s->buffer, &s->lposition);
        *event_indicator = next == kNoNextEvent ? 1.0 : next + x;
    }
    return 0;
}

double qel_spatialdist_event_indicator_exp(qel_t* qel, int index, double x,
                                           char positiveVelocity) {
    double indicator = 1.0;
    qel_spatialdist_event_indicator(qel, index, x, positiveVelocity, &indicator);
    return indicator;
}
