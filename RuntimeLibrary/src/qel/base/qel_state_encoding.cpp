/*
 * Packs arrays and strings into a contiguous byte stream and unpacks them again. Writers trust the
 * caller to supply enough room and return the advanced position, while the bounded reads check the
 * remaining bytes before they copy.
 */
#include "qel_state_encoding.h"

#include <stdlib.h>
#include <string.h>

uint8_t* qel_serialize_array(uint8_t* position, const void* source, size_t count,
                             size_t element_size) {
    const size_t bytes = count * element_size;
    if (bytes > 0) {
        memcpy(position, source, bytes);
    }
    return position + bytes;
}

uint8_t* qel_serialize_string(uint8_t* position, const char* string) {
    // A null string is stored as length zero, so it reads back as an empty string, not as null.
    const uint64_t length = string != NULL ? (uint64_t)strlen(string) : 0;
    position = qel_serialize_array(position, &length, 1, sizeof length);
    return qel_serialize_array(position, string, (size_t)length, 1);
}

const uint8_t* qel_deserialize_array(void* destination, const uint8_t* position, size_t count,
                                     size_t element_size) {
    const size_t bytes = count * element_size;
    if (bytes > 0) {
        memcpy(destination, position, bytes);
    }
    return position + bytes;
}

size_t qel_state_remaining(const qel_state_reader_t* in) {
    return in->end > in->position ? (size_t)(in->end - in->position) : 0;
}

int qel_state_read(qel_state_reader_t* in, void* destination, size_t count, size_t element_size) {
    // Dividing the remaining bytes avoids an overflow in count times size. With 20 bytes left and
    // 8-byte elements, 20 / 8 gives 2, so a count of 3 is refused.
    if (element_size != 0 && count > qel_state_remaining(in) / element_size) {
        return -1;
    }
    in->position = qel_deserialize_array(destination, in->position, count, element_size);
    return 0;
}

char* qel_deserialize_string(qel_state_reader_t* in) {
    qel_state_reader_t probe = *in;
    uint64_t length = 0;
    if (qel_state_read(&probe, &length, 1, sizeof length) != 0 ||
        length > (uint64_t)qel_state_remaining(&probe)) {
        return NULL;
    }
    char* copy = (char*)malloc((size_t)length + 1);
    if (copy == NULL) {
        return NULL;
    }
    qel_state_read(&probe, copy, (size_t)length, 1);
    copy[length] = '\0';
    *in = probe;
    return copy;
}
