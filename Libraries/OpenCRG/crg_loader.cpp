/* Reading a road file.
 *
 * A file is a sequence of header blocks, each opened by a line "$NAME"
 * ($CT comment text, $ROAD_CRG road parameters, $ROAD_CRG_OPTS options,
 * $ROAD_CRG_MODS modifiers, $KD_DEFINITION data definition), closed by a
 * line "$", followed by a separator line beginning with
 * "$$$$" and the data. Lines beginning with "*" are comments, and "!"
 * starts a comment in every block but $CT (so "$!..." closes a block). A
 * block that begins before the one above it is closed is read, with a
 * warning: other readers take it for part of the block above.
 *
 * Numbers are read as far as they go: text after a number (as in
 * "2.0+e00") is dropped with a warning. Header values must be finite.
 *
 * The data definition names the data format ("#:LRFI") and the channels,
 * one per data column in order ("D:name,unit"); "U:reference line u,m,
 * start,increment" may give the u axis. A long section named with its
 * position ("D:long section at v = -1.500,m") lies there, so $ROAD_CRG may
 * hold no lateral positions at all (a minimal one holds only
 * REFERENCE_LINE_INCREMENT); long sections named without one ("D:long
 * section 1,m") are placed by its LONG_SECTION_V_RIGHT, _LEFT and
 * _INCREMENT. Each data row is one cross section.
 * Text formats hold fixed-width fields (10 characters, 8 per record for
 * LRFI; 20 characters, 4 per record for LDFI), every row starting a new
 * record; a field beginning with "*" is not a number. Binary kernel formats
 * hold big-endian IEEE numbers (4 bytes for KRBI, 8 for KDBI) filled
 * row after row into 80-byte records, the last record padded with NaN. */
#include <ctype.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include <string>
#include <vector>

#include "crg_internal.h"

namespace {

enum DataFormat { FORMAT_LRFI, FORMAT_LDFI, FORMAT_KRBI, FORMAT_KDBI };

enum ChannelKind {
    CHANNEL_IGNORED,
    CHANNEL_PHI,
    CHANNEL_SLOPE,
    CHANNEL_BANK,
    CHANNEL_SECTION_AT_V, /* long section at a stated v */
    CHANNEL_SECTION       /* long section placed by the v range and increment */
};

struct Channel {
    ChannelKind kind;
    double v;
};

struct OptionalValue {
    bool set = false;
    double value = 0.0;
};

enum Block { BLOCK_NONE, BLOCK_COMMENT, BLOCK_ROAD, BLOCK_OPTIONS, BLOCK_MODIFIERS,
             BLOCK_DEFINITION, BLOCK_SKIPPED };

struct Header {
    OptionalValue uBeg, uEnd, uInc, xBeg, yBeg, zBeg, phiBeg, xEnd, yEnd, phiEnd;
    OptionalValue vRight, vLeft, vInc;
    OptionalValue uAxisBeg, uAxisInc; /* from a "U:" line */
    OptionalValue borderModeU, borderModeV;
    std::vector<CrgModifier> modifiers;
    bool hasModsBlock = false;
    DataFormat format = FORMAT_KRBI;
    std::vector<Channel> channels;
};

/* The road parameters that this layer uses; other keys are passed over. */
struct RoadKey {
    const char* name;
    OptionalValue Header::*field;
};

const RoadKey kRoadKeys[] = {
    {"REFERENCE_LINE_START_U", &Header::uBeg},
    {"REFERENCE_LINE_END_U", &Header::uEnd},
    {"REFERENCE_LINE_INCREMENT", &Header::uInc},
    {"REFERENCE_LINE_START_X", &Header::xBeg},
    {"REFERENCE_LINE_START_Y", &Header::yBeg},
    {"REFERENCE_LINE_START_Z", &Header::zBeg},
    {"REFERENCE_LINE_START_PHI", &Header::phiBeg},
    {"REFERENCE_LINE_END_X", &Header::xEnd},
    {"REFERENCE_LINE_END_Y", &Header::yEnd},
    {"REFERENCE_LINE_END_PHI", &Header::phiEnd},
    {"LONG_SECTION_V_RIGHT", &Header::vRight},
    {"LONG_SECTION_V_LEFT", &Header::vLeft},
    {"LONG_SECTION_V_INCREMENT", &Header::vInc},
};

const RoadKey kOptionKeys[] = {
    {"BORDER_MODE_U", &Header::borderModeU},
    {"BORDER_MODE_V", &Header::borderModeV},
};

struct Reader {
    const char* fileName;
    int lineNumber = 0;
    /* Data fields read by their beginning are reported once per file. */
    bool partialFieldReported = false;

