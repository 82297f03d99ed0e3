/* File-path expansion for the external objects.
 *
 * A file name may begin with an environment variable ($NAME, ${NAME} or
 * %NAME%, up to the first '/' or '\'), so that a model can refer to a
 * folder configured on the machine. The variable's value replaces it, with
 * trailing white space and slashes removed and '\' written as '/'. Problems
 * are reported as Modelica messages and leave the path as it was, so the
 * caller then fails on the file with its own message. Only the variable is
 * read: nothing is run. */
#ifndef QUORVEL_UTILITIES_H
#define QUORVEL_UTILITIES_H

#ifdef __cplusplus
extern "C" {
#endif

/* The expanded path as a new heap string that the caller frees; an empty
 * string for a null path. */
char* getExpandedPath(const char* path);
/* The same with every '/' written as '\'. */
char* getExpandedPathWin(const char* path);

/* For compiled Modelica functions: the results as Modelica strings, valid
 * until the calling function returns. */
const char* quorvelExpandPath(const char* path);
/* The value of an environment variable, an empty string when it is unset. */
const char* quorvelGetEnv(const char* name);

#ifdef __cplusplus
}
#endif

#endif
