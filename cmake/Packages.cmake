# Outside libraries, one imported target each. Layers name them in src/CMakeLists.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(PANGOCAIRO REQUIRED IMPORTED_TARGET pangocairo cairo cairo-pdf fontconfig)
pkg_check_modules(OPENBLAS REQUIRED IMPORTED_TARGET openblas)
# zlib, which Cairo compresses the PDF streams with: the PDF writer sets its level.
find_package(ZLIB REQUIRED)

# lp_solve 5.5 ships a static library that needs colamd and dl.
find_path(LPSOLVE_INCLUDE_DIR lp_lib.h PATH_SUFFIXES lpsolve REQUIRED)
find_library(LPSOLVE_LIBRARY NAMES liblpsolve55.a lpsolve55 REQUIRED)
find_library(COLAMD_LIBRARY colamd REQUIRED)
add_library(lpsolve INTERFACE)
target_include_directories(lpsolve SYSTEM INTERFACE ${LPSOLVE_INCLUDE_DIR})
target_link_libraries(lpsolve INTERFACE ${LPSOLVE_LIBRARY} ${COLAMD_LIBRARY} ${CMAKE_DL_LIBS} m)

# CHOLMOD of SuiteSparse: the supernodal sparse Cholesky of large plate meshes (with METIS ordering). It runs
# OpenMP loops; the solver keeps them on one thread, so it links the OpenMP runtime itself (no -fopenmp).
find_path(CHOLMOD_INCLUDE_DIR cholmod.h PATH_SUFFIXES suitesparse REQUIRED)
find_library(CHOLMOD_LIBRARY cholmod REQUIRED)
find_package(OpenMP REQUIRED COMPONENTS CXX)
add_library(cholmod INTERFACE)
target_include_directories(cholmod SYSTEM INTERFACE ${CHOLMOD_INCLUDE_DIR})
target_link_libraries(cholmod INTERFACE ${CHOLMOD_LIBRARY} ${OpenMP_CXX_LIBRARIES})

find_package(GTest REQUIRED)
find_package(benchmark QUIET)