    bool fail(const char* what) const {
        crgMsg(dCrgMsgLevelFatal, "crgLoaderReadFile: %s in line %d of file <%s>\n", what,
               lineNumber, fileName);
        return false;
    }
};

void trim(std::string* s) {
    size_t b = 0;
    while (b < s->size() && isspace((unsigned char)(*s)[b])) {
        ++b;
    }
    size_t e = s->size();
    while (e > b && isspace((unsigned char)(*s)[e - 1])) {
        --e;
    }
    *s = s->substr(b, e - b);
}

void stripComment(std::string* s) {
    size_t bang = s->find('!');
    if (bang != std::string::npos) {
        s->erase(bang);
    }
    trim(s);
}

/* Reads the number that text begins with (after blanks); false when it
 * begins with none. *rest tells whether anything but blanks follows. */
bool parseNumber(const std::string& text, double* value, bool* rest) {
    const char* begin = text.c_str();
    char* end = nullptr;
    *value = strtod(begin, &end);
    if (end == begin) {
        return false;
    }
    while (isspace((unsigned char)*end)) {
        ++end;
    }
    *rest = *end != '\0';
    return true;
}

/* A number of the header, named for the messages: refused when unreadable
 * (with the message given) or not finite; text after it is dropped with a
 * warning. */
bool headerNumber(const std::string& text, const std::string& name, const char* unreadable,
                  const Reader& reader, double* value) {
    bool rest = false;
    if (!parseNumber(text, value, &rest)) {
        return reader.fail(unreadable);
    }
    if (!isfinite(*value)) {
        crgMsg(dCrgMsgLevelFatal,
               "crgLoaderReadFile: %s = %s is not a finite number in line %d of file <%s>\n",
               name.c_str(), text.c_str(), reader.lineNumber, reader.fileName);
        return false;
    }
    if (rest) {
        crgMsg(dCrgMsgLevelWarn,
               "crgLoaderReadFile: %s = %s in line %d of file <%s> is read as %.15g, the number "
               "it begins with\n",
               name.c_str(), text.c_str(), reader.lineNumber, reader.fileName, *value);
    }
    return true;
}

bool startsWithNoCase(const std::string& s, const char* prefix) {
    return strncasecmp(s.c_str(), prefix, strlen(prefix)) == 0;
}

Block blockOf(std::string name, Block open, const Reader& reader) {
    stripComment(&name);
    if (name.empty()) {
        return BLOCK_NONE;
    }
    if (open != BLOCK_NONE) {
        crgMsg(dCrgMsgLevelWarn,
               "crgLoaderReadFile: block $%s in line %d of file <%s> begins before the block "
               "above it is closed by a line \"$\"\n",
               name.c_str(), reader.lineNumber, reader.fileName);
    }
    static const struct {
        const char* name;
        Block block;
    } kBlocks[] = {
        {"CT", BLOCK_COMMENT},          {"ROAD_CRG", BLOCK_ROAD},
        {"ROAD_CRG_OPTS", BLOCK_OPTIONS}, {"ROAD_CRG_MODS", BLOCK_MODIFIERS},
        {"KD_DEFINITION", BLOCK_DEFINITION},
    };
    for (const auto& b : kBlocks) {
        if (strcasecmp(name.c_str(), b.name) == 0) {
            return b.block;
        }
    }
    crgMsg(dCrgMsgLevelWarn, "crgLoaderReadFile: block $%s in line %d of file <%s> is not used\n",
           name.c_str(), reader.lineNumber, reader.fileName);
    return BLOCK_SKIPPED;
}

/* "KEY = value" of the keyed blocks. */
bool parseKeyValue(const std::string& line, const Reader& reader, std::string* key,
                   double* value) {
    size_t eq = line.find('=');
    if (eq == std::string::npos) {
        return reader.fail("expected KEY = value");
    }
    *key = line.substr(0, eq);
    trim(key);
    std::string text = line.substr(eq + 1);
    trim(&text);
    if (key->empty()) {
        return reader.fail("expected KEY = number");
    }
    return headerNumber(text, *key, "expected KEY = number", reader, value);
}

bool setKnownKey(Header* h, const RoadKey* keys, size_t n, const std::string& key, double value) {
    for (size_t i = 0; i < n; ++i) {
        if (strcasecmp(key.c_str(), keys[i].name) == 0) {
            (h->*keys[i].field).set = true;
            (h->*keys[i].field).value = value;
            return true;
        }
    }
    return false;
}

bool parseKeyedLine(Header* h, Block block, const std::string& line, const Reader& reader) {
    std::string key;
    double value;
    if (!parseKeyValue(line, reader, &key, &value)) {
        return false;
    }
    if (block == BLOCK_ROAD) {
        if (!setKnownKey(h, kRoadKeys, sizeof kRoadKeys / sizeof kRoadKeys[0], key, value)) {
            crgMsg(dCrgMsgLevelInfo, "crgLoaderReadFile: road parameter %s is not used\n",
                   key.c_str());
        }
    } else if (block == BLOCK_OPTIONS) {
        if (!setKnownKey(h, kOptionKeys, sizeof kOptionKeys / sizeof kOptionKeys[0], key, value)) {
            crgMsg(dCrgMsgLevelInfo, "crgLoaderReadFile: option %s is not used\n", key.c_str());
        }
    } else {
        CrgModifier m;
        snprintf(m.name, sizeof m.name, "%s", key.c_str());
        m.value = value;
        h->modifiers.push_back(m);
    }
    return true;
}

bool parseChannel(Header* h, const std::string& spec, const Reader& reader) {
    std::string name = spec.substr(0, spec.find(','));
    trim(&name);
    Channel c{CHANNEL_IGNORED, 0.0};
    if (startsWithNoCase(name, "reference line phi")) {
        c.kind = CHANNEL_PHI;
    } else if (startsWithNoCase(name, "reference line slope")) {
        c.kind = CHANNEL_SLOPE;
    } else if (startsWithNoCase(name, "reference line banking")) {
        c.kind = CHANNEL_BANK;
    } else if (startsWithNoCase(name, "long section at v")) {
        size_t eq = name.find('=');
        std::string number = eq == std::string::npos ? std::string() : name.substr(eq + 1);
        trim(&number);
        if (!headerNumber(number, "long section at v", "long section without a readable v", reader,
                          &c.v)) {
            return false;
        }
        c.kind = CHANNEL_SECTION_AT_V;
    } else if (startsWithNoCase(name, "long section")) {
        c.kind = CHANNEL_SECTION;
    } else {
        crgMsg(dCrgMsgLevelWarn,
               "crgLoaderReadFile: data channel \"%s\" in line %d of file <%s> is not used\n",
               name.c_str(), reader.lineNumber, reader.fileName);
    }
    if (c.kind == CHANNEL_PHI || c.kind == CHANNEL_SLOPE || c.kind == CHANNEL_BANK) {
        for (const Channel& other : h->channels) {
            if (other.kind == c.kind) {
                return reader.fail("reference-line channel defined twice");
            }
        }
    }
    h->channels.push_back(c);
    return true;
}

/* "U:reference line u,m,start,increment" */
bool parseUAxis(Header* h, const std::string& spec, const Reader& reader) {
    std::vector<std::string> fields;
    size_t pos = 0;
    while (true) {
        size_t comma = spec.find(',', pos);
        std::string f = spec.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        trim(&f);
        fields.push_back(f);
        if (comma == std::string::npos) {
            break;
        }
        pos = comma + 1;
    }
    if (fields.size() >= 3 && !fields[2].empty()) {
        if (!headerNumber(fields[2], "reference line u start", "unreadable u start", reader,
                          &h->uAxisBeg.value)) {
            return false;
        }
        h->uAxisBeg.set = true;
    }
    if (fields.size() >= 4 && !fields[3].empty()) {
        if (!headerNumber(fields[3], "reference line u increment", "unreadable u increment",
                          reader, &h->uAxisInc.value)) {
            return false;
        }
        h->uAxisInc.set = true;
    }
    return true;
}

bool parseDefinitionLine(Header* h, const std::string& line, const Reader& reader) {
    if (line.size() < 2 || line[1] != ':') {
        return reader.fail("expected a definition line (#:, U: or D:)");
    }
    std::string spec = line.substr(2);
    trim(&spec);
    switch (toupper((unsigned char)line[0])) {
    case '#': {
        static const struct {
            const char* name;
            DataFormat format;
        } kFormats[] = {{"LRFI", FORMAT_LRFI}, {"LDFI", FORMAT_LDFI},
                        {"KRBI", FORMAT_KRBI}, {"KDBI", FORMAT_KDBI}};
        for (const auto& f : kFormats) {
            if (strcasecmp(spec.c_str(), f.name) == 0) {
                h->format = f.format;
                return true;
            }
        }
        return reader.fail("data format not supported");
    }
    case 'U':
        return parseUAxis(h, spec, reader);
    case 'D':
        return parseChannel(h, spec, reader);
    default:
        crgMsg(dCrgMsgLevelInfo, "crgLoaderReadFile: definition line %d is not used\n",
               reader.lineNumber);
        return true;
    }
}

/* Reads the header; *dataStart receives the offset of the first byte after
 * the separator line. */
bool parseHeader(const std::string& text, Header* h, size_t* dataStart, Reader* reader) {
    Block block = BLOCK_NONE;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        size_t next = end == std::string::npos ? text.size() : end + 1;
        std::string line = text.substr(pos, (end == std::string::npos ? text.size() : end) - pos);
        pos = next;
        ++reader->lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.compare(0, 4, "$$$$") == 0) {
            *dataStart = pos;
            return true;
        }
        if (line.empty() || line[0] == '*') {
            continue;
        }
        if (line[0] == '$') {
            block = blockOf(line.substr(1), block, *reader);
            h->hasModsBlock = h->hasModsBlock || block == BLOCK_MODIFIERS;
            continue;
        }
        if (block == BLOCK_COMMENT || block == BLOCK_SKIPPED) {
            continue;
        }
        stripComment(&line);
        if (line.empty()) {
            continue;
        }
        bool ok = true;
        switch (block) {
        case BLOCK_ROAD:
        case BLOCK_OPTIONS:
        case BLOCK_MODIFIERS:
            ok = parseKeyedLine(h, block, line, *reader);
            break;
        case BLOCK_DEFINITION:
            ok = parseDefinitionLine(h, line, *reader);
            break;
        default:
            crgMsg(dCrgMsgLevelInfo, "crgLoaderReadFile: line %d is outside a block\n",
                   reader->lineNumber);
            break;
        }
        if (!ok) {
            return false;
        }
    }
    return reader->fail("no data separator ($$$$) before the end of the file");
}

