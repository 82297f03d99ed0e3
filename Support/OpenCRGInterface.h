/* The process-wide registry of road data sets.
 *
 * Every road file is read once per process, under its expanded name, with
 * the contact points its first reader asked for; later road objects on the
 * same file share the data set and its contact points. The registry also
 * routes the road library's messages into the Modelica message channel.
 * It is created when the library is loaded and destroyed when it is
 * unloaded, releasing every data set.
 *
 * Instances of the unit may run on different threads: every operation takes
 * the registry's lock, and a caller that needs several operations to see the
 * registry unchanged holds lock() across them. */
#ifndef OPENCRG_INTERFACE_H
#define OPENCRG_INTERFACE_H

#include <mutex>

class OpenCRGInterface {
public:
    OpenCRGInterface();
    ~OpenCRGInterface();
    OpenCRGInterface(const OpenCRGInterface&) = delete;
    OpenCRGInterface& operator=(const OpenCRGInterface&) = delete;

    /* Data-set id of a file name (compared byte for byte), else 0. */
    int getDataSetId(const char* fileName);
    /* Entry index by name or by id, else -1. */
    int getDataSetIndex(const char* fileName);
    int getDataSetIndex(int dataSetId);
    /* Reads the file and creates its contact points; returns the data-set
     * id, or the library's non-positive result (no entry is added then). */
    int addDataSet(const char* fileName, int nContactPoints);
    /* Checks the data set and applies its modifiers, once. */
    bool checkDataSet(int dataSetId);
    /* Contact points created for the data set; 0 for an unknown id. */
    int nContactPoints(int dataSetId);
    /* The contact point at a 0-based index; an index outside the created
     * ones gives the first. 0 for an unknown id, -1 for a data set without
     * contact points. */
    int getContactPointId(int dataSetId, int index);

    std::recursive_mutex& lock() { return mutex_; }

private:
    struct Entry {
        char* fileName;
        int dataSetId;
        bool validated;
        int* contactPointIds;
        int nContactPoints;
    };

    Entry* entries_ = nullptr;
    int nEntries_ = 0;
    int msgLevel_;
    std::recursive_mutex mutex_;
};

/* The one registry of the process. */
extern OpenCRGInterface* openCRGInterface;

/* Message callback of the road library: passes the text to ModelicaMessage
 * and returns the level. */
extern "C" int tqxOpenCRGMsg(int level, char* text);

#endif
