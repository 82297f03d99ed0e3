/* Base of the interpolation tables.
 *
 * A table matrix has the abscissae of the first argument u1 in its first
 * column. A table over two arguments has the abscissae of u2 in its first
 * row (element (1,1) carries no meaning); a table over one argument has a
 * value column in every further column. The base owns the matrix and its
 * storage order, loads it from an array at creation or from a file at first
 * use, checks it, and locates arguments with a cached interval search.
 *
 * Indices of the element accessors are 1-based. Load problems are reported
 * as Modelica messages and leave the table not loaded; the function
 * interface turns that into a Modelica error at the first query. */
#ifndef QUORVEL_TABLE_H
#define QUORVEL_TABLE_H

enum QuorvelTableType {
    QUORVEL_TABLE_FROM_ARRAY = 1,
    QUORVEL_TABLE_FROM_FILE = 2,
    QUORVEL_TABLE_ACCESS_ARRAY = 3,
    QUORVEL_TABLE_ACCESS_FILE = 4
};

enum QuorvelInterpType {
    QUORVEL_INTERP_LINEAR = 0,
    QUORVEL_INTERP_AKIMA = 1,
    QUORVEL_INTERP_CONSTANT = 2,
    QUORVEL_INTERP_FRITSCH_BUTLAND = 3,
    QUORVEL_INTERP_STEFFEN = 4,
    QUORVEL_INTERP_MAKIMA = 5
};

enum QuorvelExtrapType {
    QUORVEL_EXTRAP_HOLD = 0,
    QUORVEL_EXTRAP_LAST_TWO_POINTS = 1
};

/* The search state of one argument axis. */
struct AxisCache {
    int lastIndex;
    int step;
    int lastColumn;
    bool changed;
    bool recalc;
};

class QuorvelTable {
public:
    /* sizes: (rows, columns) for one or two arguments, (slices, rows,
     * columns) for three. */
    QuorvelTable(int nipo, int interpType, int extrapLeft, int extrapRight, int tableType,
                 const char* descriptor, const char* tableName, const char* fileName,
                 double* array, int* sizes);
    virtual ~QuorvelTable();
    QuorvelTable(const QuorvelTable&) = delete;
    QuorvelTable& operator=(const QuorvelTable&) = delete;

    virtual void setPrecalculate(bool on) { precalculate = on; }
    virtual bool preCalculate() { return preCalculated; }
    /* Loads a file table at first use; true when the table is loaded. */
    virtual bool delayLoad() { return false; }

    static bool validTableType(int tableType) {
        return tableType >= QUORVEL_TABLE_FROM_ARRAY && tableType <= QUORVEL_TABLE_ACCESS_FILE;
    }
    bool isFileTable() const {
        return tableType == QUORVEL_TABLE_FROM_FILE || tableType == QUORVEL_TABLE_ACCESS_FILE;
    }
    bool isArrayTable() const {
        return tableType == QUORVEL_TABLE_FROM_ARRAY || tableType == QUORVEL_TABLE_ACCESS_ARRAY;
    }

    /* Loading and checks */
    bool loadArray(double* array, int* sizes);
    /* Overwrites the current matrix's first rows x columns elements in its
     * current storage order; no checks. */
    void loadArray(double* array);
    bool loadFile();
    bool loadFile(const char* tableName, const char* fileName);
    bool importFile();
    /* Counts the slice tables name_1, name_2, ... of a table over three
     * arguments; sizes receives (rows, columns, count) of the first. */
    void tablesInFile(int* count, int* sizes);
    bool checkInterpParameters();
    bool checkDimensions();
    bool checkData();
    bool checkU1(int i, double a, double b);
    bool checkU1(int i);
    bool checkU2(int j);

    /* Element access */
    int getIndex(int i, int j) const {
        return columnMajor ? (j - 1) * nRows + (i - 1) : (i - 1) * nCols + (j - 1);
    }
    double getY(int i, int j) const { return data[getIndex(i, j)]; }
    double getU1(int i) const { return getY(i, 1); }
    double getU2(int j) const { return getY(1, j); }
    double get_u1(int i) const;
    double get_u2(int j) const;
    double get_y(int i, int j) const;
    int get_index(int i, int j) const;
    double get_value(int i, int j) const;
    int sizeU1() const;
    int sizeU2() const;
    int sizeU3() const;
    int sizeY() const;
    int maxRowY(int i) const;
    int maxColumnY(int j) const;
    double find_u1(int j, double y) const;
    const char* getDescriptor() const { return descriptor; }
    bool isLoaded() const { return loaded; }
    void forceRecalc(int axis) { cache[axis].recalc = true; }

    /* Search */
    int getIndexX(int start, double x);
    int getIndexZ(int start, double x);
    int checkScopeU1(double x) const { return checkScope(x, 0); }
    int checkScopeU2(double x) const { return checkScope(x, 1); }

    /* Linear formulas */
    static double linearSlope(double x0, double x1, double y0, double y1);
    static double linearInterp(double x, double x0, double x1, double y0, double y1);
    static double linearInterp(double x, double x0, double y0, double slope) { return (x - x0) * slope + y0; }
    static double linearInterpDer(double dx, double x0, double x1, double y0, double y1);
    static double linearInterpDer(double dx, double slope) { return dx * slope; }
    static double biLinearInterp(double x, double z, double x0, double x1, double y00, double y01,
                                 double z0, double z1, double y10, double y11);

    static void errorMsg(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    /* Raises a Modelica error; returns only when no try point is open. */
    static void abortMsg(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

protected:
    /* A three-argument table keeps its data in its slices, not here. */
    bool readable() const { return loaded && data != nullptr; }
    int firstRow() const { return nipo > 1 ? 2 : 1; }
    int checkScope(double x, int axis) const;
    int searchIndex(AxisCache& axis, int start, double x, bool alongRows);
    int binarySearch(double x, int lo, int hi, bool alongRows) const;
    int binarySearchY(int column, double y, int lo, int hi) const;
    double abscissa(int k, bool alongRows) const { return alongRows ? getU1(k) : getU2(k); }
    bool sizeUsable() const;
    void releaseData();

    bool loaded;
    /* A file that exists but whose table could not be loaded is not read
     * again at later queries (a missing file is: it may still appear). */
    bool loadRefused;
    void noteFailedLoad();
    bool ownsData;
    bool rawMatrix;
    bool precalculate;
    bool preCalculated;
    int nCoeffRows;
    int nCoeffCols;
    int nCoeffs;
    char* descriptor;
    char* tableName;
    char* fileName;
    int tableType;
    double* data;
    bool columnMajor;
    int nipo;
    int extrapLeft;
    int extrapRight;
    int ipoType;
    int interpType;
    int nRows;
    int nCols;
    int nTables;
    AxisCache cache[3];
};

#endif
