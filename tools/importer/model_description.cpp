#include "model_description.h"

#include <ctype.h>
#include <errno.h>
#include <expat.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "numbers.h"

namespace qel_import {

namespace {

/* `text` with each control character written as \xNN, so that a message
 * naming it shows what it holds and sends no control to the terminal. */
std::string shown_plainly(const std::string& text) {
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = (unsigned char)text[i];
        /* A C1 control is two bytes in UTF-8, 0xC2 then 0x80 to 0x9F. */
        const bool c1 = c == 0xC2 && i + 1 < text.size() &&
                        (unsigned char)text[i + 1] >= 0x80 && (unsigned char)text[i + 1] <= 0x9F;
        if (c < 0x20 || c == 0x7F || c1) {
            for (size_t j = i; j <= i + (c1 ? 1 : 0); ++j) {
                char code[5];
                snprintf(code, sizeof code, "\\x%02X", (unsigned char)text[j]);
                shown += code;
            }
            i += c1 ? 1 : 0;
        } else {
            shown += (char)c;
        }
    }
    return shown;
}

/* Why the model identifier `id` cannot choose the unit's library, the
 * file binaries/linux64/<id>.so, or empty where it can. The name chooses
 * that file alone (a binary unit's functions are not prefixed with it), so
 * that any single, ordinary file name will do, a hyphen in it too
 * (single-tank); one that would reach another folder, or that holds a
 * control character, will not. */
std::string not_a_file_name(const std::string& id) {
    if (id.find('/') != std::string::npos) {
        return "holds a /";
    }
    if (id == "." || id == "..") {
        return "names a folder";
    }
    if (shown_plainly(id) != id) {
        return "holds a control character";
    }
    return std::string();
}

/* An attribute's value with the white space around it left out, as XML
 * Schema reads a number. */
std::string trimmed(const char* text) {
    const char* begin = text;
    const char* end = text + strlen(text);
    while (begin < end && isspace((unsigned char)*begin)) ++begin;
    while (end > begin && isspace((unsigned char)end[-1])) --end;
    return std::string(begin, end);
}

/* The value of the attribute `name`, or null. */
const char* attribute(const XML_Char** attributes, const char* name) {
    for (int i = 0; attributes[i] != nullptr; i += 2) {
        if (strcmp(attributes[i], name) == 0) return attributes[i + 1];
    }
    return nullptr;
}

/* The type elements a ScalarVariable holds one of; an enumeration's
 * values are integers. */
const struct {
    const char* element;
    VariableType type;
} kTypes[] = {{"Real", VariableType::Real},
              {"Integer", VariableType::Integer},
              {"Enumeration", VariableType::Integer},
              {"Boolean", VariableType::Boolean},
              {"String", VariableType::String}};

constexpr char kNotAnInt[] = "is not a whole number from -2147483648 to 2147483647";

/* The initial a variable has where its description gives none, as the
 * standard's table of causality and variability says: exact for a
 * parameter and a constant, none for an input and the independent
 * variable, calculated for the rest (a calculated parameter, an output, a
 * local). */
std::string default_initial(const std::string& causality, const std::string& variability) {
    if (causality == "input" || causality == "independent") return "";
    if (causality == "parameter" || variability == "constant") return "exact";
    return "calculated";
}

/* Expat 2.5 scans a token that a chunk leaves unfinished again from its
 * start with the next chunk: in chunks of one size a single long token (a
 * comment, an attribute) took time in the square of its length (a comment
 * of 25 MB, 4.6 s). A regular file is fed whole, in one chunk; where it
 * is larger than the largest chunk, or is no regular file, each chunk is as
 * large as all the text before it, so that the scans add up to twice the
 * text at most. */
constexpr size_t kFirstChunk = 1 << 16;
constexpr size_t kLargestChunk = (size_t)1 << 28;

/* The reading of one description: the elements the importer needs, found
 * by their place below the root, each attribute checked as it is read. */
class Reader {
public:
    Reader(const std::string& path, const std::string& shown, ModelDescription& out)
        : path_(path), shown_(shown), out_(out) {}

    bool read(std::string& error) {
        const int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            error = "cannot read the model description " + shown_ + ": " + strerror(errno);
            return false;
        }
        XML_Parser parser = XML_ParserCreate(nullptr);
        if (parser == nullptr) {
            close(fd);
            error = "cannot read the model description " + shown_ + ": out of memory";
            return false;
        }
        parser_ = parser;
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, &Reader::on_start, &Reader::on_end);
        const bool ok = feed(fd, error) && complete(error);
        close(fd);
        XML_ParserFree(parser);
        return ok;
    }

