/* A unit library that needs a symbol no library it names defines, as a
 * unit made to be loaded into a Python process needs the Python runtime's
 * (_Py_NoneStruct, Python's None): QEL_WANTED_SYMBOL names it. The symbol
 * is data, read through the global offset table, so that loading the
 * library fails at once however its functions are bound. */
#define EXPORT extern "C" __attribute__((visibility("default")))

extern "C" char QEL_WANTED_SYMBOL;

EXPORT void* qel_wanted_symbol() { return &QEL_WANTED_SYMBOL; }
