/*
 * Reads an FMI 2.0 model description with a small XML reader and returns the rules it breaks as a
 * list of messages. parse turns the text into a tree of Elements, and Checker walks that tree in a
 * fixed order: header, definitions, variables, structure. Earlier stages fill fields that later
 * ones read, such as the unit and type tables and the variable list, so the order matters. Text
 * that does not parse ends the run with one message, whereas a broken rule is recorded and
 * checking goes on. Indices in the document count from 1 but variables_ counts from 0, hence the
 * repeated "- 1".
 */
#include "fmi2_rules.h"

#include <ctype.h>
#include <math.h>
#include <stdlib.h>

#include <algorithm>
#include <set>

namespace fmi2_rules {

// The result points at the value stored in this element, so it must not outlive the element. A
// null result means the attribute is absent, which differs from present but empty.
const std::string* Element::get(const std::string& key) const {
    auto it = attributes.find(key);
    return it == attributes.end() ? nullptr : &it->second;
}

// Folds a missing attribute and an empty one into the same empty string. Where the difference
// counts, as for start, derivative and dependencies, the checks call get instead.
std::string Element::at(const std::string& key) const {
    const std::string* v = get(key);
    return v != nullptr ? *v : std::string();
}

// Looks at direct children only and returns the first match in document order, or null. The
// pointer refers into this element's own children.
const Element* Element::child(const std::string& n) const {
    for (const Element& c : children) {
        if (c.name == n) return &c;
    }
    return nullptr;
}

namespace {

// Decodes the five predefined XML entities in a single pass, so decoded text is not decoded again:
// "&amp;lt;" yields "&lt;", not "<". On bad input it sets error and still returns what it
// collected; error is left alone otherwise.
std::string unescape(const std::string& s, std::string& error) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<') error = "raw < in an attribute";
        if (s[i] != '&') {
            out += s[i];
            continue;
        }
        static const std::pair<const char*, char> kEntities[] = {
            {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
        bool known = false;
        for (const auto& e : kEntities) {
            const std::string entity = e.first;
            if (s.compare(i, entity.size(), entity) == 0) {
                out += e.second;
                // The loop's own ++i supplies the last step: for "&lt;" at 0, i becomes 3 here and
                // 4 on the next round.
                i += entity.size() - 1;
                known = true;
                break;
            }
        }
        if (!known) error = "unknown entity in " + s;
    }
    return out;
}

}  // namespace

// Builds the tree by jumping from one '<' to the next, so character data between tags is dropped.
// The result is a nameless root whose children are the top-level elements. error must be empty on
// entry, because the loop runs only while it is; once it is set, the returned tree is partial.
Element parse(const std::string& text, std::string& error) {
    Element root;
    // The path of open elements, outermost first, with the nameless root always at the bottom. The
    // pointers stay valid because new children go only to the innermost open element, so a vector
    // that holds an open element does not grow until that element is closed.
    std::vector<Element*> stack{&root};
    size_t pos = 0;
    while ((pos = text.find('<', pos)) != std::string::npos && error.empty()) {
        // Declarations and comments are skipped whole before the search for '>', since a comment
        // may itself contain '>' or tags.
        if (text.compare(pos, 2, "<?") == 0 || text.compare(pos, 4, "<!--") == 0) {
            const bool comment = text[pos + 1] == '!';
            const size_t end = text.find(comment ? "-->" : "?>", pos);
            if (end == std::string::npos) {
                error = comment ? "unterminated comment" : "unterminated declaration";
                break;
            }
            pos = end + (comment ? 3 : 2);
            continue;
        }
        const size_t end = text.find('>', pos);
        if (end == std::string::npos) {
            error = "unterminated tag";
            break;
        }
        std::string tag = text.substr(pos + 1, end - pos - 1);
        pos = end + 1;
        if (!tag.empty() && tag[0] == '/') {
            // A size below 2 means only the nameless root is open, so there is nothing to close.
            // The test comes first and keeps the root from being popped.
            if (stack.size() < 2 || stack.back()->name != tag.substr(1)) {
                error = "unbalanced </" + tag.substr(1) + ">";
                break;
            }
            stack.pop_back();
            continue;
        }
        const bool empty = !tag.empty() && tag.back() == '/';
        if (empty) tag.pop_back();
        Element e;
        // Without a blank in the tag, i is npos: substr then takes the whole tag as the name and
        // the attribute loop is skipped.
        size_t i = tag.find_first_of(" \t\r\n");
        e.name = tag.substr(0, i);
        while (i != std::string::npos && error.empty()) {
            i = tag.find_first_not_of(" \t\r\n", i);
            if (i == std::string::npos) break;
            // For the tag a x="1", i is 2, eq is 3 and close is 6, so the key is one character
            // long and the value is the 6 - 3 - 2 = 1 character from position 5.
            const size_t eq = tag.find("=\"", i);
            // A failed search for the opening quote is passed on as npos, so the one test below
            // covers both a missing =" and a missing closing quote.
            const size_t close = eq == std::string::npos ? eq : tag.find('"', eq + 2);
            if (close == std::string::npos) {
                error = "malformed attribute in <" + e.name + ">";
                break;
            }
            const std::string key = tag.substr(i, eq - i);
            if (e.attributes.count(key) != 0) error = "attribute " + key + " given twice in <" + e.name + ">";
            e.attributes[key] = unescape(tag.substr(eq + 2, close - eq - 2), error);
            i = close + 1;
        }
        // The element is copied into its parent first, and the pointer pushed next is to that
        // stored copy, not to the local e, which ends with this iteration. A self-closing element
        // is stored but never opened.
        stack.back()->children.push_back(e);
        if (!empty) stack.push_back(&stack.back()->children.back());
    }
    // Names the innermost element still open. An earlier error takes precedence, since the stack
    // is then likely to be unbalanced as a consequence.
    if (error.empty() && stack.size() != 1) error = "unclosed <" + stack.back()->name + ">";
    return root;
}

namespace {

/* ---- Names -------------------------------------------------------------------- */

/* The structured naming convention: identifier or der(identifier[,order]);
 * identifier = B-name [indices] {"." B-name [indices]}, a B-name a letter or
 * '_' followed by letters, digits and '_', or a quoted name. */
bool structured_identifier(const std::string& s, size_t& i) {
    while (true) {
        if (i < s.size() && s[i] == '\'') {
            // A backslash skips the character after it too, so an escaped quote does not end the
            // name. If the backslash is last, i jumps past the end, which the >= test after the
            // loop catches.
            ++i;
            while (i < s.size() && s[i] != '\'') i += s[i] == '\\' ? 2 : 1;
            if (i >= s.size()) return false;
            ++i;
        } else {
            if (i >= s.size() || !(isalpha((unsigned char)s[i]) || s[i] == '_')) return false;
            while (i < s.size() && (isalnum((unsigned char)s[i]) || s[i] == '_')) ++i;
        }
        if (i < s.size() && s[i] == '[') {
            // Steps over '[' on the first round and over ',' on later ones, so [1,2] takes two
            // rounds. An empty index, as in [] or [1,], leaves i equal to digits and is refused.
            do {
                ++i;
                const size_t digits = i;
                while (i < s.size() && isdigit((unsigned char)s[i])) ++i;
                if (i == digits) return false;
            } while (i < s.size() && s[i] == ',');
            if (i >= s.size() || s[i] != ']') return false;
            ++i;
        }
        if (i < s.size() && s[i] == '.') {
            // A dot demands another B-name, so a trailing dot as in "a." fails on the next round.
            ++i;
            continue;
        }
        return true;
    }
}

// The whole string must be consumed. In "der(a.b,2)" the identifier ends at the comma, the order
// takes the 2, and the closing parenthesis must then be the last character. A plain variable
// called "der" has no parenthesis and goes through the ordinary branch.
bool structured_name(const std::string& s) {
    size_t i = 0;
    if (s.compare(0, 4, "der(") == 0) {
        i = 4;
        if (!structured_identifier(s, i)) return false;
        if (i < s.size() && s[i] == ',') {
            const size_t digits = ++i;
            while (i < s.size() && isdigit((unsigned char)s[i])) ++i;
            if (i == digits) return false;
        }
        return i + 1 == s.size() && s[i] == ')';
    }
    return structured_identifier(s, i) && i == s.size();
}

/* ---- Numbers -------------------------------------------------------------- */

bool read_number(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = strtod(text.c_str(), &end);
    return *end == '\0' && isfinite(out);
}

// Takes digits only, so signs, blanks and decimal points are refused and the result is never
// negative. strtol saturates on overflow instead of wrapping, so a huge index still exceeds the
// variable count and fails the callers' range checks.
bool read_index(const std::string& text, long& out) {
    if (text.empty()) return false;
    for (char c : text) {
        if (!isdigit((unsigned char)c)) return false;
    }
    out = strtol(text.c_str(), nullptr, 10);
    return true;
}

/* A list of 1-based indices separated by blanks; false when malformed. */
bool read_indices(const std::string& text, std::vector<long>& out) {
    size_t i = 0;
    while (true) {
        while (i < text.size() && isspace((unsigned char)text[i])) ++i;
        if (i == text.size()) return true;
        const size_t start = i;
        while (i < text.size() && !isspace((unsigned char)text[i])) ++i;
        long index = 0;
        if (!read_index(text.substr(start, i - start), index)) return false;
        out.push_back(index);
    }
}

/* ---- Variables -------------------------------------------------------------- */

struct Variable {
    const Element* element;
    std::string name, causality, variability, initial, type;
    const Element* type_element;
    bool has_start;
};

// A child of a variable with one of these names counts as its type element; children with other
// names are passed over.
const char* const kTypes[] = {"Real", "Integer", "Boolean", "String", "Enumeration"};

/* The combinations of causality and variability FMI 2.0 allows. */
bool legal_pair(const std::string& causality, const std::string& variability) {
    // The pair is looked up as a whole, so a misspelt causality or variability is refused just
    // like a forbidden combination.
    static const std::set<std::pair<std::string, std::string>> kLegal = {
        {"parameter", "fixed"},       {"parameter", "tunable"},     {"calculatedParameter", "fixed"},
        {"calculatedParameter", "tunable"}, {"input", "discrete"},  {"input", "continuous"},
        {"output", "constant"},       {"output", "discrete"},       {"output", "continuous"},
        {"local", "constant"},        {"local", "fixed"},           {"local", "tunable"},
        {"local", "discrete"},        {"local", "continuous"},      {"independent", "continuous"}};
    return kLegal.count({causality, variability}) == 1;
}

/* The values `initial` may take for a pair (empty: it must be absent), the
 * first being the default. */
std::vector<std::string> allowed_initials(const std::string& causality, const std::string& variability) {
    if (causality == "parameter") return {"exact"};
    if (causality == "calculatedParameter") return {"calculated", "approx"};
    if (causality == "input" || causality == "independent") return {};
    if (variability == "constant") return {"exact"};
    if (causality == "local" && (variability == "fixed" || variability == "tunable")) {
        return {"calculated", "approx"};
    }
    return {"calculated", "exact", "approx"};
}

class Checker {
public:
    // Runs all the checks at construction, after which problems is complete. root_ must be filled
    // before md_ or any other pointer into the tree is taken, and must not change afterwards.
    explicit Checker(const std::string& text) {
        std::string error;
        root_ = parse(text, error);
        if (!error.empty()) {
            fail("not well formed: " + error);
            return;
        }
        md_ = root_.child("fmiModelDescription");
        // Declarations and comments add no elements, so an XML declaration before the root element
        // does not disturb this count.
        if (root_.children.size() != 1 || md_ == nullptr) {
            fail("the document is not one fmiModelDescription");
            return;
        }
        check_header();
        check_definitions();
        check_variables();
        check_structure();
    }
    std::vector<std::string> problems;

private:
    void fail(const std::string& what) { problems.push_back(what); }

