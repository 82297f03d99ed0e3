/* Encodings shared by the saved-state records inside a serialized unit
 * state: arrays as their elements' bytes, strings as a 64-bit length and
 * their characters. Host byte order, no gaps.
 *
 * Serialized states come from the importer: every read goes through a
 * reader bounded by the end of the bytes it was given. */
#ifndef QEL_STATE_ENCODING_H
#define QEL_STATE_ENCODING_H

#include <stddef.h>
#include <stdint.h>

/* Writing: each returns the position after what it wrote. */
uint8_t* qel_serialize_array(uint8_t* position, const void* source, size_t count,
                             size_t element_size);
uint8_t* qel_serialize_string(uint8_t* position, const char* string);

/* Reading from memory already known to hold count elements. */
const uint8_t* qel_deserialize_array(void* destination, const uint8_t* position, size_t count,
                                     size_t element_size);

/* A read position and the end of the bytes. */
typedef struct qel_state_reader_t {
    const uint8_t* position;
    const uint8_t* end;
} qel_state_reader_t;

size_t qel_state_remaining(const qel_state_reader_t* in);
/* Copies count elements into destination and advances: 0, or -1 when
 * fewer bytes remain (nothing is read). */
int qel_state_read(qel_state_reader_t* in, void* destination, size_t count, size_t element_size);
/* A newly allocated, terminated copy of the next string; null when its
 * length runs past the end or memory runs out (nothing is read). */
char* qel_deserialize_string(qel_state_reader_t* in);

#endif
