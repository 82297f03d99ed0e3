/* A tiny model whose equations each test writes itself, for white-box
 * tests of initialization and event handling. One state x, one real input,
 * one algebraic, one discrete real, integer and boolean, two switches and
 * one event indicator. The callbacks run the functions of `script`; a test
 * sets the ones it needs (null ones do nothing). */
#ifndef SCRIPTED_MODEL_H
#define SCRIPTED_MODEL_H

#include <string>
#include <vector>

#include "qel.h"

enum {
    SM_P = 0, SM_LOG_LEVEL = 1, SM_DER_X = 2, SM_X = 3, SM_U = 4, SM_A = 5, SM_TIME = 6,
    SM_D = 8, SM_COUNT = 9, SM_FLAG = 10, SM_SW0 = 11, SM_SW1 = 12
};

struct Script {
    int (*derivatives)(qel_t* qel);
    int (*initialize)(qel_t* qel);
    int (*next_time_event)(qel_t* qel, qel_time_event_t* event);
};

extern Script script;

/* Value and previous value of an entry of the vector. */
double& sm(qel_t* qel, int index);
double sm_pre(qel_t* qel, int index);

/* An instance of the scripted model with a log that keeps every line. */
class ScriptedInstance {
public:
    explicit ScriptedInstance(int log_level = 5);
    ~ScriptedInstance();
    ScriptedInstance(const ScriptedInstance&) = delete;
    ScriptedInstance& operator=(const ScriptedInstance&) = delete;

    qel_t* qel() { return qel_; }
    std::string log() const;
    bool logged(const std::string& needle) const { return log().find(needle) != std::string::npos; }
    int count(const std::string& needle) const;
    void clear_log() { lines_.clear(); }
    void set_time(double t);

private:
    static void emit(qel_callbacks_t* callbacks, qel_log_category_t category,
                     qel_log_category_t severest, const char* message);
    static int emitted(qel_callbacks_t* callbacks, qel_log_category_t category);

    qel_t* qel_;
    std::vector<std::string> lines_;
};

#endif
