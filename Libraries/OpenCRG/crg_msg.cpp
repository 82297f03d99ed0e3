#include <stdarg.h>
#include <stdio.h>

#include <atomic>

#include "crg_internal.h"

namespace {
/* Process-wide, like the rest of the library; atomics so that setting the
 * level on one thread and writing a message on another is well defined. */
std::atomic<int> g_level{dCrgMsgLevelWarn};
std::atomic<CrgMsgCallback> g_callback{nullptr};

constexpr int kMessageBufferSize = 1024;
}  // namespace

void crgMsgSetLevel(int level) { g_level.store(level); }

void crgMsgSetCallback(CrgMsgCallback callback) { g_callback.store(callback); }

void crgMsg(int level, const char* fmt, ...) {
    if (level > g_level.load() || level <= dCrgMsgLevelNone) {
        return;
    }
    char text[kMessageBufferSize];
    va_list ap;
    va_start(ap, fmt);
    if (vsnprintf(text, sizeof text, fmt, ap) < 0) {
        text[0] = '\0';
    }
    va_end(ap);
    CrgMsgCallback callback = g_callback.load();
    if (callback != nullptr) {
        callback(level, text);
    } else {
        fprintf(stderr, "%s", text);
    }
}