/* One fixed-width text field: a number, or NaN when it begins with '*'. */
bool parseField(const std::string& field, Reader* reader, double* value) {
    std::string f = field;
    trim(&f);
    if (!f.empty() && f[0] == '*') {
        *value = NAN;
        return true;
    }
    bool rest = false;
    if (!parseNumber(f, value, &rest)) {
        return false;
    }
    if (rest && !reader->partialFieldReported) {
        reader->partialFieldReported = true;
        crgMsg(dCrgMsgLevelWarn,
               "crgLoaderReadFile: data field \"%s\" in line %d of file <%s> is read as %.15g, "
               "the number it begins with (and so are later fields like it)\n",
               f.c_str(), reader->lineNumber, reader->fileName, *value);
    }
    return true;
}

bool readTextData(const std::string& text, size_t start, const Header& h, Reader* reader,
                  std::vector<double>* values) {
    const size_t width = h.format == FORMAT_LRFI ? 10 : 20;
    const size_t perRecord = 80 / width;
    const size_t nch = h.channels.size();
    size_t pos = start;
    size_t column = 0; /* channel of the next field within the current row */
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        std::string line = text.substr(pos, (end == std::string::npos ? text.size() : end) - pos);
        pos = end == std::string::npos ? text.size() : end + 1;
        ++reader->lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::string blank = line;
        trim(&blank);
        if (blank.empty()) {
            continue;
        }
        size_t fields = nch - column < perRecord ? nch - column : perRecord;
        for (size_t k = 0; k < fields; ++k) {
            double value;
            std::string field = k * width < line.size() ? line.substr(k * width, width) : "";
            if (!parseField(field, reader, &value)) {
                return reader->fail("unreadable or missing data field");
            }
            values->push_back(value);
        }
        column = (column + fields) % nch;
    }
    if (column != 0) {
        return reader->fail("incomplete last data row");
    }
    return true;
}