    // Besides reporting, this sets structured_, which check_variables needs to decide whether
    // names must follow the structured convention.
    void check_header() {
        if (md_->at("fmiVersion") != "2.0") fail("fmiVersion is not 2.0");
        if (md_->at("modelName").empty()) fail("no modelName");
        if (md_->at("guid").empty()) fail("no guid");
        const Element* cs = md_->child("CoSimulation");
        const Element* me = md_->child("ModelExchange");
        if (cs == nullptr && me == nullptr) fail("neither CoSimulation nor ModelExchange");
        for (const Element* e : {cs, me}) {
            if (e != nullptr && e->at("modelIdentifier").empty()) fail(e->name + " has no modelIdentifier");
        }
        const std::string naming = md_->at("variableNamingConvention");
        if (!naming.empty() && naming != "flat" && naming != "structured") {
            fail("unknown variableNamingConvention " + naming);
        }
        structured_ = naming == "structured";
        if (const Element* x = md_->child("DefaultExperiment")) {
            double start = 0, stop = 0, value = 0;
            const bool has_start = x->get("startTime") != nullptr, has_stop = x->get("stopTime") != nullptr;
            if (has_start && !read_number(x->at("startTime"), start)) fail("DefaultExperiment: startTime is not a number");
            if (has_stop && !read_number(x->at("stopTime"), stop)) fail("DefaultExperiment: stopTime is not a number");
            // Written as a negated greater-than so that equal times are refused, as is a
            // comparison involving NaN.
            if (has_start && has_stop && !(stop > start)) fail("DefaultExperiment: stopTime is not after startTime");
            for (const char* positive : {"tolerance", "stepSize"}) {
                if (x->get(positive) != nullptr && !(read_number(x->at(positive), value) && value > 0)) {
                    fail(std::string("DefaultExperiment: ") + positive + " is not a positive number");
                }
            }
        }
        if (const Element* log = md_->child("LogCategories")) {
            std::set<std::string> names;
            for (const Element& c : log->children) {
                // The tests short-circuit, so a name enters the set only when the element is a
                // Category with a name; insert reports false for a repeated one.
                if (c.name != "Category" || c.at("name").empty() || !names.insert(c.at("name")).second) {
                    fail("LogCategories: a category without a name or named twice: " + c.at("name"));
                }
            }
        }
    }

