/* The probe library's entry point, by a plain name for dlsym. */
#include "qel_util.h"

extern "C" char* qel_probe_locate_resources(void* (*allocate)(size_t, size_t)) {
    return qel_locate_resources(allocate);
}
