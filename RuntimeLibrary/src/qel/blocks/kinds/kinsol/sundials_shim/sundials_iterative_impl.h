/* Stand-in for a SUNDIALS-internal header that KINSOL's private header
 * includes and the distribution does not ship. KINSOL's record holds a
 * pointer to the QR data of its Anderson acceleration, which the Newton
 * block solver never touches: the opaque pointer type is all it needs. */
#ifndef QEL_SUNDIALS_SHIM_ITERATIVE_IMPL_H
#define QEL_SUNDIALS_SHIM_ITERATIVE_IMPL_H

#include <sundials/sundials_iterative.h>

typedef struct _SUNQRData* SUNQRData;

#endif
