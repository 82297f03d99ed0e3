/* The road-surface external object: one road file and the number of
 * contact points the model evaluates it with.
 *
 * Creating the object reads nothing; the first query binds it to the
 * registry's data set of its file (reading the file if no object did
 * before), validates it and takes its extent. A failure there is a Modelica
 * error, and the next query tries again. */
#ifndef OPENCRG_GROUND_H
#define OPENCRG_GROUND_H

class OpenCRGGround {
public:
    OpenCRGGround(const char* fileName, int nContactPoints);
    ~OpenCRGGround();
    OpenCRGGround(const OpenCRGGround&) = delete;
    OpenCRGGround& operator=(const OpenCRGGround&) = delete;

    /* 1 once loaded. A failure raises a Modelica error; only when that
     * cannot leave (no try point open) does it return 0. */
    int delayLoad();

    /* Road-library contact point of a 0-based index; outside the contact
     * points of the data set, the first. Once loaded, from the object's own
     * copy of the data set's contact points, without the registry's lock. */
    int getContactPointId(int index);
    int isClosed();
    /* Length of the lap of a closed track, else the length of the road. */
    double circuitLength();

    double getUMin() const { return uMin_; }
    double getUMax() const { return uMax_; }
    double getUInc() const { return uInc_; }
    double getVMin() const { return vMin_; }
    double getVMax() const { return vMax_; }
    double getVInc() const { return vInc_; }
    /* Finite-difference steps of the tangents. */
    double getDU() const { return dU_; }
    double getDV() const { return dV_; }
    int getDataSetId() const { return dataSetId_; }
    const char* getFileName() const { return fileName_; }

    /* Formats into 512 bytes (longer text is cut) and passes the text to
     * ModelicaMessage. */
    static void errorMsg(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

    /* While set, the calling thread's errorMsg writes its first text into
     * buffer (size bytes, cut to fit) instead of passing it on; a null
     * buffer ends the capture. The caller ends it before anything can
     * leave its frame by a Modelica error. */
    static void captureFailures(char* buffer, int size);

private:
    enum BindResult {
        BIND_LOADED,
        BIND_READ_FAILED,
        BIND_TOO_FEW_CONTACT_POINTS,
        BIND_NO_CONTACT_POINTS,
        BIND_NOT_VALID
    };
    BindResult bind();

    int dataSetId_ = 0;
    double uMin_ = 0.0;
    double uMax_ = 0.0;
    double uInc_ = 0.0;
    double vMin_ = 0.0;
    double vMax_ = 0.0;
    double vInc_ = 0.0;
    double dU_ = 0.1;
    double dV_ = 0.1;
    int nContactPoints_;
    char* fileName_;
    bool loaded_ = false;
    /* The data set's contact points, taken when the object binds: they stay
     * as they are while the registry lives. */
    int* contactPoints_ = nullptr;
    int nBoundContactPoints_ = 0;
};

#endif