double bigEndianValue(const unsigned char* p, bool doublePrecision) {
    if (doublePrecision) {
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) {
            bits = (bits << 8) | p[i];
        }
        double d;
        memcpy(&d, &bits, sizeof d);
        return d;
    }
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        bits = (bits << 8) | p[i];
    }
    float f;
    memcpy(&f, &bits, sizeof f);
    return f;
}

bool readBinaryData(const std::string& text, size_t start, const Header& h, Reader* reader,
                    std::vector<double>* values) {
    const bool doublePrecision = h.format == FORMAT_KDBI;
    const size_t size = doublePrecision ? 8 : 4;
    const size_t nch = h.channels.size();
    const size_t count = (text.size() - start) / size;
    const unsigned char* data = reinterpret_cast<const unsigned char*>(text.data() + start);
    for (size_t i = 0; i < count; ++i) {
        values->push_back(bigEndianValue(data + i * size, doublePrecision));
    }
    /* The padding of the last record: an incomplete row, and whole rows,
     * of NaN only. */
    size_t keep = values->size() - values->size() % nch;
    for (size_t i = keep; i < values->size(); ++i) {
        if (!isnan((*values)[i])) {
            return reader->fail("incomplete last data row");
        }
    }
    while (keep >= nch) {
        bool allNaN = true;
        for (size_t i = keep - nch; i < keep && allNaN; ++i) {
            allNaN = isnan((*values)[i]);
        }
        if (!allNaN) {
            break;
        }
        keep -= nch;
    }
    values->resize(keep);
    return true;
}

