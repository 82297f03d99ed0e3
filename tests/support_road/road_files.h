/* Road files for the tests: paths of the committed ones and small roads
 * written into a fresh temporary folder, removed as the program exits. */
#ifndef ROAD_FILES_H
#define ROAD_FILES_H

#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <string>

#include "temp_folder.h"

namespace road_test {

inline std::string dataFile(const std::string& relative) {
    return std::string(QEL_TEST_DATA_DIR) + "/" + relative;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/* A folder of its own for each call, so that every file is new to the
 * process-wide road registry. It is made in the program's folder, which
 * goes as the program exits: the registry keeps a road by its path as
 * long as the process lives. */
inline std::string freshFolder() {
    if (qel_test::program_folder().path().empty()) return std::string();
    std::string pattern = qel_test::program_folder() / "road_test_XXXXXX";
    char* folder = mkdtemp(&pattern[0]);
    return folder != nullptr ? std::string(folder) : std::string();
}

inline std::string writeFile(const std::string& folder, const std::string& name,
                             const std::string& content) {
    std::string path = folder + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out << content;
    return path;
}

inline std::string writeTempFile(const std::string& name, const std::string& content) {
    return writeFile(freshFolder(), name, content);
}

/* A small LRFI road: unit increments, long sections at v = -1 and 1
 * unless the header says otherwise, each row "z(v=-1) z(v=1)". Extra
 * blocks (each closed by a line "$" but the last) follow the road
 * parameters. */
inline std::string smallRoad(const std::string& roadLines, const std::string& rows,
                             const std::string& extraBlocks = "") {
    return "$CT\nsmall test road\n$\n$ROAD_CRG\nREFERENCE_LINE_INCREMENT = 1.0\n"
           "LONG_SECTION_V_RIGHT = -1.0\nLONG_SECTION_V_LEFT = 1.0\n" +
           roadLines + "$\n" + extraBlocks + "$\n" +
           "$KD_DEFINITION\n#:LRFI\nD:long section 1,m\nD:long section 2,m\n$\n"
           "$$$$$$$$10$$$$$$$$20\n" +
           rows;
}

/* Modifier block that keeps a road where its header places it. */
inline const char* kNoModifiers = "$ROAD_CRG_MODS\n";

/* Rows of the small road with both long sections at the given heights. */
inline std::string flatRows(int n, double z = 0.0) {
    std::string rows;
    char line[32];
    for (int i = 0; i < n; ++i) {
        snprintf(line, sizeof line, "%10.4f%10.4f\n", z, z);
        rows += line;
    }
    return rows;
}

/* A track along a regular polygon of unit sides, flat and 2 m wide (LDFI,
 * with a phi channel): the first `sides` of a polygon of `of` sides, side k
 * heading (k - 1/2) 2 pi / of, u from uBegin to uBegin + sides. With all
 * sides it is a closed track. */
inline std::string polygonRoad(int sides, int of, double uBegin) {
    char line[96];
    snprintf(line, sizeof line, "REFERENCE_LINE_START_U = %.1f\n", uBegin);
    std::string content = std::string("$ROAD_CRG\nREFERENCE_LINE_INCREMENT = 1.0\n"
                                      "LONG_SECTION_V_INCREMENT = 1.0\n") +
                          line +
                          "$\n$KD_DEFINITION\n#:LDFI\nD:reference line phi,rad\n"
                          "D:long section 1,m\nD:long section 2,m\n$$$$\n";
    for (int i = 0; i <= sides; ++i) {
        if (i == 0) {
            snprintf(line, sizeof line, "%20s%20.4f%20.4f\n", "*unused*", 0.0, 0.0);
        } else {
            snprintf(line, sizeof line, "%20.16f%20.4f%20.4f\n", (i - 0.5) * 2.0 * M_PI / of,
                     0.0, 0.0);
        }
        content += line;
    }
    return content;
}

/* A closed track: a regular polygon of 36 unit sides. */
inline std::string circleRoad(double uBegin) {
    return polygonRoad(36, 36, uBegin);
}

}  // namespace road_test

#endif
