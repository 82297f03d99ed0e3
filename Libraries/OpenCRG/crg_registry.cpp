/* The process-wide tables of data sets and contact points, and the queries
 * on a data set. Data sets are numbered from 1, contact points from 0; a
 * released entry leaves its slot empty so that ids are never reused.
 *
 * Changes to the tables take the lock; lookups, which every road query
 * makes, read them without it. A table that grows is copied and the copy
 * published before the count that covers its new entry, and the old table
 * is kept until the tables are released, so that a lookup on another thread
 * never reads freed memory: it reads the count, then the table, then the
 * entry. */
#include <stdlib.h>

#include <atomic>
#include <mutex>
#include <new>

#include "crg_internal.h"

namespace {

/* One table of entries, allocated as one block with its header: its
 * capacity and the entries, each published with a release store. Old
 * tables are chained for the release. */
template <typename T>
struct Table {
    int capacity;
    Table* retired;
    std::atomic<T*>* entries;
};

/* Plain storage with constant initialization only: the tables may still be
 * used by exit-time code of the library's users after static objects with
 * destructors are gone. */
std::mutex g_mutex;
std::atomic<Table<CrgDataSet>*> g_dataSets{nullptr};
std::atomic<int> g_nDataSets{0};
std::atomic<Table<CrgContactPoint>*> g_contactPoints{nullptr};
std::atomic<int> g_nContactPoints{0};

template <typename T>
Table<T>* newTable(int capacity) {
    size_t size = sizeof(Table<T>) + sizeof(std::atomic<T*>) * (size_t)capacity;
    void* block = malloc(size);
    if (block == nullptr) {
        return nullptr;
    }
    Table<T>* t = new (block) Table<T>;
    t->capacity = capacity;
    t->retired = nullptr;
    t->entries = reinterpret_cast<std::atomic<T*>*>(t + 1);
    for (int i = 0; i < capacity; ++i) {
        new (&t->entries[i]) std::atomic<T*>(nullptr);
    }
    return t;
}

/* Makes room for one more entry (lock held): a bigger copy of the table is
 * published, the old one retired. */
template <typename T>
bool reserveOneMore(std::atomic<Table<T>*>* table, int count) {
    Table<T>* t = table->load(std::memory_order_relaxed);
    if (t != nullptr && count < t->capacity) {
        return true;
    }
    Table<T>* bigger = newTable<T>(t != nullptr ? 2 * t->capacity : 8);
    if (bigger == nullptr) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        bigger->entries[i].store(t->entries[i].load(std::memory_order_relaxed),
                                 std::memory_order_relaxed);
    }
    bigger->retired = t;
    table->store(bigger, std::memory_order_release);
    return true;
}

/* Appends an entry (lock held): the entry, then the count that covers it. */
template <typename T>
int append(std::atomic<Table<T>*>* table, std::atomic<int>* count, T* entry) {
    int n = count->load(std::memory_order_relaxed);
    table->load(std::memory_order_relaxed)->entries[n].store(entry, std::memory_order_release);
    count->store(n + 1, std::memory_order_release);
    return n;
}

/* The entry at index, or null; needs no lock. */
template <typename T>
T* entryAt(const std::atomic<Table<T>*>* table, const std::atomic<int>* count, int index) {
    if (index < 0 || index >= count->load(std::memory_order_acquire)) {
        return nullptr;
    }
    return table->load(std::memory_order_acquire)->entries[index].load(std::memory_order_acquire);
}

template <typename T>
void freeTables(std::atomic<Table<T>*>* table) {
    for (Table<T>* t = table->load(std::memory_order_relaxed); t != nullptr;) {
        Table<T>* older = t->retired;
        free(t);
        t = older;
    }
    table->store(nullptr, std::memory_order_relaxed);
}

CrgDataSet* findDataSet(int dataSetId) {
    return entryAt(&g_dataSets, &g_nDataSets, dataSetId - 1);
}

}  // namespace

int crgDataSetAdd(CrgDataSet* ds) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!reserveOneMore(&g_dataSets, g_nDataSets.load(std::memory_order_relaxed))) {
        crgMsg(dCrgMsgLevelFatal, "crgLoaderReadFile: out of memory for the data-set table\n");
        return -1;
    }
    return append(&g_dataSets, &g_nDataSets, ds) + 1;
}

CrgDataSet* crgDataSetFind(int dataSetId, const char* caller) {
    CrgDataSet* ds = findDataSet(dataSetId);
    if (ds == nullptr) {
        crgMsg(dCrgMsgLevelWarn, "%s: no data set with id %d\n", caller, dataSetId);
    }
    return ds;
}

CrgDataSet* crgContactPointFind(int cpId, CrgContactPoint** cp, const char* caller) {
    CrgDataSet* ds = nullptr;
    CrgContactPoint* point = entryAt(&g_contactPoints, &g_nContactPoints, cpId);
    if (point != nullptr) {
        *cp = point;
        ds = findDataSet(point->dataSetId);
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
        ds = findDataSet(dataSetId);
        if (ds != nullptr) {
            g_dataSets.load(std::memory_order_relaxed)
                ->entries[dataSetId - 1]
                .store(nullptr, std::memory_order_release);
        }
    }
    if (ds == nullptr) {
        crgMsg(dCrgMsgLevelWarn, "crgDataSetRelease: no data set with id %d\n", dataSetId);
        return 0;
    }
    crgDataSetFree(ds);
    return 1;
}

/* Releases everything; no query may run any more. */
void crgMemRelease(void) {
    std::lock_guard<std::mutex> lock(g_mutex);
    for (int i = 0; i < g_nDataSets.load(std::memory_order_relaxed); ++i) {
        crgDataSetFree(findDataSet(i + 1));
    }
    for (int i = 0; i < g_nContactPoints.load(std::memory_order_relaxed); ++i) {
        delete entryAt(&g_contactPoints, &g_nContactPoints, i);
    }
    g_nDataSets.store(0, std::memory_order_relaxed);
    g_nContactPoints.store(0, std::memory_order_relaxed);
    freeTables(&g_dataSets);
    freeTables(&g_contactPoints);
}

int crgContactPointCreate(int dataSetId) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (findDataSet(dataSetId) == nullptr) {
        crgMsg(dCrgMsgLevelWarn, "crgContactPointCreate: no data set with id %d\n", dataSetId);
        return -1;
    }
    if (!reserveOneMore(&g_contactPoints, g_nContactPoints.load(std::memory_order_relaxed))) {
        crgMsg(dCrgMsgLevelFatal, "crgContactPointCreate: out of memory\n");
        return -1;
    }
    CrgContactPoint* cp = new CrgContactPoint;
    cp->dataSetId = dataSetId;
    cp->segment.store(0, std::memory_order_relaxed);
    return append(&g_contactPoints, &g_nContactPoints, cp);
}

int crgContactPointDelete(int cpId) {
    std::lock_guard<std::mutex> lock(g_mutex);
    CrgContactPoint* cp = entryAt(&g_contactPoints, &g_nContactPoints, cpId);
    if (cp == nullptr) {
        crgMsg(dCrgMsgLevelWarn, "crgContactPointDelete: no contact point with id %d\n", cpId);
        return 0;
    }
    g_contactPoints.load(std::memory_order_relaxed)
        ->entries[cpId]
        .store(nullptr, std::memory_order_release);
    delete cp;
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
