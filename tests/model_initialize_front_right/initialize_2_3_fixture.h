/* The vehicle model ready for initialization pieces 2 and 3: parameters
 * evaluated and what pieces 0 and 1 leave for the front-right corner set
 * directly: the chassis level and at rest, its orientation the identity,
 * the lower arm at its angle offset, the front mount placed so that the
 * front-right wheel stands upright on the level road. */
#ifndef ZOLMAR5_TEST_INITIALIZE_2_3_FIXTURE_H
#define ZOLMAR5_TEST_INITIALIZE_2_3_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "zolmar5_model.h"

namespace zolmar5_test {

/* Texts of the calls of one runtime function, in order. */
std::vector<std::string> texts_of(const std::vector<zolmar5_trace::Event>& events,
                                  const std::string& function);
/* Entries written more than once. */
std::vector<int> written_twice(const std::vector<zolmar5_trace::Event>& events);

/* The road slot emptied for its lifetime (the road functions then answer
 * with their fallbacks), restored after. */
class EmptyRoadSlot {
public:
    explicit EmptyRoadSlot(qel_t* qel);
    ~EmptyRoadSlot();
    EmptyRoadSlot(const EmptyRoadSlot&) = delete;
    EmptyRoadSlot& operator=(const EmptyRoadSlot&) = delete;

private:
    qel_t* qel_;
    void* saved_;
};

class Initialize23 : public ::testing::Test {
protected:
    Initialize23();

    double& at(int i) { return model.at(i); }
    void set3(int i, double a, double b, double c);
    /* The chassis and the lower arm as pieces 0 and 1 leave them, the front
     * mount at (x, y, height) and the rack-side point beside it. */
    void place_chassis(double x, double y, double height);
    /* The chassis placed so that the front-right hub frame's origin stands
     * `depth` below the tyre's unloaded radius over the road at about x. */
    void stand_on_road(double x, double depth);
    /* Runs piece 2 (then 3) and expects 0. */
    void run2();
    void run3();
    std::vector<zolmar5_trace::Event> traced(model_piece_t piece);

    Zolmar5Model model{3};
};

}  // namespace zolmar5_test

#endif