double* copyColumn(const std::vector<double>& values, size_t nch, size_t column, int nu) {
    double* out = static_cast<double*>(malloc(sizeof(double) * (size_t)nu));
    for (int i = 0; i < nu; ++i) {
        out[i] = values[(size_t)i * nch + column];
    }
    return out;
}

/* A reference-line channel must be a number in every row it uses. */
bool checkChannel(const double* c, int firstRow, int nu, const char* name, const Reader& r) {
    for (int i = firstRow; i < nu; ++i) {
        if (!isfinite(c[i])) {
            crgMsg(dCrgMsgLevelFatal,
                   "crgLoaderReadFile: reference line %s is not a number in data row %d of file "
                   "<%s>\n",
                   name, i + 1, r.fileName);
            return false;
        }
    }
    return true;
}

/* Lateral positions of the header and of the channel definitions agree
 * when they differ by at most this: channel names state them to the
 * millimetre ("long section at v = -1.500"). */
constexpr double kVAgreement = 1e-3;

/* Where the header places the long sections when no channel states their
 * v: evenly between LONG_SECTION_V_RIGHT and LONG_SECTION_V_LEFT (whose
 * span must then hold LONG_SECTION_V_INCREMENT nv - 1 times, when given
 * too), or by the increment from the one border given, or from v = 0 with
 * the increment alone. */
bool placeByHeader(const Header& h, int nv, CrgDataSet* ds, const Reader& r) {
    double right, inc;
    if (h.vRight.set && h.vLeft.set) {
        right = h.vRight.value;
        inc = (h.vLeft.value - h.vRight.value) / (nv - 1);
        if (h.vInc.set && !(fabs(right + (nv - 1) * h.vInc.value - h.vLeft.value) <= kVAgreement)) {
            crgMsg(dCrgMsgLevelFatal,
                   "crgLoaderReadFile: LONG_SECTION_V_RIGHT = %g, LONG_SECTION_V_LEFT = %g and "
                   "LONG_SECTION_V_INCREMENT = %g do not fit the %d long sections of file <%s>\n",
                   h.vRight.value, h.vLeft.value, h.vInc.value, nv, r.fileName);
            return false;
        }
    } else if (h.vInc.set) {
        inc = h.vInc.value;
        /* With the increment alone the sections start on the reference
         * line and go left. */
        right = h.vRight.set ? h.vRight.value
              : h.vLeft.set  ? h.vLeft.value - (nv - 1) * inc
                             : 0.0;
    } else {
        crgMsg(dCrgMsgLevelFatal,
               "crgLoaderReadFile: the long sections of file <%s> state no v (\"long section at "
               "v = ...\") and its header gives neither LONG_SECTION_V_INCREMENT nor both "
               "LONG_SECTION_V_RIGHT and LONG_SECTION_V_LEFT to place them\n",
               r.fileName);
        return false;
    }
    for (int j = 0; j < nv; ++j) {
        ds->v[j] = right + j * inc;
    }
    return true;
}

