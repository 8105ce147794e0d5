# National annexes shipped with the program, written by the program's own annex writer.
sp_generate_data(nad_files
    SOURCES ${CMAKE_SOURCE_DIR}/tools/generators/nad_files.cpp
    OUTPUTS NAD/Standard.NAD NAD/Deutschland.NAD)
