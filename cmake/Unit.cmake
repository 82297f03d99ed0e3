# qel_add_unit(<target> MODEL <object library>)
#
# Builds an FMI unit: a shared library named <target>.so (no "lib" prefix)
# from one model's generated code, the runtime, the support code and the
# exported FMI wrappers. Only the symbols of exports.map leave the library.
set(QEL_EXPORT_MAP ${CMAKE_CURRENT_LIST_DIR}/exports.map)
set(QEL_EXPORT_WRAPPERS ${PROJECT_SOURCE_DIR}/RuntimeLibrary/src/fmi2/fmi2_exports.cpp)

function(qel_add_unit target)
  cmake_parse_arguments(U "" "MODEL" "" ${ARGN})
  add_library(${target} SHARED ${QEL_EXPORT_WRAPPERS})
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${target})
  target_link_libraries(${target} PRIVATE ${U_MODEL} qel_support qel_modelicaexternalc
                        qel_opencrg qel_runtime)
  target_link_options(${target} PRIVATE
    -Wl,--version-script=${QEL_EXPORT_MAP} -Wl,--exclude-libs,ALL -Wl,--no-undefined)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${QEL_EXPORT_MAP})
endfunction()
