/* MAT files of a few hundred bytes whose headers declare lengths they do
 * not hold: the MAT-file library would allocate what they claim (a version
 * 4 name of 2 GB took 1.6 s and 2.1 GB, a version 5 name as long 1 s and
 * 2.1 GB). They are written here byte by byte, and each is refused before
 * the library reads it, within a second and without growing the process by
 * 100 MB, with a message that says what does not fit. Files the library
 * itself writes, of every version and kind, pass the same check. */
#include <stdint.h>
#include <sys/resource.h>
#include <time.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "dataFiles.h"
#include "mat_fixtures.h"
#include "matioFileStructure.h"
#include "tblAccess.h"
#include "table_test_support.h"

namespace qel_test {
namespace {

/* ---- A writer of MAT-file bytes ------------------------------------------------- */

enum : uint32_t { miINT8 = 1, miINT32 = 5, miUINT32 = 6, miDOUBLE = 9, miMATRIX = 14, miCOMPRESSED = 15 };
// Array classes as they stand in the first word of a matrix's flags element. No flag bits are set
// in these files, so the word equals the class.
enum : uint32_t { mxCELL = 1, mxSTRUCT = 2, mxDOUBLE = 6 };
// This is 2147483632, the number the expected refusals quote. It still fits a signed 32-bit
// integer and is a multiple of 8, so padding would not change it.
const uint32_t kHuge = 0x7FFFFFF0u;

// A builder whose calls can be chained. The byte order in big applies to integers and doubles,
// while raw text goes in unchanged.
struct Bytes {
    bool big = false; /* write integers big-endian */
    std::string b;

