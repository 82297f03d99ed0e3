# Third-party libraries the unit is built on, each as an imported target.
find_package(PkgConfig REQUIRED)

# Reference BLAS and LAPACK (Debian's netlib builds).
pkg_check_modules(QEL_BLAS REQUIRED IMPORTED_TARGET blas-netlib)
pkg_check_modules(QEL_LAPACK REQUIRED IMPORTED_TARGET lapack-netlib)
add_library(qel_linalg INTERFACE)
target_link_libraries(qel_linalg INTERFACE PkgConfig::QEL_LAPACK PkgConfig::QEL_BLAS)

pkg_check_modules(QEL_MATIO REQUIRED IMPORTED_TARGET matio)
pkg_check_modules(QEL_CMINPACK REQUIRED IMPORTED_TARGET cminpack)

# SUNDIALS: the block solver reaches into KINSOL's private record, whose
# layout is only stable within one major version; the version is checked
# again at compile time against the installed sundials_config.h.
find_path(QEL_SUNDIALS_INCLUDE sundials/sundials_config.h REQUIRED)
file(STRINGS "${QEL_SUNDIALS_INCLUDE}/sundials/sundials_config.h" _qel_sun_major
     REGEX "#define SUNDIALS_VERSION_MAJOR")
string(REGEX MATCH "[0-9]+" _qel_sun_major "${_qel_sun_major}")
if(NOT _qel_sun_major EQUAL 6)
  message(FATAL_ERROR "SUNDIALS 6.x is required, found major version ${_qel_sun_major}")
endif()
add_library(qel_sundials INTERFACE)
foreach(_lib kinsol cvode nvecserial sunmatrixdense sunlinsoldense)
  find_library(QEL_SUNDIALS_${_lib} sundials_${_lib} REQUIRED)
  target_link_libraries(qel_sundials INTERFACE ${QEL_SUNDIALS_${_lib}})
endforeach()

find_package(GTest REQUIRED)
find_package(Threads REQUIRED)
