/* The vehicle model ready for initialization pieces 0 and 1: parameters
 * and start values evaluated, the instance in its initialization state
 * (atInitial and atEvent set, no event hysteresis, every domain warning
 * logged), and helpers to run a single section of a piece. */
#ifndef ZOLMAR5_TEST_FRONT_LEFT_FIXTURE_H
#define ZOLMAR5_TEST_FRONT_LEFT_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "initialize_front_left_sections.h"
#include "zolmar5_model.h"

namespace zolmar5_test {

typedef void (*section_t)(qel_t*);

/* Texts of the calls of one runtime function, in order. */
std::vector<std::string> texts_of(const std::vector<zolmar5_trace::Event>& events,
                                  const std::string& function);
/* Texts of the checked mathematics of an event list, in order. */
std::vector<std::string> checked_texts(const std::vector<zolmar5_trace::Event>& events);
/* The same double, bit for bit (a NaN equals a NaN of the same bits). */
bool same_bits(double a, double b);

class Pieces01 : public ::testing::Test {
protected:
    Pieces01();

    double& at(int i) { return model.at(i); }
    void set3(int i, double a, double b, double c);
    /* Runs one section as the pieces run it; -1 when it threw. */
    int run_section(section_t section);
    int run_section_traced(section_t section, std::vector<zolmar5_trace::Event>* events);
    /* Runs piece 0 (and piece 1) on the evaluated parameters, so that a
     * section finds what the earlier ones wrote. */
    void run_piece0();
    void run_pieces();

    Zolmar5Model model{3};
};

}  // namespace zolmar5_test

#endif
