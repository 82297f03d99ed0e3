/* An instance of the bouncing-ball test model whose log lines are
 * captured, for white-box tests of the runtime. */
#ifndef QEL_TEST_BALL_INSTANCE_H
#define QEL_TEST_BALL_INSTANCE_H

#include <stdlib.h>

#include <string>

#include "bouncing_ball.h"
#include "qel.h"
#include "qel_model.h"

/* Sets up a runtime instance of the model with logging on and collects its log lines in a string
   that tests can search. The constructor fills in the callbacks before handing them to the
   runtime; tests then reach into the instance directly or through its vector of reals. The string
   is passed as the callbacks' model data, so the static log function can find it. */
class BallInstance {
public:
    BallInstance() {
        qel = static_cast<qel_t*>(calloc(1, sizeof(qel_t)));
        qel_callbacks_t* cb = &qel->qel_callbacks;
        cb->log_options.logging_on_flag = 1;
        cb->log_options.log_level = 6;
        cb->log_options.user_log_level = 6;
        cb->log_options.default_log_level = 6;
        cb->log_options.log_start_time = -1e20;
        cb->log_options.log_stop_time = 1e20;
        cb->emit_log = emit;
        cb->is_log_category_emitted = emitted;
        cb->model_name = "BouncingBall";
        cb->instance_name = "white-box";
        cb->model_data = &log;
        qel_new(&qel, cb);
    }
    ~BallInstance() {
        /* Runs before the members are destroyed, so lines logged during deletion still have a
           string to go to. The struct itself was allocated here and is freed here. */
        qel_delete(qel);
        free(qel);
    }
    double& z(int index) { return (*qel->z)[index]; }
    bool logged(const std::string& s) const { return log.find(s) != std::string::npos; }
    int count(const std::string& s) const {
        int n = 0;
        for (size_t p = log.find(s); p != std::string::npos; p = log.find(s, p + 1)) ++n;
        return n;
    }

    qel_t* qel;
    std::string log;

private:
    static void emit(qel_callbacks_t* cb, qel_log_category_t, qel_log_category_t, const char* m) {
        static_cast<std::string*>(cb->model_data)->append(m).append("\n");
    }
    static int emitted(qel_callbacks_t* cb, qel_log_category_t c) {
        const int level = cb->log_options.log_level;
        return c == logWarning ? level > 2 : c == logInfo ? level > 3 : 1;
    }
};

#endif
