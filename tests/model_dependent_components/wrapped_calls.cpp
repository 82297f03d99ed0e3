/*
 * Records calls by standing between the caller and the real function: with the linker's wrap
 * option a call to a symbol reaches its __wrap_ name, and the __real_ name leads to the original.
 * The wrappers fill a WrappedCall, hand it to record and forward their arguments unchanged. The
 * list is reached through a thread-local pointer that the WrappedCalls constructor sets and the
 * destructor clears, so calls are kept while a recorder lives on the calling thread and are simply
 * forwarded otherwise.
 */
#include "wrapped_calls.h"

#include <stdlib.h>

#include "Zolmar5_funcs.h"
#include "qel_array_none.h"
#include "qel_math.h"

namespace zolmar5_test {
namespace {

// Null means that nothing is recorded. The recorder that set it owns the vector, and as there is
// one pointer per thread, recorders on a thread must not overlap.
thread_local std::vector<WrappedCall>* t_calls = nullptr;
/* Recording must not recurse through the vector's own allocations. */
thread_local bool t_inside = false;

void record(WrappedCall call) {
    if (t_calls == nullptr || t_inside) return;
    t_inside = true;
    t_calls->push_back(std::move(call));
    t_inside = false;
}

}  // namespace

WrappedCalls::WrappedCalls() { t_calls = new std::vector<WrappedCall>(); }
WrappedCalls::~WrappedCalls() {
    std::vector<WrappedCall>* calls = t_calls;
    // Cleared before the delete, so that a free made while the vector is destroyed doesn't get
    // appended to it.
    t_calls = nullptr;
    delete calls;
}
const std::vector<WrappedCall>& WrappedCalls::calls() const { return *t_calls; }
int WrappedCalls::count(const std::string& name) const {
    int n = 0;
    for (const WrappedCall& c : *t_calls) n += c.name == name;
    return n;
}
// Compares addresses without following them. The allocator may hand out an address again, so true
// means that it was released at some time during the recording, not that it is free now.
bool WrappedCalls::freed(const void* pointer) const {
    for (const WrappedCall& c : *t_calls) {
        if (c.name == "free" && c.pointer == pointer) return true;
    }
    return false;
}

}  // namespace zolmar5_test

using zolmar5_test::record;
using zolmar5_test::WrappedCall;

/* The runtime and the compiled functions have C++ linkage: the wrappers
 * take the mangled names of the functions they stand in for. */
#define NXY "_Z77func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22P5qel_tP12_qel_array_tS2_S2_"
#define NXZ "_Z77func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxz_def72P5qel_tP12_qel_array_tS2_S2_"
#define SET_STR "_Z11qel_set_strPPcPKcP35qel_local_dynamic_function_memory_t"
#define LOAD_RESOURCE "_Z22qel_load_resource_fileP5qel_tPcPKc"

// The asm label ties this C++ name to the linker's symbol; without it the compiler would mangle
// real_set_str and the link would fail.
void real_set_str(char** dest, const char* src, qel_local_dynamic_function_memory_t* mark)
    __asm__("__real_" SET_STR);
void real_load_resource_file(qel_t* qel, char* res, const char* file)
    __asm__("__real_" LOAD_RESOURCE);
double real_min(double x, double y) __asm__("__real__Z7qel_mindd");
double real_max(double x, double y) __asm__("__real__Z7qel_maxdd");
void real_from_nxy(qel_t* qel, qel_array_t* n_x, qel_array_t* n_y, qel_array_t* T)
    __asm__("__real_" NXY);
void real_from_nxz(qel_t* qel, qel_array_t* n_x, qel_array_t* n_z, qel_array_t* T)
    __asm__("__real_" NXZ);
extern "C" void __real_free(void* p);

void wrap_set_str(char** dest, const char* src, qel_local_dynamic_function_memory_t* mark)
    __asm__("__wrap_" SET_STR);
void wrap_load_resource_file(qel_t* qel, char* res, const char* file)
    __asm__("__wrap_" LOAD_RESOURCE);
double wrap_min(double x, double y) __asm__("__wrap__Z7qel_mindd");
double wrap_max(double x, double y) __asm__("__wrap__Z7qel_maxdd");
void wrap_from_nxy(qel_t* qel, qel_array_t* n_x, qel_array_t* n_y, qel_array_t* T)
    __asm__("__wrap_" NXY);
void wrap_from_nxz(qel_t* qel, qel_array_t* n_x, qel_array_t* n_z, qel_array_t* T)
    __asm__("__wrap_" NXZ);

void wrap_set_str(char** dest, const char* src, qel_local_dynamic_function_memory_t* mark) {
    WrappedCall c;
    c.name = "qel_set_str";
    c.text = src;
    record(c);
    real_set_str(dest, src, mark);
}

extern "C" void __wrap_free(void* p) {
    // Tested before the WrappedCall is built, so a free made while record is at work goes straight
    // to the real function.
    if (zolmar5_test::t_calls != nullptr && !zolmar5_test::t_inside) {
        WrappedCall c;
        c.name = "free";
        c.pointer = p;
        record(c);
    }
    // Stands outside the condition because the memory has to be released whether or not the call
    // was recorded.
    __real_free(p);
}

void wrap_load_resource_file(qel_t* qel, char* res, const char* file) {
    WrappedCall c;
    c.name = "qel_load_resource_file";
    c.text = file;
    record(c);
    real_load_resource_file(qel, res, file);
}

double wrap_min(double x, double y) {
    WrappedCall c;
    c.name = "qel_min";
    c.x = x;
    c.y = y;
    record(c);
    return real_min(x, y);
}

double wrap_max(double x, double y) {
    WrappedCall c;
    c.name = "qel_max";
    c.x = x;
    c.y = y;
    record(c);
    return real_max(x, y);
}

void wrap_from_nxy(qel_t* qel, qel_array_t* n_x, qel_array_t* n_y, qel_array_t* T) {
    WrappedCall c;
    c.name = "from_nxy";
    record(c);
    real_from_nxy(qel, n_x, n_y, T);
}

void wrap_from_nxz(qel_t* qel, qel_array_t* n_x, qel_array_t* n_z, qel_array_t* T) {
    WrappedCall c;
    c.name = "from_nxz";
    record(c);
    real_from_nxz(qel, n_x, n_z, T);
}
