#include "model_description.h"

#include <ctype.h>
#include <math.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace qel_import {

namespace {

std::string unescape(const std::string& text) {
    static const struct {
        const char* entity;
        char c;
    } kEntities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    for (size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& e : kEntities) {
            const std::string entity = e.entity;
            if (text.compare(i, entity.size(), entity) == 0) {
                out += e.c;
                i += entity.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            out += text[i++];
        }
    }
    return out;
}

/* The value of attribute `name` inside the tag text `tag`, or empty. */
std::string attribute(const std::string& tag, const std::string& name) {
    const std::string key = " " + name + "=\"";
    size_t pos = tag.find(key);
    if (pos == std::string::npos) {
        return std::string();
    }
    pos += key.size();
    const size_t end = tag.find('"', pos);
    return end == std::string::npos ? std::string() : unescape(tag.substr(pos, end - pos));
}

/* The opening tag beginning at `pos` (up to its closing bracket). */
std::string tag_at(const std::string& text, size_t pos) {
    const size_t end = text.find('>', pos);
    return text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
}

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
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the model description " + path;
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();

    const size_t root = text.find("<fmiModelDescription");
    out.guid = root == std::string::npos ? std::string() : attribute(tag_at(text, root), "guid");
    const size_t cs = text.find("<CoSimulation");
    out.model_identifier =
        cs == std::string::npos ? std::string() : attribute(tag_at(text, cs), "modelIdentifier");
    if (out.guid.empty() || out.model_identifier.empty()) {
        error = "the model description names no token (guid) or no co-simulation model identifier";
        return false;
    }
    /* The identifier names the library file inside the archive. */
    if (!is_identifier(out.model_identifier)) {
        error = "the model identifier is not a plain name: " + out.model_identifier;
        return false;
    }
    const size_t experiment = text.find("<DefaultExperiment");
    const std::string experiment_tag = experiment == std::string::npos ? std::string() : tag_at(text, experiment);
    const auto number = [&](const char* name) {
        const std::string value = attribute(experiment_tag, name);
        char* end = nullptr;
        const double x = strtod(value.c_str(), &end);
        return value.empty() || *end != '\0' ? NAN : x;
    };
    out.default_experiment = {number("startTime"), number("stopTime"), number("tolerance"),
                              number("stepSize")};
    /* An enumeration's values are integers. */
    static const struct {
        const char* element;
        VariableType type;
    } kTypes[] = {{"<Real", VariableType::Real},
                  {"<Integer", VariableType::Integer},
                  {"<Enumeration", VariableType::Integer},
                  {"<Boolean", VariableType::Boolean},
                  {"<String", VariableType::String}};
    for (size_t pos = text.find("<ScalarVariable"); pos != std::string::npos;
         pos = text.find("<ScalarVariable", pos + 1)) {
        const std::string tag = tag_at(text, pos);
        Variable v;
        v.name = attribute(tag, "name");
        v.value_reference = (unsigned)strtoul(attribute(tag, "valueReference").c_str(), nullptr, 10);
        v.causality = attribute(tag, "causality");
        if (v.causality.empty()) {
            v.causality = "local";
        }
        v.type = VariableType::Real;
        v.declared = "Real";
        const size_t close = text.find("</ScalarVariable>", pos);
        size_t best = close;
        for (const auto& t : kTypes) {
            const size_t at = text.find(t.element, pos + 1);
            if (at != std::string::npos && at < best) {
                best = at;
                v.type = t.type;
                v.declared = t.element + 1;
            }
        }
        out.variables.push_back(v);
    }
    return true;
}

}  // namespace qel_import
