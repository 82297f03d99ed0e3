/*
 * Classifies file-system entries and writes text lines either to a file or to the Modelica message
 * output. Each call stands alone: the file is opened, appended to and closed within one print.
 */
#include "ModelicaInternal.h"

#include <stdio.h>
#include <sys/stat.h>

#include "ModelicaUtilities.h"

int ModelicaInternal_stat(const char* name) {
    struct stat info;
    // A failed stat of any cause, not just a missing entry, is reported as no file.
    if (name == nullptr || name[0] == '\0' || stat(name, &info) != 0) {
        return MODELICA_FILE_NO_FILE;
    }
    if (S_ISREG(info.st_mode)) {
        return MODELICA_FILE_REGULAR;
    }
    if (S_ISDIR(info.st_mode)) {
        return MODELICA_FILE_DIRECTORY;
    }
    return MODELICA_FILE_SPECIAL;
}

void ModelicaInternal_print(const char* string, const char* fileName) {
    const char* text = string != nullptr ? string : "";
    if (fileName == nullptr || fileName[0] == '\0') {
        ModelicaFormatMessage("%s\n", text);
        return;
    }
    FILE* fp = fopen(fileName, "a");
    if (fp == nullptr) {
        ModelicaFormatError("print: the file \"%s\" cannot be opened for appending.\n", fileName);
        return;
    }
    int failed = fputs(text, fp) < 0 || fputc('\n', fp) == EOF;
    // fclose stands first so that it runs even after a failed write; buffered text may fail to
    // reach the file only here.
    failed = fclose(fp) != 0 || failed;
    if (failed) {
        ModelicaFormatError("print: the text could not be written to the file \"%s\".\n", fileName);
    }
}
