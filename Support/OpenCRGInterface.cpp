/*
 * Keeps one list of road data sets for the process and hands out their ids and contact points. A
 * caller looks a file up by name, adds it when no entry answers, and has it checked before
 * evaluating; the later calls find the entry by data-set id in a linear walk. Lookups and changes
 * lock the same recursive mutex, which lets one method call another, or a caller hold lock()
 * around several, without blocking itself.
 */
#include "OpenCRGInterface.h"

#include <stdlib.h>
#include <string.h>

#include "ModelicaUtilities.h"
#include "crgBaseLib.h"

OpenCRGInterface* openCRGInterface = nullptr;

namespace {

/* Modifiers report what they do at notice level. */
constexpr int kModifierMsgLevel = dCrgMsgLevelNotice;

void destroyRegistry(void) {
    delete openCRGInterface;
    openCRGInterface = nullptr;
}

/* Created at load, before any instance can exist; destroyed at unload. */
__attribute__((constructor)) void createRegistry(void) {
    openCRGInterface = new OpenCRGInterface();
    atexit(destroyRegistry);
}

}  // namespace

extern "C" int tqxOpenCRGMsg(int level, char* text) {
    ModelicaMessage(text);
    return level;
}

OpenCRGInterface::OpenCRGInterface() : msgLevel_(dCrgMsgLevelWarn) {
    crgMsgSetLevel(msgLevel_);
    crgMsgSetCallback(tqxOpenCRGMsg);
}

OpenCRGInterface::~OpenCRGInterface() {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    for (int i = 0; i < nEntries_; ++i) {
        Entry& e = entries_[i];
        crgDataSetRelease(e.dataSetId);
        free(e.fileName);
        e.fileName = nullptr;
        e.dataSetId = 0;
        if (e.contactPointIds != nullptr) {
            for (int k = 0; k < e.nContactPoints; ++k) {
                crgContactPointDelete(e.contactPointIds[k]);
                e.contactPointIds[k] = -1;
            }
            free(e.contactPointIds);
        }
    }
    free(entries_);
    entries_ = nullptr;
    nEntries_ = 0;
    crgMemRelease();
}

int OpenCRGInterface::getDataSetId(const char* fileName) {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    int index = getDataSetIndex(fileName);
    return index >= 0 ? entries_[index].dataSetId : 0;
}

int OpenCRGInterface::getDataSetIndex(const char* fileName) {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    for (int i = 0; i < nEntries_; ++i) {
        if (fileName != nullptr && strcmp(entries_[i].fileName, fileName) == 0) {
            return i;
        }
    }
    return -1;
}

int OpenCRGInterface::getDataSetIndex(int dataSetId) {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    for (int i = 0; i < nEntries_; ++i) {
        if (entries_[i].dataSetId == dataSetId) {
            return i;
        }
    }
    return -1;
}

int OpenCRGInterface::addDataSet(const char* fileName, int nContactPoints) {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    int id = crgLoaderReadFile(fileName);
    if (id <= 0) {
        return id;
    }
    // The result goes into a temporary first: when realloc fails, entries_ still owns the old
    // block and the entries in it stay usable. The new data set is released then, since no entry
    // would release it later.
    Entry* grown = static_cast<Entry*>(realloc(entries_, sizeof(Entry) * (size_t)(nEntries_ + 1)));
    if (grown == nullptr) {
        crgDataSetRelease(id);
        return 0;
    }
    entries_ = grown;
    Entry& e = entries_[nEntries_];
    e.fileName = strdup(fileName);
    // nEntries_ is not raised yet, so the grown slot stays outside the list, and the next call
    // asks realloc for the same size and fills it.
    if (e.fileName == nullptr) {
        crgDataSetRelease(id);
        return 0;
    }
    e.dataSetId = id;
    e.validated = false;
    e.nContactPoints = 0;
    // A count of zero or less, or a failed allocation, still leaves a valid entry, only without
    // contact points; callers learn this from nContactPoints().
    e.contactPointIds = nContactPoints > 0
                            ? static_cast<int*>(calloc((size_t)nContactPoints, sizeof(int)))
                            : nullptr;
    for (int k = 0; e.contactPointIds != nullptr && k < nContactPoints; ++k) {
        int cp = crgContactPointCreate(id);
        // Failed creations are skipped and the ids stay packed: if the second of 4 fails, slots 0
        // to 2 hold the other three and nContactPoints is 3.
        if (cp >= 0) {
            e.contactPointIds[e.nContactPoints++] = cp;
        }
    }
    ++nEntries_;
    return id;
}

bool OpenCRGInterface::checkDataSet(int dataSetId) {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    int index = getDataSetIndex(dataSetId);
    if (index < 0) {
        return false;
    }
    Entry& e = entries_[index];
    if (e.validated) {
        return true;
    }
    // A failed check leaves validated false, so the next call checks again.
    if (!crgCheck(dataSetId)) {
        return false;
    }
    // The larger of the two levels is used, so a higher level of the registry is not turned down;
    // its own level is put back right after.
    crgMsgSetLevel(msgLevel_ > kModifierMsgLevel ? msgLevel_ : kModifierMsgLevel);
    crgDataSetModifiersApply(dataSetId);
    crgMsgSetLevel(msgLevel_);
    e.validated = true;
    return true;
}

int OpenCRGInterface::nContactPoints(int dataSetId) {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    int index = getDataSetIndex(dataSetId);
    return index >= 0 ? entries_[index].nContactPoints : 0;
}

int OpenCRGInterface::getContactPointId(int dataSetId, int index) {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    int entry = getDataSetIndex(dataSetId);
    if (entry < 0) {
        return 0;
    }
    const Entry& e = entries_[entry];
    if (e.nContactPoints == 0) {
        return -1;
    }
    if (index < 0 || index >= e.nContactPoints) {
        index = 0;
    }
    return e.contactPointIds[index];
}
