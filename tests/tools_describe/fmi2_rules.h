/* FMI 2.0's structural rules for a model description, checked on its
 * text: a small XML reader (elements, attributes, comments and the
 * declaration; no text content) and the rules an importer relies on, each
 * violation reported as one line naming the variable or list at fault. */
#ifndef QEL_TEST_FMI2_RULES_H
#define QEL_TEST_FMI2_RULES_H

#include <map>
#include <string>
#include <vector>

namespace fmi2_rules {

struct Element {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<Element> children;

    const std::string* get(const std::string& key) const;
    std::string at(const std::string& key) const; /* empty when absent */
    const Element* child(const std::string& name) const;
};

/* The document's root holder: its one child is the top element. A
 * malformed text (unbalanced or unterminated tag, unknown entity, an
 * attribute given twice) sets `error`. */
Element parse(const std::string& text, std::string& error);

/* Every rule the description breaks; empty when it follows them all. */
std::vector<std::string> violations(const std::string& text);

}  // namespace fmi2_rules

#endif