    // Units come first because the types below refer to them, and both tables must be complete
    // before check_variables looks names up.
    void check_definitions() {
        if (const Element* units = md_->child("UnitDefinitions")) {
            for (const Element& u : units->children) {
                if (u.name != "Unit" || u.at("name").empty() || !units_.insert(u.at("name")).second) {
                    fail("UnitDefinitions: a unit without a name or defined twice: " + u.at("name"));
                }
            }
        }
        if (const Element* types = md_->child("TypeDefinitions")) {
            for (const Element& t : types->children) {
                const std::string name = t.at("name");
                if (t.name != "SimpleType" || name.empty() || types_.count(name) != 0 || t.children.size() != 1) {
                    fail("TypeDefinitions: a type without a name, defined twice or without one type element: " + name);
                    // The type is left out of types_ here. If it was the first with its name,
                    // variables that declare it are reported as well.
                    continue;
                }
                const Element& kind = t.children[0];
                // Points at the inner element, such as Real or Enumeration, rather than at the
                // SimpleType, because variables are compared with its name.
                types_[name] = &kind;
                if (kind.name == "Enumeration") {
                    std::set<std::string> item_names;
                    std::set<long> values;
                    if (kind.children.empty()) fail("enumeration " + name + " has no item");
                    for (const Element& item : kind.children) {
                        // Values are read as doubles and then required to be whole: "2.0" counts
                        // as 2, while "2.5" differs from its floor and is refused before the cast
                        // to long could shorten it.
                        double value = 0;
                        if (item.name != "Item" || !item_names.insert(item.at("name")).second ||
                            !read_number(item.at("value"), value) || value != floor(value) ||
                            !values.insert((long)value).second) {
                            fail("enumeration " + name + ": item " + item.at("name") +
                                 " without a name or an integer value, or given twice");
                        }
                    }
                    enumeration_values_[name] = values;
                } else if (kind.at("unit").size() > 0 && units_.count(kind.at("unit")) == 0) {
                    fail("type " + name + ": unit " + kind.at("unit") + " is not defined");
                }
            }
        }
    }

