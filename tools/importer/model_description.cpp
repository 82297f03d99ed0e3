#include "model_description.h"

#include <ctype.h>
#include <errno.h>
#include <expat.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "numbers.h"

namespace qel_import {

namespace {

bool is_identifier(const std::string& s) {
    if (s.empty()) {
        return false;
    }
    for (char c : s) {
        if (!(isalnum((unsigned char)c) || c == '_')) {
            return false;
        }
    }
    return true;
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

/* The reading of one description: the elements the importer needs, found
 * by their place below the root, each attribute checked as it is read. */
class Reader {
public:
    Reader(const std::string& path, ModelDescription& out) : path_(path), out_(out) {}

    bool read(std::string& error) {
        const int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            error = "cannot read the model description " + path_ + ": " + strerror(errno);
            return false;
        }
        XML_Parser parser = XML_ParserCreate(nullptr);
        if (parser == nullptr) {
            close(fd);
            error = "cannot read the model description " + path_ + ": out of memory";
            return false;
        }
        parser_ = parser;
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, &Reader::on_start, &Reader::on_end);
        bool done = false;
        bool ok = true;
        while (ok && !done) {
            static char buffer[1 << 16];
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = "cannot read the model description " + path_ + ": " + strerror(errno);
                ok = false;
                break;
            }
            done = n == 0;
            if (XML_Parse(parser, buffer, (int)n, done) == XML_STATUS_ERROR) {
                error = error_.empty() ? "the model description " + path_ +
                                             " is not well-formed XML: " +
                                             XML_ErrorString(XML_GetErrorCode(parser)) +
                                             " at line " + line()
                                       : error_;
                ok = false;
            }
        }
        close(fd);
        XML_ParserFree(parser);
        return ok;
    }

private:
    static void XMLCALL on_start(void* self, const XML_Char* name, const XML_Char** attributes) {
        static_cast<Reader*>(self)->start(name, attributes);
    }
    static void XMLCALL on_end(void* self, const XML_Char*) { static_cast<Reader*>(self)->end(); }

    std::string line() const { return std::to_string(XML_GetCurrentLineNumber(parser_)); }

    /* Ends the reading with `message`, which names the line. */
    void refuse(const std::string& message) {
        if (error_.empty()) {
            error_ = "the model description " + path_ + ", line " + line() + ": " + message;
        }
        XML_StopParser(parser_, XML_FALSE);
    }

    /* The path of the element just opened below the root, "" for the
     * root itself. */
    bool at(const char* path) const { return place_ == path; }

    void start(const char* name, const XML_Char** attributes) {
        path_stack_.push_back(place_.size());
        if (depth_++ == 0) {
            if (strcmp(name, "fmiModelDescription") != 0) {
                refuse(std::string("the root element is <") + name +
                       ">, not <fmiModelDescription>: this is no FMI model description");
                return;
            }
            const char* guid = attribute(attributes, "guid");
            out_.guid = guid != nullptr ? guid : "";
            return;
        }
        place_ += std::string(place_.empty() ? "" : "/") + name;
        if (at("CoSimulation")) {
            const char* identifier = attribute(attributes, "modelIdentifier");
            out_.model_identifier = identifier != nullptr ? identifier : "";
            const char* variable = attribute(attributes, "canHandleVariableCommunicationStepSize");
            const std::string can = variable != nullptr ? trimmed(variable) : "false";
            out_.can_handle_variable_communication_step_size = can == "true" || can == "1";
        } else if (at("DefaultExperiment")) {
            DefaultExperiment& x = out_.default_experiment;
            number(attributes, "startTime", x.start_time) &&
                number(attributes, "stopTime", x.stop_time) &&
                number(attributes, "tolerance", x.tolerance) &&
                number(attributes, "stepSize", x.step_size);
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
        }
    }

    void end() {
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
        if (name == nullptr) {
            refuse("a ScalarVariable has no name");
            return;
        }
        v.name = name;
        if (reference == nullptr) {
            refuse("the ScalarVariable " + v.name + " has no valueReference");
            return;
        }
        if (!value_reference(reference, v.value_reference)) {
            refuse("the valueReference of the ScalarVariable " + v.name + ", " + reference +
                   ", is not a 32-bit unsigned number (0 to 4294967295)");
            return;
        }
        v.causality = causality != nullptr ? causality : "local";
        v.type = VariableType::Real;
        v.declared = "Real";
        out_.variables.push_back(v);
        typed_ = false;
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

const Variable* ModelDescription::find(unsigned value_reference) const {
    for (const Variable& v : variables) {
        if (v.value_reference == value_reference) {
            return &v;
        }
    }
    return nullptr;
}

bool read_model_description(const std::string& path, ModelDescription& out, std::string& error) {
    Reader reader(path, out);
    if (!reader.read(error)) {
        return false;
    }
    if (out.guid.empty() || out.model_identifier.empty()) {
        error = "the model description names no token (guid) or no co-simulation model identifier";
        return false;
    }
    /* The identifier names the library file inside the archive. */
    if (!is_identifier(out.model_identifier)) {
        error = "the model identifier is not a plain name: " + out.model_identifier;
        return false;
    }
    return true;
}

}  // namespace qel_import
