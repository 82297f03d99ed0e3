/* Vectors and matrices of values. */
#include <gtest/gtest.h>

#include "log_test_support.h"

namespace qel_test {
namespace {

using Texts = std::vector<std::string>;

// Gives whichever node is current at the moment of the call, so it stands for the top level only
// while no other node is open. A handle taken earlier goes stale as a parent for named children
// once another node is entered.
qel_log_node_t root(BareInstance& instance) { return qel_log_get_current_node(instance.log()); }

TEST(LogValues, VectorsHoldTheirValuesOnOneLine) {
    const double reals[] = {1.0, 2.0};
    const int ints[] = {1, -2, 3};
    const char* const strings[] = {"abc", "1x", "a\"b"};
    const int vrefs[] = {3, 40};
    struct Case {
        const char* what;
        void (*write)(qel_log_t* log, qel_log_node_t parent, const void* data, int n);
        const void* data;
        int n;
        std::string written;
    };
    // Lambdas without captures convert to the plain function pointer in Case, which lets writers
    // of different element types share one table. The data travels as an untyped pointer, so each
    // lambda must cast back to the element type of the array in its own row, and n must not exceed
    // that array's length.
    const Case cases[] = {
        {"reals",
         [](qel_log_t* log, qel_log_node_t p, const void* d, int n) {
             qel_log_reals(log, p, logInfo, "x", static_cast<const double*>(d), n);
         },
         reals, 2, std::string("<vector name=\"x\">") + kReal1 + ", " + kReal2 + "</vector>"},
        {"ints",
         [](qel_log_t* log, qel_log_node_t p, const void* d, int n) {
             qel_log_ints(log, p, logInfo, "k", static_cast<const int*>(d), n);
         },
         ints, 3, "<vector name=\"k\">1, -2, 3</vector>"},
        {"strings",
         [](qel_log_t* log, qel_log_node_t p, const void* d, int n) {
             // The three strings cover three forms: abc is written bare, 1x is put in quotes, and
             // a"b is put in quotes with its inner quote doubled.
             qel_log_strings(log, p, logInfo, "s", static_cast<const char* const*>(d), n);
         },
         strings, 3, "<vector name=\"s\">abc, \"1x\", \"a\"\"b\"</vector>"},
        {"vrefs",
         [](qel_log_t* log, qel_log_node_t p, const void* d, int n) {
             // The letter is joined to each number inside hash marks, so 'r' with 3 and 40 gives
             // "#r3#" and "#r40#".
             qel_log_vrefs(log, p, logInfo, "v", 'r', static_cast<const int*>(d), n);
         },
         vrefs, 2, "<vector name=\"v\">\"#r3#\", \"#r40#\"</vector>"},
        {"empty",
         [](qel_log_t* log, qel_log_node_t p, const void* d, int n) {
             // The pointer is valid here and only the count is 0, so the opening and closing tags
             // must appear with nothing between them.
             qel_log_ints(log, p, logInfo, "e", static_cast<const int*>(d), n);
         },
         ints, 0, "<vector name=\"e\"></vector>"},
    };
    for (const Case& c : cases) {
        // A new instance for each case keeps earlier output out of body_texts, which is compared
        // with exactly one line.
        BareInstance instance;
        c.write(instance.log(), root(instance), c.data, c.n);
        EXPECT_EQ(body_texts(instance), Texts{c.written}) << c.what;
    }
}

TEST(LogValues, IndexVectorsCarryTheirFlag) {
    // 'I' and 'R' each map to a flags value, while a letter such as 'x' leaves the flags attribute
    // out altogether.
    const struct {
        char index_type;
        const char* tag;
    } cases[] = {
        {'I', "<vector name=\"i\" flags=\"index\">"},
        {'R', "<vector name=\"i\" flags=\"residual_index\">"},
        {'x', "<vector name=\"i\">"},
    };
    for (const auto& c : cases) {
        BareInstance instance;
        qel_log_t* log = instance.log();
        // The vector stays open between enter and leave, and the values are written one call at a
        // time. The logger supplies the separators, so 4 and then 7 come out as "4, 7".
        qel_log_node_t v = qel_log_enter_index_vector_(log, root(instance), logInfo, "i",
                                                       c.index_type);
        qel_log_int_(log, 4);
        qel_log_int_(log, 7);
        qel_log_leave(log, v);
        EXPECT_EQ(body_texts(instance), Texts{std::string(c.tag) + "4, 7</vector>"})
            << c.index_type;
    }
}

TEST(LogValues, VectorUnderAStaleParentIsWrittenWithoutName) {
    BareInstance instance;
    qel_log_t* log = instance.log();
    // Taken before N is entered, so by the time it serves as the parent below, the current node is
    // N. The logger then reports an error line inside N and still writes the value, but without
    // the name attribute.
    qel_log_node_t top = root(instance);
    qel_log_node_t n = qel_log_enter(log, logInfo, "N");
    const int values[] = {5};
    qel_log_ints(log, top, logInfo, "k", values, 1);
    qel_log_leave(log, n);
    EXPECT_EQ(body_texts(instance),
              (Texts{"<N>",
                     "  Logger error: qel_log_label_: trying to name a child not of the current "
                     "node.",
                     "  <vector>5</vector>", "</N>"}));
}

TEST(LogValues, ValuesWrittenAcrossAnEmitContinueWithoutLeadingComma) {
    BareInstance instance;
    qel_log_t* log = instance.log();
    qel_log_node_t v = qel_log_enter_vector_(log, root(instance), logInfo, "k");
    qel_log_int_(log, 1);
    qel_log_int_(log, 2);
    // The line sent out here already ends in a comma and a blank, so the 3 must open the next line
    // without a separator of its own. That line is also indented by two blanks, because the vector
    // is still open.
    qel_log_emit(log);
    qel_log_int_(log, 3);
    qel_log_leave(log, v);
    EXPECT_EQ(body_texts(instance), (Texts{"<vector name=\"k\">1, 2, ", "  3</vector>"}));
}

TEST(LogValues, MatrixIsWrittenRowByRowFromColumnMajorData) {
    BareInstance instance;
    qel_log_t* log = instance.log();
    qel_log_node_t outer = qel_log_enter(log, logInfo, "Jacobian");
    /* 2 x 3, column by column: rows are (1 3 5) and (2 4 6) */
    const double a[] = {1, 2, 3, 4, 5, 6};
    // The value for row i and column j sits at a[i + 2 * j]. Row 1, column 2 is therefore a[5],
    // which is 6 and ends the second written row.
    qel_log_real_matrix(log, outer, logInfo, "A", a, 2, 3);
    qel_log_leave(log, outer);
    // Builds the expected text of one matrix row: four blanks of indent for the two enclosing
    // nodes, three numbers each padded with eight blanks, and a closing semicolon.
    auto row = [](const char* d1, const char* d2, const char* d3) {
        auto real = [](const char* digit) {
            return std::string("        ") + digit + ".0000000000000000E+00";
        };
        return "    " + real(d1) + ", " + real(d2) + ", " + real(d3) + ";";
    };
    EXPECT_EQ(body_texts(instance),
              (Texts{"<Jacobian>", "  <matrix name=\"A\">", row("1", "3", "5"),
                     row("2", "4", "6"), "  </matrix>", "</Jacobian>"}));
}

TEST(LogValues, SuppressedVectorsAndMatricesWriteNothing) {
    // With this argument logInfo output is dropped while logWarning still gets through. The
    // warning node at the end proves that the log itself works, so the absence of the vector and
    // the matrix is due to their category.
    BareInstance instance(3);
    const double a[] = {1, 2};
    qel_log_reals(instance.log(), root(instance), logInfo, "x", a, 2);
    qel_log_real_matrix(instance.log(), root(instance), logInfo, "A", a, 1, 2);
    qel_log_node(instance.log(), logWarning, "W", "");
    EXPECT_EQ(body_texts(instance), Texts{"<W category=\"warning\"></W>"});
}

}  // namespace
}  // namespace qel_test
