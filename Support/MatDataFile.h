/* A matrix data file in MAT form: any number of named real matrices.
 *
 * The file is read at the first query; matrices may be added at any time
 * and are written when the handle is destroyed: appended to the existing
 * file, or into a new file (MAT version 4) that replaces it. Matrices leave
 * row-major; inside they are held column-major. Lookups take the first
 * matrix of a name. */
#ifndef QUORVEL_MAT_DATA_FILE_H
#define QUORVEL_MAT_DATA_FILE_H

/* Longest name of a matrix added to a file. */
#define MAT_DATA_FILE_ADDED_NAME_MAX 25

struct MatDataEntry {
    char* name;   /* the whole name, as in the file or as added */
    double* data; /* rows x cols, column-major */
    int rows;
    int cols;
};

class MatDataFile {
public:
    explicit MatDataFile(const char* fileName);
    /* Saves first when a matrix was added. */
    ~MatDataFile();
    MatDataFile(const MatDataFile&) = delete;
    MatDataFile& operator=(const MatDataFile&) = delete;

    bool loadFile();
    bool delayLoad() { return loaded_ || loadFile(); }
    /* Adds a copy of a row-major matrix; a name longer than
     * MAT_DATA_FILE_ADDED_NAME_MAX characters or a size that is not
     * positive is refused with a message. */
    bool addMatrix(const char* name, int rows, int cols, const double* data);
    int saveFile();
    bool getMatrix(const char* name, int rows, int cols, double* out) const;
    int getMatrixSize(const char* name, int size[2]) const;
    bool matrixExists(const char* name) const { return findMatrix(name) >= 0; }
    int findMatrix(const char* name) const;
    const char* getFilename() const { return fileName_; }
    void setAppend(int append) { append_ = append > 0; }

    static void errorMsg(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

private:
    bool appendEntry(const char* name, int rows, int cols);

    char* fileName_;
    bool append_;
    bool loaded_;
    bool modified_;
    MatDataEntry** entries_;
    int nEntries_;
};

#endif