/* Road parameters given beside the positions the channels state must
 * describe the same sections: the borders the first and last, the
 * increment equal spacing from the first. */
bool headerAgreesWithStatedV(const Header& h, const CrgDataSet* ds, const Reader& r) {
    const OptionalValue* borders[2] = {&h.vRight, &h.vLeft};
    const char* names[2] = {"RIGHT", "LEFT"};
    const int sections[2] = {0, ds->nv - 1};
    for (int k = 0; k < 2; ++k) {
        const double v = ds->v[sections[k]];
        if (borders[k]->set && !(fabs(borders[k]->value - v) <= kVAgreement)) {
            crgMsg(dCrgMsgLevelFatal,
                   "crgLoaderReadFile: LONG_SECTION_V_%s = %g, but the %s long section of file "
                   "<%s> is at v = %g\n",
                   names[k], borders[k]->value, k == 0 ? "first" : "last", r.fileName, v);
            return false;
        }
    }
    if (h.vInc.set) {
        for (int j = 1; j < ds->nv; ++j) {
            if (!(fabs(ds->v[0] + j * h.vInc.value - ds->v[j]) <= kVAgreement)) {
                crgMsg(dCrgMsgLevelFatal,
                       "crgLoaderReadFile: LONG_SECTION_V_INCREMENT = %g, but long section %d "
                       "of file <%s> is at v = %g, not %g from the first at v = %g\n",
                       h.vInc.value, j + 1, r.fileName, ds->v[j], j * h.vInc.value, ds->v[0]);
                return false;
            }
        }
    }
    return true;
}

/* Places the long sections across the road: at the v their channels state
 * ("long section at v = -1.500"), or else where the header's
 * LONG_SECTION_V_* values put them. Returns false with a message when
 * their positions cannot be found, do not ascend, or the header and the
 * channels disagree on them. */
bool placeSections(const Header& h, CrgDataSet* ds, const Reader& r) {
    int nv = 0;
    bool atV = false, sequential = false;
    for (const Channel& c : h.channels) {
        if (c.kind == CHANNEL_SECTION_AT_V) {
            ds->v[nv++] = c.v;
            atV = true;
        } else if (c.kind == CHANNEL_SECTION) {
            ++nv;
            sequential = true;
        }
    }
    if (atV && sequential) {
        crgMsg(dCrgMsgLevelFatal,
               "crgLoaderReadFile: long sections with and without stated v in file <%s>\n",
               r.fileName);
        return false;
    }
    if (sequential && !placeByHeader(h, nv, ds, r)) {
        return false;
    }
    for (int j = 0; j < nv; ++j) {
        if (!isfinite(ds->v[j])) {
            crgMsg(dCrgMsgLevelFatal,
                   "crgLoaderReadFile: long section %d of file <%s> lies at v = %g\n", j + 1,
                   r.fileName, ds->v[j]);
            return false;
        }
    }
    ds->vInc = INFINITY;
    for (int j = 1; j < nv; ++j) {
        double step = ds->v[j] - ds->v[j - 1];
        if (!(step > 0.0)) {
            crgMsg(dCrgMsgLevelFatal,
                   "crgLoaderReadFile: long sections of file <%s> are not ordered from right to "
                   "left\n",
                   r.fileName);
            return false;
        }
        if (step < ds->vInc) {
            ds->vInc = step;
        }
    }
    return !atV || headerAgreesWithStatedV(h, ds, r);
}

