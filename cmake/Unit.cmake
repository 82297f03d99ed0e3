# qel_add_unit(<target> MODEL <object library>)
#
# Builds an FMI unit: a shared library named <target>.so (no "lib" prefix)
# from one model's generated code, the runtime, the support code and the
# exported FMI wrappers. Only the symbols of exports.map leave the library.
# The libraries it needs beyond the platform's runtime are looked up in its
# own directory first (an RPATH, not a RUNPATH, so that it also holds for
# what those libraries need), where the packaged unit carries them.
set(QEL_EXPORT_MAP ${CMAKE_CURRENT_LIST_DIR}/exports.map)
set(QEL_PACKAGE_BINARY ${CMAKE_CURRENT_LIST_DIR}/package_binary.cmake)
set(QEL_EXPORT_WRAPPERS ${PROJECT_SOURCE_DIR}/RuntimeLibrary/src/fmi2/fmi2_exports.cpp)

function(qel_add_unit target)
  cmake_parse_arguments(U "" "MODEL" "" ${ARGN})
  add_library(${target} SHARED ${QEL_EXPORT_WRAPPERS})
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${target}
    BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "\$ORIGIN")
  target_link_libraries(${target} PRIVATE ${U_MODEL} qel_support qel_modelicaexternalc
                        qel_opencrg qel_runtime)
  target_link_options(${target} PRIVATE
    -Wl,--version-script=${QEL_EXPORT_MAP} -Wl,--exclude-libs,ALL -Wl,--no-undefined
    -Wl,--disable-new-dtags)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${QEL_EXPORT_MAP})
endfunction()

# qel_package_fmu(<unit target> MODEL <object library> [RESOURCES <dir>])
#
# Packages the unit as <unit>.fmu in ${CMAKE_BINARY_DIR}/fmu: the model
# description written by the describe tool from the model's own tables,
# the shared library under binaries/linux64 without its debug information
# (kept beside the archive as <unit>.so.debug) and with the libraries it
# needs beyond the C and C++ runtime, and the resources folder.
function(qel_package_fmu unit)
  cmake_parse_arguments(P "" "MODEL;RESOURCES" "" ${ARGN})
  set(describe ${unit}_describe)
  add_executable(${describe} ${PROJECT_SOURCE_DIR}/tools/describe_model/describe_model.cpp
    ${PROJECT_SOURCE_DIR}/tools/describe_model/runtime_option_docs.cpp)
  target_link_libraries(${describe} PRIVATE ${P_MODEL} qel_support qel_modelicaexternalc
                        qel_opencrg qel_runtime)
  set(stage ${CMAKE_BINARY_DIR}/fmu/${unit})
  set(fmu ${CMAKE_BINARY_DIR}/fmu/${unit}.fmu)
  set(copy_resources "")
  set(resource_files "")
  if(P_RESOURCES)
    set(copy_resources COMMAND ${CMAKE_COMMAND} -E copy_directory ${P_RESOURCES} ${stage}/resources)
    file(GLOB_RECURSE resource_files CONFIGURE_DEPENDS ${P_RESOURCES}/*)
    # The listing changes, and with it this file, when a resource is added
    # or taken away, so that the archive never keeps a file the folder no
    # longer holds.
    list(JOIN resource_files "\n" listing)
    set(listing_file ${CMAKE_CURRENT_BINARY_DIR}/${unit}_resources.txt)
    file(CONFIGURE OUTPUT ${listing_file} CONTENT "${listing}\n" @ONLY)
    list(APPEND resource_files ${listing_file})
  endif()
  add_custom_command(OUTPUT ${fmu}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage} ${fmu}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/binaries/linux64 ${stage}/resources
    COMMAND ${describe} > ${stage}/modelDescription.xml
    COMMAND ${CMAKE_COMMAND} -DUNIT=$<TARGET_FILE:${unit}> -DDEST=${stage}/binaries/linux64
            -DDEBUG_FILE=${CMAKE_BINARY_DIR}/fmu/${unit}.so.debug -DOBJCOPY=${CMAKE_OBJCOPY}
            -P ${QEL_PACKAGE_BINARY}
    ${copy_resources}
    COMMAND ${CMAKE_COMMAND} -E chdir ${stage} zip -q -r -X ${fmu} modelDescription.xml binaries resources
    DEPENDS ${unit} ${describe} ${resource_files} ${QEL_PACKAGE_BINARY}
    COMMENT "Packaging ${unit}.fmu"
    VERBATIM)
  add_custom_target(${unit}_fmu ALL DEPENDS ${fmu})
  # The descriptions of every packaged unit, for the test of FMI's rules.
  set_property(GLOBAL APPEND PROPERTY QEL_PACKAGED_DESCRIPTIONS ${stage}/modelDescription.xml)
  set_property(GLOBAL APPEND PROPERTY QEL_PACKAGED_FMU_TARGETS ${unit}_fmu)
endfunction()