    // Fills variables_ in document order and then makes two more passes, for aliases and
    // derivatives, which need the complete list because a derivative may point forward.
    void check_variables() {
        const Element* list = md_->child("ModelVariables");
        if (list == nullptr) {
            fail("no ModelVariables");
            return;
        }
        std::set<std::string> names;
        // Keyed by base type and value reference, since the same reference under different base
        // types does not make an alias. The values are 0-based positions in variables_.
        std::map<std::pair<std::string, std::string>, std::vector<size_t>> by_reference;
        int independents = 0;
        for (const Element& e : list->children) {
            Variable v{&e, e.at("name"), e.at("causality"), e.at("variability"), e.at("initial"), "", nullptr,
                       false};
            // The defaults have consequences below: a parameter without a variability becomes
            // parameter/continuous and is refused as a pair, and an Integer without one is refused
            // because only a Real can be continuous.
            if (v.causality.empty()) v.causality = "local";
            if (v.variability.empty()) v.variability = "continuous";
            const std::string who = "variable " + v.name + ": ";
            if (e.name != "ScalarVariable" || v.name.empty()) fail("ModelVariables holds an element that is no named ScalarVariable");
            if (!names.insert(v.name).second) fail(who + "the name is given twice");
            if (structured_ && !structured_name(v.name)) fail(who + "not a structured name");
            long vr = 0;
            if (!read_index(e.at("valueReference"), vr) || vr > 0xFFFFFFFFL) fail(who + "no valid valueReference");
            for (const Element& c : e.children) {
                if (std::find(std::begin(kTypes), std::end(kTypes), c.name) != std::end(kTypes)) {
                    if (v.type_element != nullptr) fail(who + "more than one type element");
                    v.type_element = &c;
                    v.type = c.name;
                }
            }
            if (v.type_element == nullptr) {
                fail(who + "no type element");
                // The entry is stored even though its checks stop here. Derivatives and
                // ModelStructure refer to variables by position, so skipping one would shift all
                // that follow.
                variables_.push_back(v);
                continue;
            }
            const Element& t = *v.type_element;
            v.has_start = t.get("start") != nullptr;
            /* Enumerations are set and read as integers. */
            const std::string base = v.type == "Enumeration" ? "Integer" : v.type;
            // Records the position v is about to take; this holds because v is appended at the end
            // of the loop body with no way to skip it in between.
            by_reference[{base, e.at("valueReference")}].push_back(variables_.size());

            if (!legal_pair(v.causality, v.variability)) {
                fail(who + "causality " + v.causality + " with variability " + v.variability + " is not allowed");
            }
            if (v.variability == "continuous" && v.type != "Real") fail(who + "only a Real can be continuous");
            const std::vector<std::string> initials = allowed_initials(v.causality, v.variability);
            if (!v.initial.empty() && std::find(initials.begin(), initials.end(), v.initial) == initials.end()) {
                fail(who + "initial=\"" + v.initial + "\" is not allowed for " + v.causality + "/" + v.variability);
            }
            // Stores the effective initial for the start rules here and for the later
            // ModelStructure checks. A continuous output without one becomes calculated; inputs
            // and independents have no default and stay empty.
            if (v.initial.empty() && !initials.empty()) v.initial = initials[0];
            // Inputs need a start although they have no initial. An independent variable normally
            // matches none of these tests and so must not have one.
            const bool needs_start = v.causality == "input" || v.initial == "exact" || v.initial == "approx";
            if (needs_start && !v.has_start) fail(who + "needs a start value");
            if (!needs_start && v.has_start) fail(who + "must not have a start value (its initial is " +
                                                  (v.initial.empty() ? "none" : v.initial) + ")");
            if (v.causality == "independent") {
                ++independents;
                if (v.type != "Real") fail(who + "the independent variable must be a Real");
            }
            const std::string unit = t.at("unit");
            if (!unit.empty() && units_.count(unit) == 0) fail(who + "unit " + unit + " is not defined");
            if (!t.at("displayUnit").empty() && unit.empty()) fail(who + "a displayUnit without a unit");
            const std::string declared = t.at("declaredType");
            // The count test runs first, so the [] lookup sees only names that exist and adds no
            // null entry.
            if (!declared.empty() && (types_.count(declared) == 0 || types_[declared]->name != v.type)) {
                fail(who + "declaredType " + declared + " is not a defined " + v.type + " type");
            }
            if (v.type == "Enumeration") {
                double start = 0;
                if (declared.empty()) fail(who + "an Enumeration needs a declaredType");
                else if (v.has_start && (!read_number(t.at("start"), start) ||
                                         enumeration_values_[declared].count((long)start) == 0 ||
                                         start != floor(start))) {
                    fail(who + "start " + t.at("start") + " is no item of " + declared);
                }
            }
            variables_.push_back(v);
        }
        if (independents > 1) fail("more than one independent variable");
        /* Aliases: variables of one base type sharing a value reference. At
         * most one of them may be set by the importer (parameter or input)
         * or carry a start value. */
        for (const auto& group : by_reference) {
            if (group.second.size() < 2) continue;
            int settable = 0, with_start = 0;
            std::string names_of;
            for (size_t k : group.second) {
                const Variable& v = variables_[k];
                // The comparison adds 0 or 1. An input with a start may share its reference with a
                // calculated output that has none, giving 1 and 1, while two parameters give 2 and
                // are refused.
                settable += v.causality == "parameter" || v.causality == "input";
                with_start += v.has_start;
                names_of += " " + v.name;
            }
            if (settable > 1 || with_start > 1) {
                fail("value reference " + group.first.second + " of" + names_of +
                     ": aliases with more than one settable variable or start value");
            }
        }
        /* Derivatives point at Reals. */
        for (size_t i = 0; i < variables_.size(); ++i) {
            const Variable& v = variables_[i];
            if (v.type_element == nullptr || v.type_element->get("derivative") == nullptr) continue;
            long of = 0;
            // The range tests precede variables_[of - 1] and guard it. With derivative="2" on the
            // third variable, of is 2, i + 1 is 3 and variables_[1] must be a Real; index 2 then
            // joins states_ as a continuous state.
            if (v.type != "Real" || !read_index(v.type_element->at("derivative"), of) || of < 1 ||
                of > (long)variables_.size() || of == (long)i + 1 || variables_[of - 1].type != "Real") {
                fail("variable " + v.name + ": derivative does not point at another Real");
                continue;
            }
            states_.insert(of);
        }
    }