/* Missing elevations at the edges of a cross section take the value of the
 * nearest elevation inside; a cross section without any, or with a gap
 * between two elevations, is refused. */
bool fillEdges(CrgDataSet* ds, const Reader& r) {
    for (int i = 0; i < ds->nu; ++i) {
        double* row = ds->z + (size_t)i * ds->nv;
        int first = 0;
        while (first < ds->nv && isnan(row[first])) {
            ++first;
        }
        int last = ds->nv - 1;
        while (last >= first && isnan(row[last])) {
            --last;
        }
        bool ok = first < ds->nv;
        for (int j = first; ok && j <= last; ++j) {
            ok = isfinite(row[j]);
        }
        if (!ok) {
            crgMsg(dCrgMsgLevelFatal,
                   "crgLoaderReadFile: elevations missing inside cross section %d of file <%s>\n",
                   i + 1, r.fileName);
            return false;
        }
        for (int j = 0; j < first; ++j) {
            row[j] = row[first];
        }
        for (int j = last + 1; j < ds->nv; ++j) {
            row[j] = row[last];
        }
    }
    return true;
}

/* Builds the data set from the header and the data rows. */
CrgDataSet* buildDataSet(const Header& h, const std::vector<double>& values, const Reader& r) {
    const size_t nch = h.channels.size();
    const int nu = (int)(values.size() / nch);
    int nv = 0;
    for (const Channel& c : h.channels) {
        nv += c.kind == CHANNEL_SECTION || c.kind == CHANNEL_SECTION_AT_V;
    }
    if (nv < 2 || nu < 2) {
        crgMsg(dCrgMsgLevelFatal,
               "crgLoaderReadFile: file <%s> holds %d cross sections of %d long sections; at "
               "least 2 of each are needed\n",
               r.fileName, nu, nv);
        return nullptr;
    }
    CrgDataSet* ds = new CrgDataSet;
    ds->nu = nu;
    ds->nv = nv;
    ds->v = static_cast<double*>(calloc((size_t)nv, sizeof(double)));
    ds->z = static_cast<double*>(malloc(sizeof(double) * (size_t)nu * (size_t)nv));
    bool ok = placeSections(h, ds, r);

    int section = 0;
    for (size_t c = 0; ok && c < nch; ++c) {
        switch (h.channels[c].kind) {
        case CHANNEL_PHI:
            ds->phi = copyColumn(values, nch, c, nu);
            ok = checkChannel(ds->phi, 1, nu, "phi", r);
            break;
        case CHANNEL_SLOPE:
            ds->slope = copyColumn(values, nch, c, nu);
            ok = checkChannel(ds->slope, 1, nu, "slope", r);
            break;
        case CHANNEL_BANK:
            ds->bank = copyColumn(values, nch, c, nu);
            ok = checkChannel(ds->bank, 0, nu, "banking", r);
            break;
        case CHANNEL_SECTION:
        case CHANNEL_SECTION_AT_V:
            for (int i = 0; i < nu; ++i) {
                ds->z[(size_t)i * nv + section] = values[(size_t)i * nch + c];
            }
            ++section;
            break;
        case CHANNEL_IGNORED:
            break;
        }
    }
    ok = ok && fillEdges(ds, r);

    if (ok) {
        if (h.uInc.set) {
            ds->uInc = h.uInc.value;
        } else if (h.uAxisInc.set) {
            ds->uInc = h.uAxisInc.value;
        } else if (h.uEnd.set) {
            ds->uInc = (h.uEnd.value - (h.uBeg.set ? h.uBeg.value : 0.0)) / (nu - 1);
        }
        if (!(ds->uInc > 0.0) || !isfinite(ds->uInc)) {
            crgMsg(dCrgMsgLevelFatal, "crgLoaderReadFile: no positive u increment in file <%s>\n",
                   r.fileName);
            ok = false;
        }
    }
    if (!ok) {
        crgDataSetFree(ds);
        return nullptr;
    }
    ds->uBeg = h.uBeg.set ? h.uBeg.value : h.uAxisBeg.set ? h.uAxisBeg.value : 0.0;
    ds->uEnd = ds->uBeg + (nu - 1) * ds->uInc;
    if (!isfinite(ds->uEnd)) {
        crgMsg(dCrgMsgLevelFatal, "crgLoaderReadFile: the reference line of file <%s> ends at u = %g\n",
               r.fileName, ds->uEnd);
        crgDataSetFree(ds);
        return nullptr;
    }
    ds->hasUEnd = h.uEnd.set;
    ds->uEndHeader = h.uEnd.value;
    ds->xBeg = h.xBeg.value;
    ds->yBeg = h.yBeg.value;
    ds->zBeg = h.zBeg.value;
    ds->phiBeg = h.phiBeg.value;
    ds->hasXEnd = h.xEnd.set;
    ds->xEnd = h.xEnd.value;
    ds->hasYEnd = h.yEnd.set;
    ds->yEnd = h.yEnd.value;
    ds->hasPhiEnd = h.phiEnd.set;
    ds->phiEnd = h.phiEnd.value;

    const OptionalValue* modes[2] = {&h.borderModeU, &h.borderModeV};
    int* targets[2] = {&ds->borderModeU, &ds->borderModeV};
    for (int k = 0; k < 2; ++k) {
        if (!modes[k]->set) {
            continue;
        }
        /* Compared as read: a value beyond int has no conversion. */
        const double mode = modes[k]->value;
        if (mode == CRG_BORDER_NONE || mode == CRG_BORDER_KEEP) {
            *targets[k] = (int)mode;
        } else {
            crgMsg(dCrgMsgLevelWarn,
                   "crgLoaderReadFile: BORDER_MODE_%c = %g is not supported; border values are "
                   "kept\n",
                   k == 0 ? 'U' : 'V', mode);
        }
    }
    ds->hasModsBlock = h.hasModsBlock;
    if (!h.modifiers.empty()) {
        ds->nMods = (int)h.modifiers.size();
        ds->mods = static_cast<CrgModifier*>(malloc(sizeof(CrgModifier) * h.modifiers.size()));
        memcpy(ds->mods, h.modifiers.data(), sizeof(CrgModifier) * h.modifiers.size());
    }
    crgDataSetPrepare(ds);
    return ds;
}