private:
    /* Feeds the whole file to the parser. */
    bool feed(int fd, std::string& error) {
        struct stat st;
        /* One more byte than the file holds, so that the chunk that reads
         * it also finds its end. */
        const size_t whole =
            fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? (size_t)st.st_size + 1 : 0;
        size_t fed = 0;
        for (bool last = false; !last;) {
            const size_t size = std::min(std::max({fed, kFirstChunk, fed == 0 ? whole : 0}),
                                         kLargestChunk);
            char* buffer = static_cast<char*>(XML_GetBuffer(parser_, (int)size));
            if (buffer == nullptr) {
                error = "cannot read the model description " + shown_ + ": out of memory";
                return false;
            }
            size_t n = 0;
            while (n < size) {
                const ssize_t got = ::read(fd, buffer + n, size - n);
                if (got < 0 && errno == EINTR) continue;
                if (got < 0) {
                    error = "cannot read the model description " + shown_ + ": " + strerror(errno);
                    return false;
                }
                if (got == 0) {
                    last = true;
                    break;
                }
                n += (size_t)got;
            }
            fed += n;
            if (XML_ParseBuffer(parser_, (int)n, last) == XML_STATUS_ERROR) {
                error = !error_.empty() ? error_
                        : out_of_memory_ || XML_GetErrorCode(parser_) == XML_ERROR_NO_MEMORY
                            ? "cannot read the model description " + shown_ + ": out of memory"
                            : "the model description " + shown_ + " is not well-formed XML: " +
                                  XML_ErrorString(XML_GetErrorCode(parser_)) + " at line " +
                                  std::to_string(line());
                return false;
            }
        }
        return true;
    }

    /* What the description must hold besides what its elements say, once
     * it is read whole. */
    bool complete(std::string& error) const {
        const std::string description = "the model description " + shown_;
        if (!cosimulation_) {
            error = description + (model_exchange_
                                       ? " offers model exchange only, no co-simulation: "
                                         "qel_import runs co-simulation units"
                                       : " has no CoSimulation element: it describes no "
                                         "co-simulation unit");
            return false;
        }
        if (out_.guid.empty()) {
            error = description + " names no token (guid)";
            return false;
        }
        if (out_.model_identifier.empty()) {
            error = description + " names no co-simulation model identifier";
            return false;
        }
        const std::string why = not_a_file_name(out_.model_identifier);
        if (!why.empty()) {
            error = description + ": the model identifier " +
                    shown_plainly(out_.model_identifier) + " " + why +
                    ": it must be a single file name, as it names the unit's library, "
                    "binaries/linux64/<modelIdentifier>.so";
            return false;
        }
        return true;
    }

    /* A handler must not throw into the parser: memory running out ends
     * the reading as the parser's own would. */
    template <class Handle>
    static void guarded(void* self, Handle handle) {
        Reader* reader = static_cast<Reader*>(self);
        try {
            handle(*reader);
        } catch (const std::bad_alloc&) {
            reader->out_of_memory_ = true;
            XML_StopParser(reader->parser_, XML_FALSE);
        }
    }
    static void XMLCALL on_start(void* self, const XML_Char* name, const XML_Char** attributes) {
        guarded(self, [&](Reader& r) { r.start(name, attributes); });
    }
    static void XMLCALL on_end(void* self, const XML_Char*) {
        guarded(self, [](Reader& r) { r.end(); });
    }

    unsigned long line() const { return (unsigned long)XML_GetCurrentLineNumber(parser_); }

    /* Ends the reading with `message`, which names the line, by default
     * that of the element just read. */
    void refuse(const std::string& message) { refuse_at(line(), message); }
    void refuse_at(unsigned long line, const std::string& message) {
        if (error_.empty()) {
            error_ = "the model description " + shown_ + ", line " + std::to_string(line) + ": " +
                     message;
        }
        XML_StopParser(parser_, XML_FALSE);
    }

    /* The path of the element just opened below the root, "" for the
     * root itself. */
    bool at(const char* path) const { return place_ == path; }

    void start(const char* name, const XML_Char** attributes) {
        path_stack_.push_back(place_.size());
        if (depth_++ == 0) {
            root(name, attributes);
            return;
        }
        place_ += std::string(place_.empty() ? "" : "/") + name;
        if (at("CoSimulation")) {
            cosimulation_ = true;
            const char* identifier = attribute(attributes, "modelIdentifier");
            out_.model_identifier = identifier != nullptr ? identifier : "";
            const char* variable = attribute(attributes, "canHandleVariableCommunicationStepSize");
            const std::string can = variable != nullptr ? trimmed(variable) : "false";
            out_.can_handle_variable_communication_step_size = can == "true" || can == "1";
        } else if (at("ModelExchange")) {
            model_exchange_ = true;
        } else if (at("DefaultExperiment")) {
            DefaultExperiment& x = out_.default_experiment;
            number(attributes, "startTime", x.start_time) &&
                number(attributes, "stopTime", x.stop_time) &&
                number(attributes, "tolerance", x.tolerance) &&
                number(attributes, "stepSize", x.step_size);
        } else if (at("TypeDefinitions/SimpleType")) {
            const char* type = attribute(attributes, "name");
            simple_type_ = type != nullptr ? type : "";
        } else if (at("TypeDefinitions/SimpleType/Enumeration")) {
            out_.enumerations.push_back({simple_type_, {}});
        } else if (at("TypeDefinitions/SimpleType/Enumeration/Item")) {
            item(attributes);
        } else if (at("ModelVariables/ScalarVariable")) {
            variable(attributes);
        } else if (!typed_ && depth_ == 4 && place_.rfind("ModelVariables/ScalarVariable/", 0) == 0) {
            for (const auto& t : kTypes) {
                if (strcmp(name, t.element) == 0) {
                    out_.variables.back().type = t.type;
                    out_.variables.back().declared = t.element;
                    typed_ = true;
                }
            }
            if (strcmp(name, "Enumeration") == 0) enumeration(attributes);
        }
    }

    /* An item of the Enumeration type just opened: the values a setting
     * of its variables may take. */
    void item(const XML_Char** attributes) {
        EnumerationType& type = out_.enumerations.back();
        const char* name = attribute(attributes, "name");
        const char* value = attribute(attributes, "value");
        if (name == nullptr) {
            refuse("an Item of the Enumeration type " + type.name + " has no name");
            return;
        }
        const std::string the_item = "the Item " + std::string(name) + " of the Enumeration type " +
                                     type.name;
        long number = 0;
        if (value == nullptr) {
            refuse(the_item + " has no value");
        } else if (!whole_number(value, number)) {
            refuse("the value of " + the_item + ", " + value + ", " + kNotAnInt);
        } else {
            type.items.emplace_back(name, number);
        }
    }

    /* The type element of an Enumeration variable: its type and bounds. */
    void enumeration(const XML_Char** attributes) {
        Variable& v = out_.variables.back();
        const char* type = attribute(attributes, "declaredType");
        v.enumeration_type = type != nullptr ? type : "";
        const struct {
            const char* name;
            bool& given;
            long& bound;
        } kBounds[] = {{"min", v.has_min, v.min}, {"max", v.has_max, v.max}};
        for (const auto& b : kBounds) {
            const char* value = attribute(attributes, b.name);
            if (value == nullptr) continue;
            if (!whole_number(value, b.bound)) {
                refuse(std::string("the ") + b.name + " of the Enumeration variable " + v.name +
                       ", " + value + ", " + kNotAnInt);
                return;
            }
            b.given = true;
        }
    }

    /* The root: an FMI 2.0 description, its token, the tool that wrote it. */
    void root(const char* name, const XML_Char** attributes) {
        if (strcmp(name, "fmiModelDescription") != 0) {
            refuse(std::string("the root element is <") + name +
                   ">, not <fmiModelDescription>: this is no FMI model description");
            return;
        }
        const char* version = attribute(attributes, "fmiVersion");
        if (version == nullptr) {
            refuse("the fmiModelDescription gives no fmiVersion: qel_import runs FMI 2.0 units "
                   "(fmiVersion=\"2.0\")");
            return;
        }
        if (trimmed(version) != "2.0") {
            refuse(std::string("the unit is of FMI version ") + version +
                   ", not 2.0: qel_import runs FMI 2.0 units only");
            return;
        }
        const char* guid = attribute(attributes, "guid");
        out_.guid = guid != nullptr ? guid : "";
        const char* tool = attribute(attributes, "generationTool");
        out_.references_encode_types = tool != nullptr && strcmp(tool, kOwnGenerationTool) == 0;
    }

    void end() {
        if (at("ModelVariables/ScalarVariable") && !typed_) {
            const Variable& v = out_.variables.back();
            refuse_at(v.line, "the ScalarVariable " + v.name +
                                  " has no type element (Real, Integer, Enumeration, Boolean "
                                  "or String)");
            typed_ = true;
        }
        --depth_;
        if (!path_stack_.empty()) {
            place_.resize(path_stack_.back());
            path_stack_.pop_back();
        }
    }

    /* A number of the default experiment: a finite double, written as a
     * decimal number. A missing attribute leaves NaN. */
    bool number(const XML_Char** attributes, const char* name, double& out) {
        const char* value = attribute(attributes, name);
        if (value == nullptr) return true;
        const std::string text = trimmed(value);
        const bool decimal =
            !text.empty() && text.find_first_not_of("0123456789+-.eE") == std::string::npos;
        double x = 0;
        const NumberText read = decimal ? read_number(text.c_str(), x) : NumberText::NotANumber;
        const std::string what =
            std::string("the ") + name + " of the DefaultExperiment, " + value + ", ";
        switch (read) {
        case NumberText::Finite:
            out = x;
            return true;
        case NumberText::BeyondDoubles:
            refuse(what + "is " + kBeyondDoubles);
            return false;
        case NumberText::TooCloseToZero:
            refuse(what + "is " + kTooCloseToZero);
            return false;
        default:
            refuse(what + "is not a finite decimal number");
            return false;
        }
    }

    void variable(const XML_Char** attributes) {
        Variable v;
        const char* name = attribute(attributes, "name");
        const char* reference = attribute(attributes, "valueReference");
        const char* causality = attribute(attributes, "causality");
        const char* variability = attribute(attributes, "variability");
        const char* initial = attribute(attributes, "initial");
        if (name == nullptr) {
            refuse("a ScalarVariable has no name");
            return;
        }
        v.name = name;
        v.line = line();
        if (reference == nullptr) {
            refuse("the ScalarVariable " + v.name + " has no valueReference");
            return;
        }
        if (!value_reference(reference, v.value_reference)) {
            refuse("the valueReference of the ScalarVariable " + v.name + ", " + reference +
                   ", is not a 32-bit unsigned number (0 to 4294967295)");
            return;
        }
        /* A name stands for one variable: the command line finds it by it. */
        const auto first = lines_.emplace(v.name, v.line);
        if (!first.second) {
            refuse("a second ScalarVariable named " + v.name + " (the first is at line " +
                   std::to_string(first.first->second) + ")");
            return;
        }
        v.causality = causality != nullptr ? causality : "local";
        v.variability = variability != nullptr ? variability : "continuous";
        v.initial = initial != nullptr ? initial : default_initial(v.causality, v.variability);
        v.type = VariableType::Real;
        v.declared = "Real";
        out_.variables.push_back(v);
        typed_ = false;
    }

    /* A decimal number from -2^31 to 2^31 - 1, a sign and white space
     * around it allowed, as XML Schema writes an int. */
    static bool whole_number(const char* value, long& out) {
        std::string text = trimmed(value);
        const bool negative = !text.empty() && text[0] == '-';
        if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.erase(0, 1);
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
        long long n = 0;
        for (char c : text) {
            n = 10 * n + (c - '0');
            if (n > 0x80000000ll) return false;
        }
        if (!negative && n == 0x80000000ll) return false;
        out = (long)(negative ? -n : n);
        return true;
    }

    /* A decimal number from 0 to 2^32 - 1, a plus sign and white space
     * around it allowed, as XML Schema writes an unsignedInt. */
    static bool value_reference(const char* value, unsigned& out) {
        std::string text = trimmed(value);
        if (!text.empty() && text[0] == '+') text.erase(0, 1);
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
        unsigned long long n = 0;
        for (char c : text) {
            n = 10 * n + (unsigned long long)(c - '0');
            if (n > 0xFFFFFFFFull) return false;
        }
        out = (unsigned)n;
        return true;
    }

    const std::string& path_;
    const std::string& shown_;
    ModelDescription& out_;
    XML_Parser parser_ = nullptr;
    std::string error_;
    int depth_ = 0;
    /* The element's path below the root, and its lengths before each
     * open element. */
    std::string place_;
    std::vector<size_t> path_stack_;
    /* Whether the variable last read has its type element yet; true
     * before the first, so that no type element finds no variable. */
    bool typed_ = true;
    /* The name of the SimpleType last opened. */
    std::string simple_type_;
    /* The line of each variable's name. */
    std::unordered_map<std::string, unsigned long> lines_;
    bool cosimulation_ = false, model_exchange_ = false;
    bool out_of_memory_ = false;
};

}  // namespace

const Variable* ModelDescription::find(const std::string& name) const {
    for (const Variable& v : variables) {
        if (v.name == name) {
            return &v;
        }
    }
    return nullptr;
}

const EnumerationType* ModelDescription::enumeration(const std::string& name) const {
    for (const EnumerationType& type : enumerations) {
        if (type.name == name) return &type;
    }
    return nullptr;
}

std::vector<const Variable*> ModelDescription::with_reference(unsigned value_reference) const {
    std::vector<const Variable*> found;
    for (const Variable& v : variables) {
        if (v.value_reference == value_reference) found.push_back(&v);
    }
    return found;
}

const char* type_name(VariableType type) {
    switch (type) {
    case VariableType::Integer:
        return "Integer";
    case VariableType::Boolean:
        return "Boolean";
    case VariableType::String:
        return "String";
    default:
        return "Real";
    }
}

bool read_model_description(const std::string& path, const std::string& shown,
                            ModelDescription& out, std::string& error) {
    Reader reader(path, shown, out);
    return reader.read(error);
}

}  // namespace qel_import
