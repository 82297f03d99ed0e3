/* File-system and output functions of the Modelica Standard Library
 * (Modelica.Utilities.Internal, Streams) that compiled model functions
 * call. */
#ifndef MODELICA_INTERNAL_H
#define MODELICA_INTERNAL_H

#ifdef __cplusplus
extern "C" {
#endif

/* Kinds of file-system entries, as Modelica.Utilities.Types.FileType. */
enum ModelicaFileType {
    MODELICA_FILE_NO_FILE = 1,
    MODELICA_FILE_REGULAR = 2,
    MODELICA_FILE_DIRECTORY = 3,
    MODELICA_FILE_SPECIAL = 4
};

/* The kind of the entry of that name. */
int ModelicaInternal_stat(const char* name);

/* Appends the string and a line end to the file; with an empty file name
 * the string becomes a Modelica message. A file that cannot be opened
 * raises a Modelica error. */
void ModelicaInternal_print(const char* string, const char* fileName);

#ifdef __cplusplus
}
#endif

#endif
