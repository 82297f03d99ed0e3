/* Function interface of the matrix data files for compiled model
 * functions. Matrices cross it row-major with int sizes.
 *
 * Handle functions keep a file's content between calls (a handle is
 * usable when it is non-null and its delayed load succeeded; otherwise the
 * neutral answers apply: zeros, size (1, 1), 0). One-shot functions open,
 * answer and release in one call. Problems are Modelica messages, never
 * errors. File names may begin with an environment variable. */
#ifndef QUORVEL_DATA_FILES_H
#define QUORVEL_DATA_FILES_H

class CsvDataFile;
class MatDataFile;

extern "C" {

CsvDataFile* CsvDataFileCreate(const char* fileName);
void CsvDataFileClose(void* handle);
int CsvDataFileLoad(void* handle);
int CsvDataFileGetMatrix(void* handle, int rows, int cols, double* out);
void CsvDataFileGetMatrixSize(void* handle, int size[2]);

MatDataFile* MatDataFileCreate(const char* fileName);
/* Saves first when a matrix was added. */
void MatDataFileClose(void* handle);
int MatDataFileLoad(void* handle);
int MatDataFileAddMatrix(void* handle, const char* name, int rows, int cols, const double* data);
int MatDataFileGetMatrix(void* handle, const char* name, int rows, int cols, double* out);
void MatDataFileGetMatrixSize(void* handle, const char* name, int size[2]);
int MatDataFileMatrixExists(void* handle, const char* name);

void CsvReadMatrix(const char* fileName, int rows, int cols, double* out);
void CsvReadMatrixSizes(const char* fileName, int size[2]);
void MatReadMatrix(const char* fileName, const char* name, int rows, int cols, double* out);
void MatReadMatrixSizes(const char* fileName, const char* name, int size[2]);
int MatReadMatrixExists(const char* fileName, const char* name);
/* append 0 replaces the file with one holding just this matrix (MAT version
 * 4), append 1 adds it at the end of the existing file; 1 when the file was
 * written. */
int MatWriteMatrix(const char* fileName, int append, const char* name, int rows, int cols, const double* data);

}  // extern "C"

#endif