    Bytes& u32(uint32_t v) {
        // The value 0x0102 becomes 02 01 00 00, or 00 00 01 02 when big is set. Shifting rather
        // than copying memory makes the result independent of the host's byte order.
        for (int k = 0; k < 4; ++k) b += (char)(big ? v >> (24 - 8 * k) : v >> (8 * k));
        return *this;
    }
    Bytes& f64(double v) {
        uint64_t bits;
        memcpy(&bits, &v, 8);
        for (int k = 0; k < 8; ++k) b += (char)(big ? bits >> (56 - 8 * k) : bits >> (8 * k));
        return *this;
    }
    Bytes& raw(const std::string& s) {
        b += s;
        return *this;
    }
    /* A regular element: type, length (the true one unless given), the
     * payload and its padding to 8 bytes. */
    Bytes& element(uint32_t type, const std::string& payload, uint32_t declared = 0) {
        // A declared length of 0 stands for the true one, so this argument cannot be used to claim
        // an empty payload.
        u32(type).u32(declared != 0 ? declared : (uint32_t)payload.size()).raw(payload);
        // A payload of 3 bytes gets 5 zeros and one of 8 gets none, thanks to the outer remainder.
        // The padding follows the true size, so a false length does not move the elements behind
        // it.
        b.append((8 - payload.size() % 8) % 8, '\0');
        return *this;
    }
    // Nested parts must be built with a writer from here, since a plain Bytes would fall back to
    // little-endian inside a big-endian file.
    Bytes sub() const {
        Bytes s;
        s.big = big;
        return s;
    }
};

std::string header5(bool big) {
    std::string h = "MATLAB 5.0 MAT-file, written for a test of corrupted headers";
    // Text of 116 bytes, 8 zero bytes, 2 for the version and 2 for the byte order mark make 128,
    // which is why a refusal below speaks of the element at byte 128.
    h.resize(116, ' ');
    h.append(8, '\0');
    // The explicit length of 2 is needed because the strings contain a zero byte, which would
    // otherwise end them.
    h += big ? std::string("\x01\x00", 2) : std::string("\x00\x01", 2);
    h += big ? "MI" : "IM";
    return h;
}

/* The body of a matrix element: flags, dimensions, name and what follows. */
std::string matrix_body(const Bytes& w, uint32_t cls, const std::vector<uint32_t>& dims, const std::string& name,
                        const std::string& rest, uint32_t name_declared = 0, uint32_t dims_declared = 0) {
    Bytes flags = w.sub();
    flags.u32(cls).u32(0);
    Bytes d = w.sub();
    for (uint32_t v : dims) d.u32(v);
    Bytes body = w.sub();
    // The format fixes this order: flags, dimensions, name, then the data. The two declared
    // lengths are 0 unless a test wants one of them to be false.
    body.element(miUINT32, flags.b).element(miINT32, d.b, dims_declared).element(miINT8, name, name_declared);
    return body.b + rest;
}

std::string doubles(const Bytes& w, int n) {
    Bytes v = w.sub();
    for (int i = 0; i < n; ++i) v.f64(i);
    Bytes e = w.sub();
    e.element(miDOUBLE, v.b);
    return e.b;
}

std::string file5(bool big, const std::string& elements) { return header5(big) + elements; }

std::string matrix5(const Bytes& w, const std::string& body, uint32_t declared = 0) {
    Bytes e = w.sub();
    // No padding is added, because a body made of padded elements already ends on a multiple of 8.
    e.u32(miMATRIX).u32(declared != 0 ? declared : (uint32_t)body.size()).raw(body);
    return e.b;
}

std::string compressed5(const Bytes& w, const std::string& element, uint32_t declared = 0) {
    // The buffer starts at the worst case size. compress2 then sets n to the bytes really used,
    // and the string is cut to that before its length is written.
    uLongf n = compressBound(element.size());
    std::string z(n, '\0');
    compress2((Bytef*)&z[0], &n, (const Bytef*)element.data(), element.size(), 6);
    z.resize(n);
    Bytes e = w.sub();
    e.u32(miCOMPRESSED).u32(declared != 0 ? declared : (uint32_t)z.size()).raw(z);
    return e.b;
}

/* A version 4 variable "tab" of 2 x 2 doubles. */
std::string file4(int32_t name_length) {
    Bytes w;
    // Five 32-bit words precede the name: type, rows, columns, imaginary flag and name length. The
    // name takes 4 bytes with its terminating zero, so any other name_length is a false claim.
    w.u32(0).u32(2).u32(2).u32(0).u32((uint32_t)name_length).raw(std::string("tab\0", 4));
    for (int i = 0; i < 4; ++i) w.f64(i);
    return w.b;
}

std::string padded(std::string s, size_t size) {
    // Only lengthens; a string that already has the size or more is returned whole.
    if (s.size() < size) s.append(size - s.size(), '\0');
    return s;
}

/* Cells nested depth deep, the innermost a 1 x 1 double. */
std::string nested_cells(const Bytes& w, int depth) {
    std::string inner = matrix5(w, matrix_body(w, mxDOUBLE, {1, 1}, "", doubles(w, 1)));
    // Each round wraps the previous matrix in a 1 x 1 cell array, so every level has honest
    // lengths and only the depth grows.
    for (int k = 0; k < depth; ++k) inner = matrix5(w, matrix_body(w, mxCELL, {1, 1}, "", inner));
    return inner;
}

// what labels a failing case in the test output, and reason is the part of the log message that
// shows the file was refused on the intended ground.
struct CorruptFile {
    const char* what;
    std::string bytes;
    const char* reason; /* in the refusal */
};

std::vector<CorruptFile> corrupt_files() {
    Bytes le;
    Bytes be;
    be.big = true;
    const std::string table = doubles(le, 4);
    // Both dimensions are close to 2^31, so their product is about 2^62 cells, and not one of them
    // follows.
    const std::string cells = matrix_body(le, mxCELL, {kHuge, kHuge}, "tab", "");
    const std::string fields = [&] {
        Bytes s = le.sub();
        // A small element packs its length, 4, into the upper half of the first word and its type
        // into the lower half, with the data in the second word. Here the data say that each field
        // name takes 4 bytes.
        s.u32(4u << 16 | miINT32).u32(4); /* small element: field names of 4 bytes */
        s.element(miINT8, std::string("a\0\0\0", 4));
        // The 4 bytes of names make one field, so 2147483632 elements of one field give the count
        // quoted in the refusal.
        return matrix_body(le, mxSTRUCT, {kHuge, 1}, "tab", s.b);
    }();
    const std::string field_names = [&] {
        Bytes s = le.sub();
        s.u32(4u << 16 | miINT32).u32(4);
        s.u32(miINT8).u32(kHuge).raw("abc");
        // The dimensions are an honest 1 x 1 here, so that the length of the field names is the
        // only false claim.
        return matrix_body(le, mxSTRUCT, {1, 1}, "tab", s.b);
    }();
    // Compressed files can lie in two places: in the outer length, which the file size disproves,
    // or in the tag that appears after inflating. Deflate cannot expand data more than about 1032
    // times, so the compressed size puts a limit on the second claim as well.
    return {
        {"version 4 name of 2 GB", padded(file4((int32_t)0x7FFFFFFF), 271), "declares a name of 2147483647 bytes"},
        {"version 4 name of no bytes", padded(file4(0), 271), "declares a name of 0 bytes"},
        {"version 5 element longer than its file",
         padded(file5(false, matrix5(le, matrix_body(le, mxDOUBLE, {2, 2}, "tab", table), kHuge)), 300),
         "the element at byte 128 declares 2147483632 bytes"},
        {"version 5 name of 2 GB",
         padded(file5(false, matrix5(le, matrix_body(le, mxDOUBLE, {2, 2}, "tab", table, kHuge))), 400),
         "the array name"},
        {"version 5 dimensions of 2 GB",
         padded(file5(false, matrix5(le, matrix_body(le, mxDOUBLE, {2, 2}, "tab", table, 0, kHuge))), 400),
         "the dimensions"},
        {"version 5 cell array of 2^62 cells", padded(file5(false, matrix5(le, cells)), 609), "cells where"},
        {"version 5 structure of 2^31 elements", padded(file5(false, matrix5(le, fields)), 500),
         "declares 2147483632 fields"},
        {"version 5 field names of 2 GB", padded(file5(false, matrix5(le, field_names)), 500), "the field names"},
        {"version 5 cells nested 40 deep", file5(false, nested_cells(le, 40)), "nests cells or fields deeper"},
        {"big-endian version 5 name of 2 GB",
         padded(file5(true, matrix5(be, matrix_body(be, mxDOUBLE, {2, 2}, "tab", doubles(be, 4), kHuge))), 400),
         "the array name"},
        {"compressed element longer than its file",
         file5(false, compressed5(le, matrix5(le, matrix_body(le, mxDOUBLE, {2, 2}, "tab", table)), kHuge)),
         "declares 2147483632 bytes"},
        {"compressed matrix of more than 1032 times its compressed bytes",
         file5(false, compressed5(le, matrix5(le, matrix_body(le, mxDOUBLE, {2, 2}, "tab", table), kHuge))),
         "more than its"},
        {"compressed cell array of 2^62 cells", file5(false, compressed5(le, matrix5(le, cells))),
         "cells where"},
        {"compressed element that does not inflate",
         file5(false, [&] {
             Bytes e = le.sub();
             // The length of 64 is true, only the content is wrong. The letter x is 0x78, and two
             // of them read as 30840, which is not a multiple of 31 as a zlib header must be.
             e.u32(miCOMPRESSED).u32(64).raw(std::string(64, 'x'));
             return e.b;
         }()),
         "cannot be inflated"},
    };
}

double seconds() {
    timespec ts;
    // The monotonic clock is not moved by changes of the system time, which could otherwise
    // distort a measured interval.
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + 1e-9 * ts.tv_nsec;
}

long peak_kilobytes() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    // On Linux this is the highest resident size so far in kilobytes; it never falls, even after
    // memory is given back.
    return usage.ru_maxrss;
}

class MatCorruptedFiles : public TablesTest {
protected:
    void TearDown() override {
        // Runs after a failed assertion too, so a table left open by an aborted loop is still
        // closed, and before the base class takes down its part.
        QuorvelTable1dClose(table_);
        TablesTest::TearDown();
    }
    // Stays null in the tests that make no table, so closing must accept null.
    QuorvelTable1D* table_ = nullptr;
};

const int kPathSize[] = {3, 2};

TEST_F(MatCorruptedFiles, TableFileIsRefusedBeforeTheLibraryAllocatesWhatItsHeadersClaim) {
    const long peak_before = peak_kilobytes();
    for (const CorruptFile& c : corrupt_files()) {
        // Keeps the files tiny, so that large memory use or a long run could only come from what
        // the headers claim.
        ASSERT_LT(c.bytes.size(), 2500u) << c.what;
        const std::string file = writeFile("corrupt.mat", c.bytes);
        // Done before the table is created, so the refusal is found whether it is logged at
        // creation or at the first evaluation.
        clearLog();
        const double started = seconds();
        // Closes the table of the previous file before its pointer is overwritten.
        QuorvelTable1dClose(table_);
        table_ = QuorvelTable1dCreate(1, 1, 1, 2, "corrupt", "tab", file.c_str(), nullptr, (int*)kPathSize);
        EXPECT_TRUE(raises([&] { QuorvelTableInterp1(table_, 2, 0.5); })) << c.what;
        EXPECT_LT(seconds() - started, 1.0) << c.what;
        EXPECT_TRUE(logged("TableMatFile:: File \"" + file + "\" is corrupted: ")) << c.what << "\n" << log();
        EXPECT_TRUE(logged(c.reason)) << c.what << "\n" << log();
    }
    // The limit is 100 MB in kilobytes. As the peak cannot fall, one check after the loop covers
    // every file, and a single believed claim of 2 GB would exceed it.
    EXPECT_LT(peak_kilobytes() - peak_before, 100 * 1024);
}

TEST_F(MatCorruptedFiles, DataFileIsRefusedAsWell) {
    const CorruptFile c = corrupt_files()[0];
    const std::string file = writeFile("corrupt.mat", c.bytes);
    int size[2] = {0, 0};
    // A corrupted data file is logged and the call returns, unlike a table, whose evaluation
    // raises an error.
    EXPECT_FALSE(raises([&] { MatReadMatrixSizes(file.c_str(), "tab", size); }));
    EXPECT_TRUE(logged("MatDataFile:: File \"" + file + "\" is corrupted: ")) << log();
}

TEST_F(MatCorruptedFiles, FilesTheLibraryWritesPass) {
    // The order matters: version 4 is given only the first two entries, so the plain matrices must
    // stay in front.
    const std::vector<MatVariable> vars = {
        {"tab", 3, 2, {0, 1, 1, 2, 2, 4}},
        {"single", 2, 2, {1, 2, 3, 4}, MatKind::Single},
        {"ints", 2, 2, {1, 2, 3, 4}, MatKind::Int32},
        {"complex", 1, 2, {1, 2}, MatKind::Complex},
        {"cube", 2, 2, {1, 2, 3, 4}, MatKind::Rank3},
        {"s", 2, 2, {1, 2, 3, 4}, MatKind::Struct, "field"},
    };
    struct Version {
        mat_ft version;
        matio_compression compression;
        size_t kinds; /* version 4 holds the plain matrices only */
    };
    const Version versions[] = {{MAT_FT_MAT4, MAT_COMPRESSION_NONE, 2},
                                {MAT_FT_MAT5, MAT_COMPRESSION_NONE, vars.size()},
                                {MAT_FT_MAT5, MAT_COMPRESSION_ZLIB, vars.size()},
                                {MAT_FT_MAT73, MAT_COMPRESSION_NONE, vars.size()}};
    for (const Version& v : versions) {
        const std::string file = path("good.mat");
        // Removes the file of the previous version, so that each round starts from nothing.
        remove(file.c_str());
        ASSERT_TRUE(writeMatFile(file, v.version,
                                 std::vector<MatVariable>(vars.begin(), vars.begin() + (long)v.kinds),
                                 v.compression))
            << v.version;
        char why[256];
        EXPECT_EQ(matioFileStructureFits(file.c_str(), why, sizeof why), 1) << v.version << ": " << why;
    }
    /* A cell array with an absent cell, which the library writes as
     * nothing; cells nested five deep. */
    const std::string absent = path("absent_cell.mat");
    mat_t* mat = Mat_CreateVer(absent.c_str(), nullptr, MAT_FT_MAT5);
    ASSERT_NE(mat, nullptr);
    size_t none[2] = {0, 0};
    size_t three[2] = {1, 3};
    matvar_t* cells3[3] = {Mat_VarCreate(nullptr, MAT_C_DOUBLE, MAT_T_DOUBLE, 2, none, nullptr, 0), nullptr,
                           Mat_VarCreate(nullptr, MAT_C_DOUBLE, MAT_T_DOUBLE, 2, none, nullptr, 0)};
    matvar_t* cell = Mat_VarCreate("c", MAT_C_CELL, MAT_T_CELL, 2, three, cells3, 0);
    ASSERT_EQ(Mat_VarWrite(mat, cell, MAT_COMPRESSION_NONE), 0);
    // Freeing the cell array also frees the two cells it holds, so they must not be freed on their
    // own.
    Mat_VarFree(cell);
    // The file must be closed before it is checked, so that everything written is on disk.
    Mat_Close(mat);
    char why[256];
    EXPECT_EQ(matioFileStructureFits(absent.c_str(), why, sizeof why), 1) << why;
    const std::string cells = path("cells.mat");
    // Five levels have to pass, where the forty of the corrupted list are refused. The comparison
    // makes sure the bytes went to the path that is checked next.
    ASSERT_EQ(writeFile("cells.mat", file5(false, nested_cells(Bytes(), 5))), cells);
    // Null with size 0 is accepted by callers who do not want the reason.
    EXPECT_EQ(matioFileStructureFits(cells.c_str(), nullptr, 0), 1);
    // A file that does not exist passes, since there is no structure to object to; failing to open
    // it is reported by the readers themselves.
    EXPECT_EQ(matioFileStructureFits(path("absent.mat").c_str(), nullptr, 0), 1);
}

}  // namespace
}  // namespace qel_test
