/* Stand-in for a SUNDIALS-internal header that KINSOL's private header
 * includes and the distribution does not ship. The context's members are
 * only reached through profiling and logging macros that the Newton block
 * solver never expands, so nothing needs declaring here. */
#ifndef QEL_SUNDIALS_SHIM_CONTEXT_IMPL_H
#define QEL_SUNDIALS_SHIM_CONTEXT_IMPL_H
#endif
