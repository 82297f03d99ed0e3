#include "OpenCRGGround.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

#include <atomic>
#include <mutex>

#include "ModelicaUtilities.h"
#include "OpenCRGInterface.h"
#include "crgBaseLib.h"
#include "quorvelUtilities.h"
#include "supportMessages.h"

namespace {

/* Scales the data set's increments into the tangents' difference steps. */
constexpr double pInc = 0.01;

std::atomic<bool> g_versionNoticeWritten{false};

double largerOf(double a, double b) { return a > b ? a : b; }

/* Where the calling thread's evaluation failures go instead of the log,
 * while a caller captures them. */
thread_local char* t_capture = nullptr;
thread_local int t_captureSize = 0;

}  // namespace

void OpenCRGGround::errorMsg(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    if (t_capture != nullptr) {
        /* the first failure explains the result; later ones follow from it */
        if (t_capture[0] == '\0' && vsnprintf(t_capture, (size_t)t_captureSize, fmt, ap) < 0) {
            t_capture[0] = '\0';
        }
    } else {
        supportVMessage(fmt, ap);
    }
    va_end(ap);
}

void OpenCRGGround::captureFailures(char* buffer, int size) {
    if (buffer != nullptr && size > 0) {
        buffer[0] = '\0';
        t_capture = buffer;
        t_captureSize = size;
    } else {
        t_capture = nullptr;
        t_captureSize = 0;
    }
}

OpenCRGGround::OpenCRGGround(const char* fileName, int nContactPoints)
    : nContactPoints_(nContactPoints), fileName_(getExpandedPath(fileName)) {
    if (!g_versionNoticeWritten.exchange(true)) {
        errorMsg("tqxOpenCRG :: road surface from OpenCRG files, road layer 1.0\n");
    }
}

OpenCRGGround::~OpenCRGGround() {
    free(fileName_);
    fileName_ = nullptr;
    free(contactPoints_);
    contactPoints_ = nullptr;
    loaded_ = false;
}

/* Binds the object to its data set under the registry's lock, so that two
 * instances asking for a new file at once read it once. Never raises: the
 * caller raises after the lock is released. */
OpenCRGGround::BindResult OpenCRGGround::bind() {
    std::lock_guard<std::recursive_mutex> guard(openCRGInterface->lock());
    const char* name = fileName_ != nullptr ? fileName_ : "";
    if (dataSetId_ == 0) {
        int id = openCRGInterface->getDataSetId(name);
        if (id == 0) {
            id = openCRGInterface->addDataSet(name, nContactPoints_);
            /* A failed read may come back negative: it never names a data
             * set, and the next query reads again. */
            if (id <= 0) {
                return BIND_READ_FAILED;
            }
            dataSetId_ = id;
            if (openCRGInterface->nContactPoints(id) < nContactPoints_) {
                return BIND_TOO_FEW_CONTACT_POINTS;
            }
        } else {
            dataSetId_ = id;
        }
    }
    /* Every query evaluates through a contact point. */
    if (openCRGInterface->nContactPoints(dataSetId_) == 0) {
        return BIND_NO_CONTACT_POINTS;
    }
    if (!openCRGInterface->checkDataSet(dataSetId_)) {
        return BIND_NOT_VALID;
    }
    crgDataSetGetURange(dataSetId_, &uMin_, &uMax_);
    crgDataSetGetVRange(dataSetId_, &vMin_, &vMax_);
    crgDataSetGetIncrements(dataSetId_, &uInc_, &vInc_);
    dU_ = largerOf(pInc, pInc * uInc_);
    dV_ = largerOf(pInc, pInc * vInc_);
    /* Without room for the copy every query asks the registry. */
    int n = openCRGInterface->nContactPoints(dataSetId_);
    free(contactPoints_);
    contactPoints_ = static_cast<int*>(malloc(sizeof(int) * (size_t)n));
    nBoundContactPoints_ = contactPoints_ != nullptr ? n : 0;
    for (int k = 0; k < nBoundContactPoints_; ++k) {
        contactPoints_[k] = openCRGInterface->getContactPointId(dataSetId_, k);
    }
    loaded_ = true;
    return BIND_LOADED;
}

int OpenCRGGround::delayLoad() {
    if (loaded_) {
        return 1;
    }
    switch (bind()) {
    case BIND_LOADED:
        return 1;
    case BIND_READ_FAILED:
        supportAbort("tqxOpenCRG :: Error reading CRG file: %s!\n", fileName_);
        break;
    case BIND_TOO_FEW_CONTACT_POINTS:
        supportAbort("tqxOpenCRG :: Error unable to create desired contact points: %s!\n", fileName_);
        break;
    case BIND_NO_CONTACT_POINTS:
        supportAbort("tqxOpenCRG :: Error no contact points on CRG data: %s!\n", fileName_);
        break;
    case BIND_NOT_VALID:
        supportAbort("tqxOpenCRG :: Could not validate CRG data: %s!\n", fileName_);
        break;
    }
    return 0;
}

int OpenCRGGround::getContactPointId(int index) {
    if (loaded_ && nBoundContactPoints_ > 0) {
        return contactPoints_[index >= 0 && index < nBoundContactPoints_ ? index : 0];
    }
    return openCRGInterface->getContactPointId(dataSetId_, index);
}

int OpenCRGGround::isClosed() {
    int closed = 0;
    double uBegin, uEnd;
    if (!crgDataSetGetUtilityDataClosedTrack(dataSetId_, &closed, &uBegin, &uEnd)) {
        return 0;
    }
    return closed;
}

double OpenCRGGround::circuitLength() {
    int closed = 0;
    double uBegin = 0.0, uEnd = 0.0;
    if (crgDataSetGetUtilityDataClosedTrack(dataSetId_, &closed, &uBegin, &uEnd) && closed == 1) {
        return uEnd - uBegin;
    }
    return uMax_ - uMin_;
}