    /* One list of ModelStructure: indices in range and increasing, each
     * with dependencies drawn from the knowns `known` allows. */
    std::vector<long> check_list(const char* list_name, bool (Checker::*known)(long) const,
                                 const char* known_text) {
        std::vector<long> indices;
        const Element* structure = md_->child("ModelStructure");
        const Element* list = structure != nullptr ? structure->child(list_name) : nullptr;
        if (list == nullptr) return indices;
        for (const Element& u : list->children) {
            long index = 0;
            const std::string who = std::string(list_name) + " " + u.at("index") + ": ";
            if (u.name != "Unknown" || !read_index(u.at("index"), index) || index < 1 ||
                index > (long)variables_.size()) {
                fail(std::string(list_name) + ": an entry without an index in range: " + u.at("index"));
                continue;
            }
            if (!indices.empty() && index <= indices.back()) fail(who + "not in increasing order");
            indices.push_back(index);
            // Without the attribute nothing is checked about dependencies; an empty one is a valid
            // list of none, and a dependenciesKind beside it must then hold no words either.
            if (const std::string* deps = u.get("dependencies")) {
                std::vector<long> d;
                if (!read_indices(*deps, d)) {
                    fail(who + "dependencies is not a list of indices");
                    continue;
                }
                for (size_t k = 0; k < d.size(); ++k) {
                    if (k > 0 && d[k] <= d[k - 1]) fail(who + "dependencies not in increasing order");
                    // The range test has to come before the predicate, which indexes variables_
                    // without checking.
                    if (d[k] < 1 || d[k] > (long)variables_.size()) {
                        fail(who + "dependency " + std::to_string(d[k]) + " out of range");
                    } else if (!(this->*known)(d[k])) {
                        fail(who + "depends on " + variables_[d[k] - 1].name + ", which is not " + known_text);
                    }
                }
                if (const std::string* kinds = u.get("dependenciesKind")) {
                    static const std::set<std::string> kKinds = {"dependent", "constant", "fixed",
                                                                  "tunable", "discrete"};
                    size_t count = 0;
                    // Has no increment of its own: each round consumes a run of blanks and then a
                    // word. Trailing blanks leave i equal to start and are not counted as a word.
                    for (size_t i = 0; i < kinds->size();) {
                        while (i < kinds->size() && isspace((unsigned char)(*kinds)[i])) ++i;
                        const size_t start = i;
                        while (i < kinds->size() && !isspace((unsigned char)(*kinds)[i])) ++i;
                        if (i > start) {
                            ++count;
                            if (kKinds.count(kinds->substr(start, i - start)) == 0) fail(who + "unknown dependenciesKind");
                        }
                    }
                    if (count != d.size()) fail(who + "dependenciesKind does not match dependencies");
                }
            } else if (u.get("dependenciesKind") != nullptr) {
                fail(who + "dependenciesKind without dependencies");
            }
        }
        return indices;
    }

