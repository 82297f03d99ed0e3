/* A one-argument table asked at an abscissa that is not a number answers
 * NaN: the interval search never runs with it, so no row is picked. A
 * path length of zero, for instance, makes the wrapped path coordinate
 * NaN. */
#include <math.h>

#include <memory>
#include <vector>

#include "QuorvelTable1D.h"
#include "tblAccess.h"
#include "table_test_support.h"

namespace qel_test {
namespace {

const int kKinds[] = {QUORVEL_INTERP_LINEAR,          QUORVEL_INTERP_AKIMA,   QUORVEL_INTERP_CONSTANT,
                      QUORVEL_INTERP_FRITSCH_BUTLAND, QUORVEL_INTERP_STEFFEN, QUORVEL_INTERP_MAKIMA};

class TableNanAbscissaTest : public TablesTest {
protected:
    std::unique_ptr<QuorvelTable1D> make(int kind, std::vector<double> data, int rows) {
        int sizes[2] = {rows, 3};
        auto table = std::make_unique<QuorvelTable1D>(kind, QUORVEL_EXTRAP_LAST_TWO_POINTS,
                                                      QUORVEL_EXTRAP_HOLD, QUORVEL_TABLE_FROM_ARRAY,
                                                      "path", "path", "NoName", data.data(), sizes);
        EXPECT_TRUE(table->isLoaded());
        return table;
    }
};

TEST_F(TableNanAbscissaTest, EveryKindAnswersNanForValueAndDerivatives) {
    const std::vector<double> data = {0, 0, 1, 10, 5, 2, 20, 7, 4, 40, 9, 8};
    for (int kind : kKinds) {
        auto t = make(kind, data, 4);
        /* once after a query inside, so that a remembered interval exists */
        const double inside = t->interp(2, 12.0);
        EXPECT_FALSE(isnan(inside)) << kind;
        EXPECT_TRUE(isnan(t->interp(2, NAN))) << kind;
        EXPECT_TRUE(isnan(t->interp(3, NAN))) << kind;
        EXPECT_TRUE(isnan(t->interpDer(2, NAN, 1.0))) << kind;
        EXPECT_TRUE(isnan(t->interpDerDer(2, NAN, 1.0, 1.0))) << kind;
        /* the table is still usable afterwards */
        EXPECT_EQ(t->interp(2, 12.0), inside) << kind;
    }
}

TEST_F(TableNanAbscissaTest, SingleRowTableAnswersNan) {
    auto t = make(QUORVEL_INTERP_LINEAR, {3, 7, 8}, 1);
    EXPECT_TRUE(isnan(t->interp(2, NAN)));
    EXPECT_EQ(t->interp(2, 1.0), 7.0);
}

TEST_F(TableNanAbscissaTest, AccessFunctionAnswersNan) {
    const std::vector<double> data = {0, 0, 1, 10, 5, 2};
    auto t = make(QUORVEL_INTERP_CONSTANT, data, 2);
    EXPECT_TRUE(isnan(QuorvelTableInterp1(t.get(), 2, NAN)));
    EXPECT_TRUE(isnan(QuorvelTableInterp1Der(t.get(), 3, NAN, 1.0)));
}

}  // namespace
}  // namespace qel_test
