/* Table-file reading of the Modelica Standard Library (Modelica.Utilities.
 * Streams.readRealMatrix and the tables' file input) for the combi tables.
 *
 * Text table files begin with the line "#1" (after a UTF-8 byte-order
 * mark, if any); a table starts with a header "double name(rows,cols)" (or
 * "float") and its values follow, separated by blanks, tabs, commas or
 * semicolons, with '#' starting a comment. Text that is not a number, and a
 * value beyond the declared ones on the line that completes them, are
 * errors naming the line. MAT files (versions 4, 5, compressed 7 and 7.3)
 * hold the table as a real matrix of rank 2; single-precision and integer
 * values are converted to doubles. */
#ifndef MODELICA_IO_H
#define MODELICA_IO_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The named table of the file as a new row-major array (standard
 * allocator; the caller frees it) with its rows in *m and columns in *n.
 * Every failure raises a Modelica error; null only when it returns. With
 * verbose a message names the table and the file before reading. */
double* ModelicaIO_readRealTable(const char* fileName, const char* tableName, size_t* m, size_t* n, int verbose);

#ifdef __cplusplus
}
#endif

#endif