    // Takes a 1-based index that must be in range. It relies on states_, so check_variables has to
    // be finished first.
    bool input_or_state(long i) const {
        const Variable& v = variables_[i - 1];
        return v.causality == "input" || v.causality == "independent" || states_.count(i) != 0;
    }
    // Uses the effective initial, so a parameter that writes none still counts, its default being
    // exact. The index is 1-based and must be in range.
    bool initialization_known(long i) const {
        const Variable& v = variables_[i - 1];
        return v.causality == "input" || v.causality == "independent" || v.initial == "exact";
    }

    // Reports differences both ways, missing and surplus. Repeated entries collapse in the set;
    // check_list has already reported them as not increasing. All indices must be in range, as
    // variables_ is read for the names.
    void expect_set(const char* list_name, const std::vector<long>& listed, const std::set<long>& expected) {
        const std::set<long> got(listed.begin(), listed.end());
        for (long i : expected) {
            if (got.count(i) == 0) fail(std::string(list_name) + " lacks " + variables_[i - 1].name);
        }
        for (long i : got) {
            if (expected.count(i) == 0) fail(std::string(list_name) + " must not list " + variables_[i - 1].name);
        }
    }

    // Checks the three lists one by one, then works out from the variables what they should
    // contain and compares. It reads the effective initials and states_ left by check_variables.
    void check_structure() {
        if (md_->child("ModelStructure") == nullptr) {
            fail("no ModelStructure");
            return;
        }
        const std::vector<long> outputs =
            check_list("Outputs", &Checker::input_or_state, "an input or a continuous state");
        const std::vector<long> derivatives =
            check_list("Derivatives", &Checker::input_or_state, "an input or a continuous state");
        const std::vector<long> initial = check_list("InitialUnknowns", &Checker::initialization_known,
                                                     "an input or a variable with an exact initial value");
        std::set<long> expected_outputs, expected_derivatives, expected_initial;
        for (size_t i = 0; i < variables_.size(); ++i) {
            const Variable& v = variables_[i];
            const long index = (long)i + 1;
            if (v.causality == "output") expected_outputs.insert(index);
            if (v.type_element != nullptr && v.type_element->get("derivative") != nullptr) {
                expected_derivatives.insert(index);
            }
            const bool calculated = v.initial == "approx" || v.initial == "calculated";
            // A calculated parameter belongs here whatever its initial says; an output only when
            // its value is not given as exact.
            if ((v.causality == "output" && calculated) || v.causality == "calculatedParameter") {
                expected_initial.insert(index);
            }
        }
        /* The states and derivatives the Derivatives list defines, where
         * their initial values are calculated. */
        for (long d : derivatives) {
            const Variable& v = variables_[d - 1];
            long of = 0;
            if (v.type_element == nullptr || !read_index(v.type_element->at("derivative"), of) || of < 1 ||
                of > (long)variables_.size()) {
                fail("Derivatives lists " + v.name + ", which is no derivative");
                continue;
            }
            // If entry 3 is the derivative of variable 2, both are considered: with a calculated
            // derivative and an exact state, only 3 is expected. The set absorbs an index already
            // added as an output.
            for (long k : {d, of}) {
                const std::string& initial_of = variables_[k - 1].initial;
                if (initial_of == "approx" || initial_of == "calculated") expected_initial.insert(k);
            }
        }
        expect_set("Outputs", outputs, expected_outputs);
        expect_set("Derivatives", derivatives, expected_derivatives);
        expect_set("InitialUnknowns", initial, expected_initial);
    }

    Element root_;
    // Points into root_, as do types_ and the variables, so a copied Checker would still refer to
    // the tree of the one it was copied from.
    const Element* md_ = nullptr;
    bool structured_ = false;
    std::set<std::string> units_;
    std::map<std::string, const Element*> types_;
    // The item values of each enumeration type by type name, against which the start values of
    // variables are checked.
    std::map<std::string, std::set<long>> enumeration_values_;
    // Position k holds the variable that the document calls k + 1; entries with errors are kept so
    // that this stays true.
    std::vector<Variable> variables_;
    // The 1-based indices of variables that some derivative attribute validly points at.
    std::set<long> states_;
};

}  // namespace

// An empty result means no check found a problem. The messages are self-contained strings, so they
// outlive the temporary Checker and its tree.
std::vector<std::string> violations(const std::string& text) { return Checker(text).problems; }

}  // namespace fmi2_rules
