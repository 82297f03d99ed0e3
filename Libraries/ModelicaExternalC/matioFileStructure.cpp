#include "matioFileStructure.h"

#include "matioFileSize.h"

#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <zlib.h>

namespace {

/* Version 5 data types and array classes of the MAT-file format. */
constexpr uint32_t miINT8 = 1;
constexpr uint32_t miINT32 = 5;
constexpr uint32_t miUINT32 = 6;
constexpr uint32_t miMATRIX = 14;
constexpr uint32_t miCOMPRESSED = 15;
constexpr uint32_t mxCELL = 1;
constexpr uint32_t mxSTRUCT = 2;
constexpr uint32_t mxOBJECT = 3;

constexpr size_t kHeaderBytes = 128;
constexpr uint64_t kLargestCompressionRatio = QEL_ZLIB_LARGEST_RATIO;
/* Cells and fields nest; deeper than any table file needs. */
constexpr int kMaxDepth = 32;

uint32_t swapped(uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

/* Bytes read one after another: a region of the file, or the inflated
 * content of a compressed element. */
class Source {
public:
    virtual ~Source() = default;
    virtual bool read(void* out, size_t n) = 0;
    virtual bool skip(uint64_t n) = 0;
};

class FileRegion : public Source {
public:
    FileRegion(FILE* fp, uint64_t start, uint64_t length) : fp_(fp), left_(length) {
        ok_ = fseeko(fp_, (off_t)start, SEEK_SET) == 0;
    }
    bool read(void* out, size_t n) override {
        if (!ok_ || n > left_ || fread(out, 1, n, fp_) != n) return false;
        left_ -= n;
        return true;
    }
    bool skip(uint64_t n) override {
        if (!ok_ || n > left_ || fseeko(fp_, (off_t)n, SEEK_CUR) != 0) return false;
        left_ -= n;
        return true;
    }

private:
    FILE* fp_;
    uint64_t left_;
    bool ok_;
};

class Inflated : public Source {
public:
    Inflated(FILE* fp, uint64_t start, uint64_t compressed) : fp_(fp), left_(compressed) {
        memset(&zs_, 0, sizeof zs_);
        ok_ = fseeko(fp_, (off_t)start, SEEK_SET) == 0 && inflateInit(&zs_) == Z_OK;
        initialized_ = ok_;
    }
    ~Inflated() override {
        if (initialized_) inflateEnd(&zs_);
    }
    bool read(void* out, size_t n) override { return take((unsigned char*)out, n); }
    bool skip(uint64_t n) override { return take(nullptr, n); }

private:
    /* n bytes of output, copied to out when given. */
    bool take(unsigned char* out, uint64_t n) {
        while (n > 0) {
            if (pos_ == len_ && !fill()) return false;
            const size_t k = (size_t)(n < len_ - pos_ ? n : len_ - pos_);
            if (out != nullptr) {
                memcpy(out, out_ + pos_, k);
                out += k;
            }
            pos_ += k;
            n -= k;
        }
        return true;
    }
    bool fill() {
        if (!ok_ || ended_) return false;
        zs_.next_out = out_;
        zs_.avail_out = sizeof out_;
        while (zs_.avail_out == sizeof out_) {
            if (zs_.avail_in == 0) {
                if (left_ == 0) return false; /* the stream ends early */
                const size_t want = left_ < sizeof in_ ? (size_t)left_ : sizeof in_;
                if (fread(in_, 1, want, fp_) != want) return false;
                left_ -= want;
                zs_.next_in = in_;
                zs_.avail_in = (uInt)want;
            }
            const int r = inflate(&zs_, Z_NO_FLUSH);
            if (r == Z_STREAM_END) {
                ended_ = true;
                break;
            }
            if (r != Z_OK) return false;
        }
        pos_ = 0;
        len_ = sizeof out_ - zs_.avail_out;
        return len_ > 0;
    }

    FILE* fp_;
    uint64_t left_;
    z_stream zs_;
    bool ok_ = false;
    bool initialized_ = false;
    bool ended_ = false;
    unsigned char in_[4096];
    unsigned char out_[4096];
    size_t pos_ = 0;
    size_t len_ = 0;
};

class Checker {
public:
    Checker(FILE* fp, uint64_t size, char* why, size_t whySize)
        : fp_(fp), size_(size), why_(why), whySize_(whySize) {}

    /* The library allocates a version 4 variable's name as long as its
     * header says; its values it reads where they lie (a variable that
     * declares more than the file holds is refused when it is read). A
     * header whose type no version 4 file has ends the variables, as it
     * ends them for the library, as does a variable whose values run past
     * the end. */
    bool version4() {
        uint64_t at = 0;
        for (int k = 1; size_ - at >= 20; ++k) {
            int32_t h[5];
            FileRegion header(fp_, at, 20);
            if (!header.read(h, sizeof h)) return true;
            /* The type MOPT: M the byte order, O 0, P the stored type, T
             * full, text or sparse. */
            bool swap = false;
            if (h[0] < 0 || h[0] > 4052) {
                swap = true;
                h[0] = (int32_t)swapped((uint32_t)h[0]);
            }
            const int32_t type = h[0];
            const int m = type / 1000, o = (type / 100) % 10, p = (type / 10) % 10, t = type % 10;
            if (type < 0 || type > 4052 || m != (swap ? 1 : 0) || o != 0 || p > 5 || t > 2) return true;
            for (int i = 1; i < 5 && swap; ++i) h[i] = (int32_t)swapped((uint32_t)h[i]);
            const int32_t rows = h[1], cols = h[2], imagf = h[3], namlen = h[4];
            const uint64_t rest = size_ - at - 20;
            if (namlen < 1 || (uint64_t)namlen > rest) {
                return fail("variable %d at byte %llu declares a name of %d bytes where %llu follow its header",
                            k, ull(at), (int)namlen, ull(rest));
            }
            static const int kStoredBytes[6] = {8, 4, 4, 2, 2, 1};
            const double values = (double)rows * (double)cols * kStoredBytes[p] * (imagf != 0 ? 2.0 : 1.0);
            if (rows < 0 || cols < 0 || values > (double)(rest - (uint64_t)namlen)) return true;
            at += 20 + (uint64_t)namlen + (uint64_t)values;
        }
        return true;
    }

    bool version5(bool swap) {
        swap_ = swap;
        uint64_t at = kHeaderBytes;
        while (size_ - at >= 8) {
            uint32_t tag[2];
            FileRegion head(fp_, at, 8);
            if (!head.read(tag, sizeof tag)) return fail("the element at byte %llu cannot be read", ull(at));
            const uint32_t type = u32(tag[0]);
            const uint64_t bytes = u32(tag[1]);
            const uint64_t rest = size_ - at - 8;
            element_ = at;
            if (bytes > rest) {
                return fail("the element at byte %llu declares %llu bytes where %llu follow", ull(at),
                            ull(bytes), ull(rest));
            }
            if (type == miMATRIX) {
                FileRegion body(fp_, at + 8, bytes);
                if (!matrix(body, bytes, 0)) return false;
            } else if (type == miCOMPRESSED) {
                Inflated body(fp_, at + 8, bytes);
                uint32_t inner[2];
                if (!body.read(inner, sizeof inner)) {
                    return fail("the compressed element at byte %llu cannot be inflated", ull(at));
                }
                const uint64_t inner_bytes = u32(inner[1]);
                if (u32(inner[0]) == miMATRIX) {
                    if (inner_bytes > kLargestCompressionRatio * bytes) {
                        return fail("the compressed element at byte %llu declares %llu bytes, more than its %llu "
                                    "compressed bytes can hold",
                                    ull(at), ull(inner_bytes), ull(bytes));
                    }
                    if (!matrix(body, inner_bytes, 0)) return false;
                }
            }
            at += 8 + bytes;
        }
        return true;
    }

private:
    static unsigned long long ull(uint64_t v) { return (unsigned long long)v; }

    uint32_t u32(uint32_t v) const { return swap_ ? swapped(v) : v; }

    bool fail(const char* fmt, ...) {
        va_list ap;
        va_start(ap, fmt);
        vsnprintf(why_, whySize_, fmt, ap);
        va_end(ap);
        return false;
    }

    bool part_fails(const char* part, uint64_t declared, uint64_t left) {
        return fail("the %s in the element at byte %llu declares %llu bytes where %llu remain", part,
                    ull(element_), ull(declared), ull(left));
    }

    /* One sub-element's tag: its type and length, and for the small form
     * (length in the upper half of the first word) its data as well.
     * Regular sub-elements are padded to 8 bytes. */
    bool subelement(Source& s, uint64_t& left, const char* part, uint32_t& type, uint64_t& bytes,
                    uint64_t& padded, unsigned char small[4]) {
        uint32_t tag[2];
        if (left < 8 || !s.read(tag, sizeof tag)) return part_fails(part, 8, left);
        left -= 8;
        const uint32_t first = u32(tag[0]);
        if ((first >> 16) != 0) {
            type = first & 0xFFFFu;
            bytes = first >> 16;
            padded = 0;
            memcpy(small, &tag[1], 4);
            return bytes <= 4 || part_fails(part, bytes, 4);
        }
        type = first;
        bytes = u32(tag[1]);
        padded = (bytes + 7) / 8 * 8;
        return padded <= left || part_fails(part, bytes, left);
    }

    /* A matrix of length bytes, its tag already read. */
    bool matrix(Source& s, uint64_t length, int depth) {
        if (length == 0) return true; /* an empty cell or field */
        if (depth > kMaxDepth) {
            return fail("the element at byte %llu nests cells or fields deeper than %d", ull(element_),
                        kMaxDepth);
        }
        uint64_t left = length;
        uint32_t type;
        uint64_t bytes, padded;
        unsigned char small[4];
        uint32_t flags[2];
        if (!subelement(s, left, "array flags", type, bytes, padded, small)) return false;
        if (type != miUINT32 || bytes != 8 || !s.read(flags, sizeof flags)) {
            return fail("the element at byte %llu has no array flags", ull(element_));
        }
        left -= 8;
        const uint32_t cls = u32(flags[0]) & 0xFFu;

        if (!subelement(s, left, "dimensions", type, bytes, padded, small)) return false;
        if (type != miINT32 || bytes % 4 != 0) {
            return fail("the element at byte %llu has no dimensions", ull(element_));
        }
        double elements = 1.0;
        for (uint64_t k = 0; k < bytes / 4; ++k) {
            uint32_t d;
            if (padded == 0) {
                memcpy(&d, small + 4 * k, 4);
            } else if (!s.read(&d, 4)) {
                return part_fails("dimensions", bytes, left);
            }
            elements *= (double)(int32_t)u32(d);
        }
        if (padded > 0 && !s.skip(padded - bytes)) return part_fails("dimensions", padded, left);
        left -= padded;
        if (elements < 0) return fail("the element at byte %llu declares a negative dimension", ull(element_));

        if (!subelement(s, left, "array name", type, bytes, padded, small)) return false;
        if (!s.skip(padded)) return part_fails("array name", padded, left);
        left -= padded;

        /* The library allocates a pointer for each cell or field before it
         * reads them; a file holds at most one per byte of the element
         * (the library writes absent cells as nothing, every other cell or
         * field takes at least its 8-byte tag). */
        if (cls == mxCELL) {
            if (elements > (double)left) {
                return fail("the cell array in the element at byte %llu declares %.0f cells where %llu bytes "
                            "remain",
                            ull(element_), elements, ull(left));
            }
            return nested(s, left, (uint64_t)elements, depth) && s.skip(left);
        }
        if (cls == mxSTRUCT || cls == mxOBJECT) {
            if (cls == mxOBJECT) {
                if (!subelement(s, left, "class name", type, bytes, padded, small)) return false;
                if (!s.skip(padded)) return part_fails("class name", padded, left);
                left -= padded;
            }
            if (!subelement(s, left, "field name length", type, bytes, padded, small)) return false;
            uint32_t name_length = 0;
            if (bytes != 4) {
                return fail("the structure in the element at byte %llu has no field name length", ull(element_));
            }
            if (padded == 0) {
                memcpy(&name_length, small, 4);
            } else if (!s.read(&name_length, 4) || !s.skip(padded - 4)) {
                return part_fails("field name length", padded, left);
            }
            left -= padded;
            name_length = u32(name_length);
            if (!subelement(s, left, "field names", type, bytes, padded, small)) return false;
            if (!s.skip(padded)) return part_fails("field names", padded, left);
            left -= padded;
            const uint64_t fields = name_length > 0 ? bytes / name_length : 0;
            const double count = elements * (double)fields;
            if (count > (double)left) {
                return fail("the structure in the element at byte %llu declares %.0f fields where %llu bytes "
                            "remain",
                            ull(element_), count, ull(left));
            }
            return nested(s, left, (uint64_t)count, depth) && s.skip(left);
        }
        /* The values of an array the library reads where they lie, once
         * asked for; a variable that declares more than its file holds is
         * refused then. */
        return s.skip(left) || part_fails("array data", left, left);
    }

    /* Up to count nested matrices (cells, or fields of each element);
     * the element may end before them. */
    bool nested(Source& s, uint64_t& left, uint64_t count, int depth) {
        for (uint64_t k = 0; k < count && left >= 8; ++k) {
            uint32_t tag[2];
            if (!s.read(tag, sizeof tag)) return part_fails("cells or fields", 8, left);
            left -= 8;
            const uint64_t bytes = u32(tag[1]);
            if (u32(tag[0]) != miMATRIX) {
                return fail("a cell or field in the element at byte %llu is not a matrix", ull(element_));
            }
            if (bytes > left) return part_fails("cell or field", bytes, left);
            if (!matrix(s, bytes, depth + 1)) return false;
            left -= bytes;
        }
        return true;
    }

    FILE* fp_;
    uint64_t size_;
    char* why_;
    size_t whySize_;
    bool swap_ = false;
    uint64_t element_ = 0; /* byte of the top-level element being checked */
};

}  // namespace

int matioFileStructureFits(const char* path, char* why, size_t whySize) {
    if (why != nullptr && whySize > 0) why[0] = '\0';
    char scratch[1];
    if (why == nullptr || whySize == 0) {
        why = scratch;
        whySize = sizeof scratch;
    }
    struct stat st;
    FILE* fp = path != nullptr ? fopen(path, "rb") : nullptr;
    if (fp == nullptr || fstat(fileno(fp), &st) != 0) {
        if (fp != nullptr) fclose(fp);
        return 1;
    }
    const uint64_t size = (uint64_t)st.st_size;
    Checker checker(fp, size, why, whySize);
    /* The library's choice of version: a 128-byte header whose last four
     * bytes are the version 0x0100 (or 0x0200 for HDF5) and the byte-order
     * mark, else version 4. */
    unsigned char header[kHeaderBytes];
    bool fits = true;
    int version = 4;
    bool swap = false;
    if (size >= kHeaderBytes && fread(header, 1, kHeaderBytes, fp) == kHeaderBytes) {
        const bool mark_native = header[126] == 'I' && header[127] == 'M';
        const bool mark_swapped = header[126] == 'M' && header[127] == 'I';
        const unsigned v = mark_swapped ? (unsigned)(header[124] << 8 | header[125])
                                        : (unsigned)(header[125] << 8 | header[124]);
        if ((mark_native || mark_swapped) && (v == 0x0100 || v == 0x0200)) {
            version = v == 0x0100 ? 5 : 7;
            swap = mark_swapped;
        }
    }
    if (version == 4) {
        fits = checker.version4();
    } else if (version == 5) {
        fits = checker.version5(swap);
    }
    fclose(fp);
    return fits ? 1 : 0;
}
