# The profile database and the profile library, computed from the nominal dimensions by the program's profile check.
sp_generate_data(profile_library
    SOURCES ${CMAKE_SOURCE_DIR}/tools/generators/profile_library.cpp
    OUTPUTS ProfilData.bin PROFIL
    INPUTS ${CMAKE_CURRENT_SOURCE_DIR}/profiles/section-dimensions.csv
    ARGS ${CMAKE_CURRENT_SOURCE_DIR}/profiles/section-dimensions.csv)
