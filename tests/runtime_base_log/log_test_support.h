/* Helpers shared by the log tests: the emitted lines without the one-time
 * build notice, and the fixed-width form of a few reals. */
#ifndef QEL_TEST_LOG_SUPPORT_H
#define QEL_TEST_LOG_SUPPORT_H

#include <string>
#include <vector>

#include "bare_instance.h"

namespace qel_test {

inline bool is_build_notice(const std::string& text) {
    return text.find("<QELRuntime>") != std::string::npos;
}

inline std::vector<LogLine> body_lines(const BareInstance& instance) {
    std::vector<LogLine> body;
    for (const LogLine& line : instance.lines()) {
        if (!is_build_notice(line.text)) body.push_back(line);
    }
    return body;
}

inline std::vector<std::string> body_texts(const BareInstance& instance) {
    std::vector<std::string> texts;
    for (const LogLine& line : body_lines(instance)) texts.push_back(line.text);
    return texts;
}

/* The logged lines after the build notice, each followed by a newline. */
inline std::string body_text(const BareInstance& instance) {
    std::string all;
    for (const std::string& text : body_texts(instance)) all += text + "\n";
    return all;
}

/* Reals are written in 30 columns with 16 digits after the point. */
const char kReal1[] = "        1.0000000000000000E+00";
const char kReal2[] = "        2.0000000000000000E+00";
const char kRealMinus1p5[] = "       -1.5000000000000000E+00";

}  // namespace qel_test

#endif
