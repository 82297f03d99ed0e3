# Fails unless the FMU archive FMU carries, under binaries/linux64, a unit
# library that runs on a machine with nothing but the platform's C and C++
# runtime:
#  - the unit and every library beside it need only the runtime's libraries
#    or libraries beside them;
#  - the unit looks in its own directory first, through an RPATH that also
#    holds for what the libraries beside it need (a RUNPATH on one of those
#    would cut that off);
#  - the unit holds no debug information;
#  - its dynamic symbol table defines the FMI functions and nothing else
#    (but the Modelica utility functions).
#
#   cmake -DFMU=<unit.fmu> -DREADELF=<readelf> -DWORK=<scratch dir> -P check_packaged_binary.cmake
cmake_minimum_required(VERSION 3.20)
set(platform ld-linux-x86-64.so.2 libc.so.6 libm.so.6 libmvec.so.1 libpthread.so.0 libdl.so.2
    librt.so.1 libresolv.so.2 libutil.so.1 libstdc++.so.6 libgcc_s.so.1)

get_filename_component(unit ${FMU} NAME_WE)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${FMU} WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot extract ${FMU}")
endif()
set(bin ${WORK}/binaries/linux64)
if(NOT EXISTS ${bin}/${unit}.so)
  message(FATAL_ERROR "${FMU} holds no binaries/linux64/${unit}.so")
endif()
file(GLOB shipped RELATIVE ${bin} ${bin}/*)

# The dynamic section of one library: NEEDED entries into `needed`, the
# RPATH and RUNPATH into `rpath` and `runpath`.
function(dynamic_section file)
  execute_process(COMMAND ${READELF} -d ${file} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "readelf failed on ${file}")
  endif()
  string(REGEX MATCHALL "\\(NEEDED\\)[^[]*\\[[^]]*\\]" lines "${out}")
  set(names "")
  foreach(line ${lines})
    string(REGEX REPLACE ".*\\[(.*)\\]" "\\1" name "${line}")
    list(APPEND names ${name})
  endforeach()
  set(needed ${names} PARENT_SCOPE)
  set(rpath "" PARENT_SCOPE)
  set(runpath "" PARENT_SCOPE)
  if(out MATCHES "\\(RPATH\\)[^[]*\\[([^]]*)\\]")
    set(rpath "${CMAKE_MATCH_1}" PARENT_SCOPE)
  endif()
  if(out MATCHES "\\(RUNPATH\\)[^[]*\\[([^]]*)\\]")
    set(runpath "${CMAKE_MATCH_1}" PARENT_SCOPE)
  endif()
endfunction()

set(problems "")
foreach(library ${shipped})
  dynamic_section(${bin}/${library})
  foreach(name ${needed})
    if(NOT name IN_LIST platform AND NOT name IN_LIST shipped)
      list(APPEND problems "${library} needs ${name}, which is neither the platform's nor beside it")
    endif()
  endforeach()
  if(library STREQUAL "${unit}.so")
    if(NOT rpath STREQUAL "$ORIGIN" OR NOT runpath STREQUAL "")
      list(APPEND problems "${library} has RPATH '${rpath}' and RUNPATH '${runpath}', not RPATH '$ORIGIN'")
    endif()
  elseif(NOT runpath STREQUAL "" OR NOT rpath STREQUAL "")
    list(APPEND problems "${library} has a search path of its own: '${rpath}${runpath}'")
  endif()
endforeach()

execute_process(COMMAND ${READELF} -S -W ${bin}/${unit}.so OUTPUT_VARIABLE sections)
if(sections MATCHES " \\.debug_[a-z]+ ")
  list(APPEND problems "${unit}.so carries debug information")
endif()

if(problems)
  string(REPLACE ";" "\n  " text "${problems}")
  message(FATAL_ERROR "${FMU}:\n  ${text}")
endif()

set(LIBRARY ${bin}/${unit}.so)
include(${CMAKE_CURRENT_LIST_DIR}/../runtime_fmi2/check_exports.cmake)
file(REMOVE_RECURSE ${WORK})
