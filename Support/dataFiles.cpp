/*
 * Passes calls from compiled models to the CSV and MAT file classes and turns their results into
 * plain ints and filled arrays. The handle functions work on an object that lives from Create to
 * Close, and their queries go through usableCsv or usableMat, which trigger the delayed load. The
 * one-shot functions build the same object on the stack, load it explicitly and drop it on return.
 */
#include "dataFiles.h"

#include <new>

#include "CsvDataFile.h"
#include "MatDataFile.h"
#include "supportMessages.h"

namespace {

/* Written once per process, when the first handle of either kind is made. */
bool versionNoticeWritten = false;

// Called by the two Create functions; the one-shot functions write no notice.
void versionNotice() {
    if (!versionNoticeWritten) {
        versionNoticeWritten = true;
        supportMessage("DataFiles: CSV and MAT matrix data files, version 1.0\n");
    }
}

// The cast checks nothing, so the handle must come from CsvDataFileCreate. Null stands for both a
// missing handle and a failed load, and callers treat the two alike.
CsvDataFile* usableCsv(void* handle) {
    CsvDataFile* file = static_cast<CsvDataFile*>(handle);
    return file != nullptr && file->delayLoad() ? file : nullptr;
}

MatDataFile* usableMat(void* handle) {
    MatDataFile* file = static_cast<MatDataFile*>(handle);
    return file != nullptr && file->delayLoad() ? file : nullptr;
}

void unitSize(int size[2]) {
    size[0] = 1;
    size[1] = 1;
}

}  // namespace

extern "C" {

// A failed allocation gives a null handle instead of an exception crossing the C interface; the
// other handle functions accept null.
CsvDataFile* CsvDataFileCreate(const char* fileName) {
    versionNotice();
    return new (std::nothrow) CsvDataFile(fileName);
}

void CsvDataFileClose(void* handle) {
    delete static_cast<CsvDataFile*>(handle);
}

// Calls loadFile directly instead of delayLoad, so the load is requested at this point and not
// left to the first query.
int CsvDataFileLoad(void* handle) {
    CsvDataFile* file = static_cast<CsvDataFile*>(handle);
    return file != nullptr && file->loadFile() ? 1 : 0;
}

int CsvDataFileGetMatrix(void* handle, int rows, int cols, double* out) {
    CsvDataFile* file = usableCsv(handle);
    if (file == nullptr) {
        // out is filled even on failure, so the caller does not read uninitialised elements.
        zeroMatrix(rows, cols, out);
        return 0;
    }
    return file->getMatrix(rows, cols, out) ? 1 : 0;
}

void CsvDataFileGetMatrixSize(void* handle, int size[2]) {
    CsvDataFile* file = usableCsv(handle);
    if (file == nullptr) {
        unitSize(size);
        return;
    }
    file->getMatrixSize(size);
}

MatDataFile* MatDataFileCreate(const char* fileName) {
    versionNotice();
    return new (std::nothrow) MatDataFile(fileName);
}

void MatDataFileClose(void* handle) {
    delete static_cast<MatDataFile*>(handle);
}

int MatDataFileLoad(void* handle) {
    MatDataFile* file = static_cast<MatDataFile*>(handle);
    return file != nullptr && file->loadFile() ? 1 : 0;
}

// Uses the plain cast and not usableMat: adding a matrix does not ask for a successful load first,
// so the file need not exist yet.
int MatDataFileAddMatrix(void* handle, const char* name, int rows, int cols, const double* data) {
    MatDataFile* file = static_cast<MatDataFile*>(handle);
    return file != nullptr && file->addMatrix(name, rows, cols, data) ? 1 : 0;
}

int MatDataFileGetMatrix(void* handle, const char* name, int rows, int cols, double* out) {
    MatDataFile* file = usableMat(handle);
    if (file == nullptr) {
        zeroMatrix(rows, cols, out);
        return 0;
    }
    return file->getMatrix(name, rows, cols, out) ? 1 : 0;
}

void MatDataFileGetMatrixSize(void* handle, const char* name, int size[2]) {
    MatDataFile* file = usableMat(handle);
    if (file == nullptr) {
        unitSize(size);
        return;
    }
    file->getMatrixSize(name, size);
}

// 0 covers an absent matrix as well as a file that could not be loaded.
int MatDataFileMatrixExists(void* handle, const char* name) {
    MatDataFile* file = usableMat(handle);
    return file != nullptr && file->matrixExists(name) ? 1 : 0;
}

// The result of getMatrix is dropped because the function returns nothing; the caller gets no
// success flag, just the contents of out.
void CsvReadMatrix(const char* fileName, int rows, int cols, double* out) {
    CsvDataFile file(fileName);
    if (file.loadFile()) {
        file.getMatrix(rows, cols, out);
    } else {
        zeroMatrix(rows, cols, out);
    }
}

void CsvReadMatrixSizes(const char* fileName, int size[2]) {
    CsvDataFile file(fileName);
    if (file.loadFile()) {
        file.getMatrixSize(size);
    } else {
        unitSize(size);
    }
}

void MatReadMatrix(const char* fileName, const char* name, int rows, int cols, double* out) {
    MatDataFile file(fileName);
    if (file.loadFile()) {
        file.getMatrix(name, rows, cols, out);
    } else {
        zeroMatrix(rows, cols, out);
    }
}

void MatReadMatrixSizes(const char* fileName, const char* name, int size[2]) {
    MatDataFile file(fileName);
    if (file.loadFile()) {
        file.getMatrixSize(name, size);
    } else {
        unitSize(size);
    }
}

// The && keeps matrixExists from being asked about a file that did not load.
int MatReadMatrixExists(const char* fileName, const char* name) {
    MatDataFile file(fileName);
    return file.loadFile() && file.matrixExists(name) ? 1 : 0;
}

int MatWriteMatrix(const char* fileName, int append, const char* name, int rows, int cols, const double* data) {
    MatDataFile file(fileName);
    // The append mode is set before the matrix is added and saved, as it decides what happens to
    // the existing file.
    file.setAppend(append);
    if (!file.addMatrix(name, rows, cols, data)) {
        return 0;
    }
    /* Saved here rather than at release, so that a file that cannot be
     * written is not reported as written. */
    return file.saveFile();
}

}  // extern "C"
