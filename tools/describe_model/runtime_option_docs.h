/* What the model description says about the runtime's options: for each
 * option the runtime reads by name, a description, its unit and, for an
 * integer option that chooses between fixed alternatives, the enumeration
 * type that names them. The values are those the runtime's option reader
 * accepts; a model lists the options it has in its own table. */
#ifndef QEL_DESCRIBE_RUNTIME_OPTION_DOCS_H
#define QEL_DESCRIBE_RUNTIME_OPTION_DOCS_H

struct EnumerationItem {
    const char* name;
    int value;
    const char* description;
};

struct EnumerationType {
    const char* name;
    const char* description;
    const EnumerationItem* items;
    int n_items;
};

struct RuntimeOptionDoc {
    const char* name;
    const char* description;
    const char* unit;                   /* for a real option; null: none */
    const EnumerationType* enumeration; /* for a choice; null: a plain number */
};

/* The option of that name, or null when the runtime has none. */
const RuntimeOptionDoc* find_runtime_option_doc(const char* name);

/* Every enumeration type the options use, in a fixed order. */
extern const EnumerationType* const kOptionEnumerations[];
extern const int kOptionEnumerationCount;

#endif
