/* File-system, string and output utilities of the Modelica Standard
 * Library as compiled functions. String indexes are 1-based. */
#include "ModelicaInternal.h"
#include "ModelicaStrings.h"
#include "funcs_frame.h"

/* File kind: 1 no file, 2 regular file, 3 directory, 4 special file. */
void func_Modelica_Utilities_Internal_FileSystem_stat_def58(qel_t* qel, const char* name,
                                                             double* fileType) {
    qel_local_dynamic_function_memory_t mark = {};
    const double result = (double)ModelicaInternal_stat(name);
    if (fileType != NULL) *fileType = result;
    qel_dynamic_function_free(&mark);
}

double func_Modelica_Utilities_Internal_FileSystem_stat_exp58(qel_t* qel, const char* name) {
    double fileType = 0.0;
    func_Modelica_Utilities_Internal_FileSystem_stat_def58(qel, name, &fileType);
    return fileType;
}

/* Any kind other than "no file" exists, directories included. */
void func_Modelica_Utilities_Files_exist_def57(qel_t* qel, const char* name, double* result) {
    qel_local_dynamic_function_memory_t mark = {};
    const double exists = qel_fn_bool(func_Modelica_Utilities_Internal_FileSystem_stat_exp58(qel, name) > 1.0);
    if (result != NULL) *result = exists;
    qel_dynamic_function_free(&mark);
}

double func_Modelica_Utilities_Files_exist_exp57(qel_t* qel, const char* name) {
    double result = 0.0;
    func_Modelica_Utilities_Files_exist_def57(qel, name, &result);
    return result;
}

void func_Modelica_Utilities_Strings_length_def6(qel_t* qel, const char* string, double* result) {
    qel_local_dynamic_function_memory_t mark = {};
    const double len = (double)ModelicaStrings_length(string);
    if (result != NULL) *result = len;
    qel_dynamic_function_free(&mark);
}

double func_Modelica_Utilities_Strings_length_exp6(qel_t* qel, const char* string) {
    double result = 0.0;
    func_Modelica_Utilities_Strings_length_def6(qel, string, &result);
    return result;
}

void func_Modelica_Utilities_Strings_Advanced_skipWhiteSpace_def5(qel_t* qel, const char* string,
                                                                   double startIndex,
                                                                   double* nextIndex) {
    qel_local_dynamic_function_memory_t mark = {};
    const double next = (double)ModelicaStrings_skipWhiteSpace(string, (int)startIndex);
    if (nextIndex != NULL) *nextIndex = next;
    qel_dynamic_function_free(&mark);
}

double func_Modelica_Utilities_Strings_Advanced_skipWhiteSpace_exp5(qel_t* qel,
                                                                     const char* string,
                                                                     double startIndex) {
    double nextIndex = 0.0;
    func_Modelica_Utilities_Strings_Advanced_skipWhiteSpace_def5(qel, string, startIndex, &nextIndex);
    return nextIndex;
}

/* Empty, or white space only. */
void func_Modelica_Utilities_Strings_isEmpty_def4(qel_t* qel, const char* string, double* result) {
    qel_local_dynamic_function_memory_t mark = {};
    const double next = func_Modelica_Utilities_Strings_Advanced_skipWhiteSpace_exp5(qel, string, 1.0);
    const double len = func_Modelica_Utilities_Strings_length_exp6(qel, string);
    const double empty = len < 1.0 ? 1.0 : qel_fn_bool(len < next);
    if (result != NULL) *result = empty;
    qel_dynamic_function_free(&mark);
}

double func_Modelica_Utilities_Strings_isEmpty_exp4(qel_t* qel, const char* string) {
    double result = 0.0;
    func_Modelica_Utilities_Strings_isEmpty_def4(qel, string, &result);
    return result;
}

/* Appends string and a line end to fileName, or logs it as a message when
 * fileName is empty. */
void func_Modelica_Utilities_Streams_print_def73(qel_t* qel, const char* string,
                                                  const char* fileName) {
    qel_local_dynamic_function_memory_t mark = {};
    ModelicaInternal_print(string, fileName);
    qel_dynamic_function_free(&mark);
}