bool readWholeFile(const char* fileName, std::string* text) {
    FILE* fp = fopen(fileName, "rb");
    if (fp == nullptr) {
        crgMsg(dCrgMsgLevelFatal, "crgLoaderReadFile: cannot open file <%s>\n", fileName);
        return false;
    }
    char chunk[65536];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, fp)) > 0) {
        text->append(chunk, n);
    }
    bool ok = !ferror(fp);
    fclose(fp);
    if (!ok) {
        crgMsg(dCrgMsgLevelFatal, "crgLoaderReadFile: error reading file <%s>\n", fileName);
    }
    return ok;
}

}  // namespace

int crgLoaderReadFile(const char* fileName) {
    if (fileName == nullptr || fileName[0] == '\0') {
        crgMsg(dCrgMsgLevelFatal, "crgLoaderReadFile: no file name given\n");
        return -1;
    }
    std::string text;
    if (!readWholeFile(fileName, &text)) {
        return -1;
    }
    Reader reader;
    reader.fileName = fileName;
    Header header;
    size_t dataStart = 0;
    if (!parseHeader(text, &header, &dataStart, &reader)) {
        return -1;
    }
    int sections = 0;
    for (const Channel& c : header.channels) {
        sections += c.kind == CHANNEL_SECTION || c.kind == CHANNEL_SECTION_AT_V;
    }
    if (sections == 0) {
        reader.fail("no long sections defined before the data");
        return -1;
    }
    std::vector<double> values;
    bool text_format = header.format == FORMAT_LRFI || header.format == FORMAT_LDFI;
    if (!(text_format ? readTextData(text, dataStart, header, &reader, &values)
                      : readBinaryData(text, dataStart, header, &reader, &values))) {
        return -1;
    }
    CrgDataSet* ds = buildDataSet(header, values, reader);
    if (ds == nullptr) {
        return -1;
    }
    int id = crgDataSetAdd(ds);
    if (id < 0) {
        crgDataSetFree(ds);
        return -1;
    }
    crgMsg(dCrgMsgLevelInfo, "crgLoaderReadFile: read <%s>: %d x %d grid, u %g to %g\n", fileName,
           ds->nu, ds->nv, ds->uBeg, ds->uEnd);
    return id;
}
