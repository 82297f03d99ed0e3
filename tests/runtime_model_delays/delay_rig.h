/* A bare runtime instance with delays and spatial distributions, a clock
 * and the event flags, for driving the operators as a model would. */
#ifndef QEL_TEST_DELAY_RIG_H
#define QEL_TEST_DELAY_RIG_H

#include "bare_instance.h"
#include "qel_delay.h"

namespace qel_test {

class DelayRig {
public:
    DelayRig(int n_delays, int n_spatialdists) {
        instance_.with_vector(4);
        qel()->offs_t = 0;
        EXPECT_EQ(qel_init_delay_if(qel(), n_delays, n_spatialdists, nullptr, nullptr), 0);
    }
    ~DelayRig() { qel_destroy_delay_if(qel()); }

    qel_t* qel() { return instance_.qel(); }
    BareInstance& instance() { return instance_; }
    void at(double t) { *qel_get_t(qel()) = t; }
    void event(bool on) { qel()->atEvent = on ? 1.0 : 0.0; }
    void event_mode(bool on) { qel_delay_set_event_mode(qel(), on ? 1 : 0); }
    qel_delaybuffer_t& delay_buffer(int i) { return qel()->delays[i].buffer; }
    qel_delaybuffer_t& spatial_buffer(int i) { return qel()->spatialdists[i].buffer; }

private:
    BareInstance instance_;
};

}  // namespace qel_test

#endif
