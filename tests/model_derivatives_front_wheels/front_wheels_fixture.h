/* The vehicle model ready for derivative pieces 6 and 7: parameters
 * evaluated, and what the earlier pieces would leave set directly where a
 * test needs it. Expected write orders of both pieces, written from the
 * model's sorted equations, and helpers over recorded events. */
#ifndef ZOLMAR5_TEST_FRONT_WHEELS_FIXTURE_H
#define ZOLMAR5_TEST_FRONT_WHEELS_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zolmar5_model.h"

namespace zolmar5_test {

/* Entries that pieces 6 and 7 write, in order, each group separately. */
struct WriteGroup {
    int number;
    std::vector<int> entries;
};
std::vector<WriteGroup> expected_groups_6();
std::vector<WriteGroup> expected_groups_7();
std::vector<int> concatenated(const std::vector<WriteGroup>& groups);

/* Texts of the calls of one runtime function, in order. */
std::vector<std::string> texts_of(const std::vector<zolmar5_trace::Event>& events,
                                  const std::string& function);
/* The events between the write of entry `from` and that of entry `to`
 * (both included). */
std::vector<zolmar5_trace::Event> between(const std::vector<zolmar5_trace::Event>& events,
                                          int from, int to);

class Pieces67 : public ::testing::Test {
protected:
    Pieces67();

    double& at(int i) { return model.at(i); }
    void set3(int i, double a, double b, double c);
    void set33(int i, const double (&m)[9]);
    /* An upright front-right wheel over the road at longitudinal position
     * x: its upright and bearing frames as the identity, so that the hub
     * rows are those of the mount rotation. */
    void place_front_right_hub(double x);
    /* Position-level values of the front linkages and stabilizer that the
     * velocity statements divide by, away from zero: root temporaries,
     * sine and cosine terms, rod lengths. */
    void steady_front_linkages();

    Zolmar5Model model{3};
};

}  // namespace zolmar5_test

#endif
