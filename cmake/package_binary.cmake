# Puts a built unit library into an FMU's binaries folder so that it runs on
# a machine that has nothing but the C and C++ runtime of the platform:
#
#   cmake -DUNIT=<unit.so> -DDEST=<stage>/binaries/linux64
#         -DDEBUG_FILE=<file> -DOBJCOPY=<objcopy> -P package_binary.cmake
#
# The unit goes in without its debug information, which is kept in
# DEBUG_FILE beside the archive (the shipped library names it in its
# .gnu_debuglink, so a debugger finds it). Every shared library the unit
# needs beyond the platform's runtime, directly or through another one,
# is copied beside it under the name it is needed by; the unit finds them
# there through its RPATH $ORIGIN, which also applies to the libraries they
# need in turn.
foreach(_var UNIT DEST DEBUG_FILE OBJCOPY)
  if(NOT DEFINED ${_var})
    message(FATAL_ERROR "package_binary.cmake needs -D${_var}=...")
  endif()
endforeach()

# The platform's C and C++ runtime: glibc's libraries, libstdc++ and
# libgcc_s. Everything else travels with the unit, but for the sanitizers'
# runtime of a sanitizer build, which only the program that loads the unit
# can bring.
set(platform_libraries
  "^ld-linux-x86-64\\.so\\.2$" "^libc\\.so\\.6$" "^libm\\.so\\.6$" "^libmvec\\.so\\.1$"
  "^libpthread\\.so\\.0$" "^libdl\\.so\\.2$" "^librt\\.so\\.1$" "^libresolv\\.so\\.2$"
  "^libutil\\.so\\.1$" "^libstdc\\+\\+\\.so\\.6$" "^libgcc_s\\.so\\.1$"
  "^lib(a|ub)san\\.so")

get_filename_component(name ${UNIT} NAME)
file(MAKE_DIRECTORY ${DEST})
execute_process(COMMAND ${OBJCOPY} --only-keep-debug ${UNIT} ${DEBUG_FILE}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot take the debug information out of ${UNIT}")
endif()
execute_process(COMMAND ${OBJCOPY} --strip-debug --strip-unneeded
                        --add-gnu-debuglink=${DEBUG_FILE} ${UNIT} ${DEST}/${name}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot strip ${UNIT}")
endif()

file(GET_RUNTIME_DEPENDENCIES
  LIBRARIES ${UNIT}
  RESOLVED_DEPENDENCIES_VAR resolved
  UNRESOLVED_DEPENDENCIES_VAR unresolved
  PRE_EXCLUDE_REGEXES ${platform_libraries})
if(unresolved)
  message(FATAL_ERROR "${name} needs libraries that are not on this machine: ${unresolved}")
endif()
foreach(library ${resolved})
  get_filename_component(needed_as ${library} NAME)
  get_filename_component(real ${library} REALPATH)
  file(COPY_FILE ${real} ${DEST}/${needed_as})
endforeach()
