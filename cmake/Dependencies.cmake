# Third-party libraries the unit is built on, each as an imported target.
find_package(PkgConfig REQUIRED)

# Reference BLAS and LAPACK (Debian's netlib builds), linked from the static
# archives of the same packages: the runtime supplies LAPACK's argument-error
# handler xerbla_, and only a static link binds the routines' calls to it (a
# shared liblapack resolves xerbla_ in the global scope, normally to its own).
# The undefined-symbol option pulls the runtime's handler into every link
# before the archives are searched. The Fortran runtime stays shared: its
# archive is not position-independent, so the packaged unit carries the
# shared library beside itself (see cmake/Unit.cmake).
pkg_check_modules(QEL_BLAS REQUIRED blas-netlib)
pkg_check_modules(QEL_LAPACK REQUIRED lapack-netlib)
find_library(QEL_LAPACK_STATIC NAMES liblapack_pic.a liblapack.a PATH_SUFFIXES lapack REQUIRED)
find_library(QEL_BLAS_STATIC NAMES libblas.a PATH_SUFFIXES blas REQUIRED)
add_library(qel_linalg INTERFACE)
target_link_libraries(qel_linalg INTERFACE ${QEL_LAPACK_STATIC} ${QEL_BLAS_STATIC} gfortran m)
target_link_options(qel_linalg INTERFACE -Wl,--undefined=xerbla_)

# matio and cminpack stay shared: Debian ships matio's archive (and HDF5's
# under it) built for executables only, and no archive of cminpack. The
# packaged unit carries them, with everything they need beyond the C and C++
# runtime, beside its own library (see cmake/Unit.cmake).
pkg_check_modules(QEL_MATIO REQUIRED IMPORTED_TARGET matio)
# zlib: MAT files are checked before the MAT-file library reads them, the
# compressed variables inflated as the library would.
find_package(ZLIB REQUIRED)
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
# Linked from the static archives (position-independent in Debian's
# packages), so that the unit needs no SUNDIALS of the machine it runs on.
add_library(qel_sundials INTERFACE)
foreach(_lib kinsol cvode nvecserial sunmatrixdense sunlinsoldense)
  find_library(QEL_SUNDIALS_STATIC_${_lib} libsundials_${_lib}.a REQUIRED)
  target_link_libraries(qel_sundials INTERFACE ${QEL_SUNDIALS_STATIC_${_lib}})
endforeach()

# The importer reads an FMU archive with libzip and its model description
# with expat, as other importers read them with libraries.
pkg_check_modules(QEL_LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(QEL_EXPAT REQUIRED IMPORTED_TARGET expat)

find_package(GTest REQUIRED)
find_package(Threads REQUIRED)
