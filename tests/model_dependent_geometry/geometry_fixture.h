/* The vehicle model ready for its dependent-parameter pieces 12 to 16.
 *
 * The pieces before them are not all built, so every element below
 * z[15932] that the pieces may read gets a fixed value of its own (nonzero,
 * of either sign, magnitudes between 0.2 and 1.2): each vector then has a
 * length well above the unit-vector threshold and no divisor is zero. The
 * integer parameters the pieces read get small values, and slot 5 holds a
 * path-position table. Tests set the inputs they are about on top.
 *
 * Helpers count the statements of a run by form, the array descriptors,
 * the checked runtime calls and, through wrapped symbols, the compiled
 * functions and plain runtime functions the pieces call. */
#ifndef ZOLMAR5_TEST_GEOMETRY_FIXTURE_H
#define ZOLMAR5_TEST_GEOMETRY_FIXTURE_H

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "zolmar5_model.h"

namespace zolmar5_test {

/* The five pieces, their runs of the vector and their functions. */
struct PieceRun {
    int number;
    int first, last;
    model_piece_t piece;
};
extern const PieceRun kPieces[5];

/* The fixed input value of element i. */
double generic_value(int i);

/* Calls of compiled functions and plain runtime functions, by name,
 * counted only while a Counting is alive and only when the pieces make
 * them (not from inside a compiled function). */
class Counting {
public:
    Counting();
    ~Counting();
    Counting(const Counting&) = delete;
    Counting& operator=(const Counting&) = delete;
    int operator[](const std::string& name) const;
    int compiled_calls() const;
};

class GeometryPieces : public ::testing::Test {
protected:
    GeometryPieces();

    /* Path table in slot 5: column 2 is the coordinate itself, column 3
     * twice it, linear between -1000 and 1000. */
    void install_path_table();
    /* One-dimensional combi tables in slots 6 and 7. */
    void install_limit_tables();

    /* Runs pieces 12 .. 16 in order; each must return 0. */
    void run_all();
    /* Runs pieces 12 .. n-1 untraced (their results are n's inputs), then
     * piece n traced. */
    std::vector<zolmar5_trace::Event> trace_piece(int n);

    Zolmar5Model model{3};
};

/* Statements by form (the traced build marks each element written), array
 * descriptors laid out and taken, by shape. */
std::map<std::string, int> form_counts(const std::vector<zolmar5_trace::Event>& events);
std::map<std::string, int> descriptor_counts(const std::vector<zolmar5_trace::Event>& events,
                                             const std::string& event);
/* Texts of the calls of one runtime function, in order. */
std::vector<std::string> texts_of(const std::vector<zolmar5_trace::Event>& events,
                                  const std::string& function);
/* Entries read by the statements that write the given entries (the reads
 * recorded since the previous write). */
std::set<int> reads_for(const std::vector<zolmar5_trace::Event>& events,
                        const std::vector<int>& written);

}  // namespace zolmar5_test

#endif
