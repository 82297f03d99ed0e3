/* The process-wide tables of data sets and contact points, and the queries
 * on a data set. Data sets are numbered from 1, contact points from 0; a
 * released entry leaves its slot empty so that ids are never reused. */
#include <stdlib.h>

#include <mutex>

#include "crg_internal.h"

namespace {

/* Plain storage with constant initialization only: the tables may still be
 * used by exit-time code of the library's users after static objects with
 * destructors are gone. */
std::mutex g_mutex;
CrgDataSet** g_dataSets = nullptr;
int g_nDataSets = 0;
int g_dataSetCapacity = 0;
CrgContactPoint** g_contactPoints = nullptr;
int g_nContactPoints = 0;
int g_contactPointCapacity = 0;

/* Grows a table of pointers to hold one more entry. */
template <typename T>
bool reserveOneMore(T*** table, int count, int* capacity) {
    if (count < *capacity) {
        return true;
    }
    int grown = *capacity > 0 ? 2 * *capacity : 8;
    T** bigger = static_cast<T**>(realloc(*table, sizeof(T*) * (size_t)grown));
    if (bigger == nullptr) {
        return false;
    }
    *table = bigger;
    *capacity = grown;
    return true;
}

CrgDataSet* findLocked(int dataSetId) {
    if (dataSetId < 1 || dataSetId > g_nDataSets) {
        return nullptr;
    }
    return g_dataSets[dataSetId - 1];
}

}  // namespace

int crgDataSetAdd(CrgDataSet* ds) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!reserveOneMore(&g_dataSets, g_nDataSets, &g_dataSetCapacity)) {
        crgMsg(dCrgMsgLevelFatal, "crgLoaderReadFile: out of memory for the data-set table\n");
        return -1;
    }
    g_dataSets[g_nDataSets++] = ds;
    return g_nDataSets;
}

CrgDataSet* crgDataSetFind(int dataSetId, const char* caller) {
    CrgDataSet* ds;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        ds = findLocked(dataSetId);
    }
    if (ds == nullptr) {
        crgMsg(dCrgMsgLevelWarn, "%s: no data set with id %d\n", caller, dataSetId);
    }
    return ds;
}

CrgDataSet* crgContactPointFind(int cpId, CrgContactPoint** cp, const char* caller) {
    CrgDataSet* ds = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (cpId >= 0 && cpId < g_nContactPoints && g_contactPoints[cpId] != nullptr) {
            *cp = g_contactPoints[cpId];
            ds = findLocked((*cp)->dataSetId);
        }
    }
    if (ds == nullptr) {
        crgMsg(dCrgMsgLevelWarn, "%s: no contact point with id %d on a loaded data set\n", caller,
               cpId);
    }
    return ds;
}

int crgDataSetRelease(int dataSetId) {
    CrgDataSet* ds;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        ds = findLocked(dataSetId);
        if (ds != nullptr) {
            g_dataSets[dataSetId - 1] = nullptr;
        }
    }
    if (ds == nullptr) {
        crgMsg(dCrgMsgLevelWarn, "crgDataSetRelease: no data set with id %d\n", dataSetId);
        return 0;
    }
    crgDataSetFree(ds);
    return 1;
}

void crgMemRelease(void) {
    std::lock_guard<std::mutex> lock(g_mutex);
    for (int i = 0; i < g_nDataSets; ++i) {
        crgDataSetFree(g_dataSets[i]);
    }
    for (int i = 0; i < g_nContactPoints; ++i) {
        delete g_contactPoints[i];
    }
    free(g_dataSets);
    free(g_contactPoints);
    g_dataSets = nullptr;
    g_contactPoints = nullptr;
    g_nDataSets = g_dataSetCapacity = 0;
    g_nContactPoints = g_contactPointCapacity = 0;
}

int crgContactPointCreate(int dataSetId) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (findLocked(dataSetId) == nullptr) {
        crgMsg(dCrgMsgLevelWarn, "crgContactPointCreate: no data set with id %d\n", dataSetId);
        return -1;
    }
    if (!reserveOneMore(&g_contactPoints, g_nContactPoints, &g_contactPointCapacity)) {
        crgMsg(dCrgMsgLevelFatal, "crgContactPointCreate: out of memory\n");
        return -1;
    }
    CrgContactPoint* cp = new CrgContactPoint;
    cp->dataSetId = dataSetId;
    cp->segment.store(0, std::memory_order_relaxed);
    g_contactPoints[g_nContactPoints] = cp;
    return g_nContactPoints++;
}

int crgContactPointDelete(int cpId) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (cpId < 0 || cpId >= g_nContactPoints || g_contactPoints[cpId] == nullptr) {
        crgMsg(dCrgMsgLevelWarn, "crgContactPointDelete: no contact point with id %d\n", cpId);
        return 0;
    }
    delete g_contactPoints[cpId];
    g_contactPoints[cpId] = nullptr;
    return 1;
}

int crgDataSetGetURange(int dataSetId, double* uMin, double* uMax) {
    CrgDataSet* ds = crgDataSetFind(dataSetId, "crgDataSetGetURange");
    if (ds == nullptr) {
        return 0;
    }
    *uMin = ds->uBeg;
    *uMax = ds->uEnd;
    return 1;
}

int crgDataSetGetVRange(int dataSetId, double* vMin, double* vMax) {
    CrgDataSet* ds = crgDataSetFind(dataSetId, "crgDataSetGetVRange");
    if (ds == nullptr) {
        return 0;
    }
    *vMin = ds->v[0];
    *vMax = ds->v[ds->nv - 1];
    return 1;
}

int crgDataSetGetIncrements(int dataSetId, double* uInc, double* vInc) {
    CrgDataSet* ds = crgDataSetFind(dataSetId, "crgDataSetGetIncrements");
    if (ds == nullptr) {
        return 0;
    }
    *uInc = ds->uInc;
    *vInc = ds->vInc;
    return 1;
}

int crgDataSetGetUtilityDataClosedTrack(int dataSetId, int* isClosed, double* uBegin,
                                        double* uEnd) {
    CrgDataSet* ds = crgDataSetFind(dataSetId, "crgDataSetGetUtilityDataClosedTrack");
    if (ds == nullptr) {
        return 0;
    }
    *isClosed = ds->closed ? 1 : 0;
    *uBegin = ds->closed ? ds->uBeg : 0.0;
    *uEnd = ds->closed ? ds->lapEnd : 0.0;
    return 1;
}
