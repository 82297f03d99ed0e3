/* The structured log of a runtime instance.
 *
 * A message is a tree of XML-like nodes with a type, an optional name, a
 * category and content. The log builds one output line at a time and hands
 * each finished line to the host's emit-log callback, optionally copying it
 * into an XML file. Operations whose names end in an underscore only add
 * text; the same names without it also emit the buffered line. */
#ifndef QEL_LOG_H
#define QEL_LOG_H

#include <stdio.h>

/* Fixed underlying type: callers pass verbosity levels beyond the named values. */
typedef enum qel_log_category_e : int {
    logError = 0,
    logWarning = 1,
    logInfo = 2
    /* 4 and more: verbosity levels, written only when log_level reaches them */
} qel_log_category_t;

typedef enum {
    logFlagIndex = 1,
    logFlagResidualIndex = 2
} log_flag_t;

typedef struct {
    unsigned char logging_on_flag;
    int log_level;
    int user_log_level;
    int default_log_level;
    int copy_log_to_file_flag;
    double log_stop_time;
    double log_start_time;
} qel_log_options_t;

struct qel_callbacks_t;

typedef struct {
    int inner_id;
} qel_log_node_t;

typedef struct {
    char* msg;
    int len;
    int alloced;
} buf_t;

typedef struct {
    int id;
    qel_log_category_t c;
    const char* type;
    qel_log_category_t severest_category;
} frame_t;

typedef struct qel_log_t {
    buf_t buf;
    int filtering_enabled;
    FILE* log_file;
    int initialized;
    qel_log_category_t c;
    qel_log_category_t severest_category;
    const char* next_name;
    int leafdim;
    frame_t* frames;
    int topindex;
    int alloced_frames;
    int id_counter;
    struct qel_callbacks_t* qel_callbacks;
    qel_log_options_t* options;
    int outstanding_comma;
} qel_log_t;

/* Life cycle and control */
qel_log_t* qel_log_init(struct qel_callbacks_t* callbacks);
void qel_log_delete(qel_log_t* log);
void qel_log_emit(qel_log_t* log);
void qel_log_set_filtering(qel_log_t* log, int enabled);
qel_log_node_t qel_log_get_current_node(qel_log_t* log);
const char* qel_log_get_build_date(void);

/* Nodes */
void qel_log_node(qel_log_t* log, qel_log_category_t c, const char* type, const char* fmt, ...);
qel_log_node_t qel_log_enter_(qel_log_t* log, qel_log_category_t c, const char* type);
qel_log_node_t qel_log_enter(qel_log_t* log, qel_log_category_t c, const char* type);
qel_log_node_t qel_log_enter_fmt(qel_log_t* log, qel_log_category_t c, const char* type,
                                 const char* fmt, ...);
void qel_log_fmt_(qel_log_t* log, qel_log_node_t node, qel_log_category_t c, const char* fmt, ...);
void qel_log_fmt(qel_log_t* log, qel_log_node_t node, qel_log_category_t c, const char* fmt, ...);
void qel_log_leave_(qel_log_t* log, qel_log_node_t node);
void qel_log_leave(qel_log_t* log, qel_log_node_t node);
void qel_log_unwind(qel_log_t* log, qel_log_node_t node);
void qel_log_leave_all(qel_log_t* log);
int qel_log_label_(qel_log_t* log, qel_log_node_t node, const char* name);

/* Values */
qel_log_node_t qel_log_enter_vector_(qel_log_t* log, qel_log_node_t node, qel_log_category_t c,
                                     const char* name);
qel_log_node_t qel_log_enter_index_vector_(qel_log_t* log, qel_log_node_t node,
                                           qel_log_category_t c, const char* name,
                                           char index_type);
void qel_log_real_(qel_log_t* log, double x);
void qel_log_int_(qel_log_t* log, int x);
void qel_log_string_(qel_log_t* log, const char* x);
void qel_log_vref_(qel_log_t* log, char t, int vref);
void qel_log_reals(qel_log_t* log, qel_log_node_t parent, qel_log_category_t c, const char* name,
                   const double* data, int n);
void qel_log_ints(qel_log_t* log, qel_log_node_t parent, qel_log_category_t c, const char* name,
                  const int* data, int n);
void qel_log_strings(qel_log_t* log, qel_log_node_t parent, qel_log_category_t c,
                     const char* name, const char* const* data, int n);
void qel_log_vrefs(qel_log_t* log, qel_log_node_t parent, qel_log_category_t c, const char* name,
                   char t, const int* vrefs, int n);
void qel_log_real_matrix(qel_log_t* log, qel_log_node_t parent, qel_log_category_t c,
                         const char* name, const double* data, int m, int n);

/* Comments */
void qel_log_comment_(qel_log_t* log, qel_log_category_t c, const char* msg);
void qel_log_comment(qel_log_t* log, qel_log_category_t c, const char* msg);

/* Used by the host side */
const char* qel_callback_log_category_to_string(qel_log_category_t c);
qel_log_category_t severest(qel_log_category_t c1, qel_log_category_t c2);
qel_log_category_t clamp_category(qel_log_category_t c);
void file_logger(FILE* out, FILE* err, qel_log_category_t category,
                 qel_log_category_t severest_category, const char* message);

#endif
