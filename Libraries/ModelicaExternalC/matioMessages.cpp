#include "matioMessages.h"

#include <matio.h>

#include "ModelicaUtilities.h"

namespace {

void routeMessage(int level, char* message) {
    if (level == MATIO_LOG_LEVEL_ERROR || level == MATIO_LOG_LEVEL_CRITICAL) {
        ModelicaFormatMessage("MAT-file library: %s\n", message != nullptr ? message : "");
    }
}

}  // namespace

void matioRouteMessages(void) {
    /* A plain process-wide flag: MAT files are opened from the thread that
     * runs an instance, and installing twice is harmless. */
    static bool installed = false;
    if (!installed) {
        Mat_LogInitFunc("qel", routeMessage);
        installed = true;
    }
}
