# The bitmaps of the sheets and buttons, drawn at build time from the artwork sources in data/artwork.
file(GLOB_RECURSE artwork_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/artwork
    ${CMAKE_CURRENT_SOURCE_DIR}/artwork/*.art)
set(artwork_outputs "")
set(artwork_inputs "")
foreach(source IN LISTS artwork_sources)
    string(REGEX REPLACE "\\.art$" ".bmp" bitmap ${source})
    list(APPEND artwork_outputs pictures/${bitmap})
    list(APPEND artwork_inputs ${CMAKE_CURRENT_SOURCE_DIR}/artwork/${source})
endforeach()
if(artwork_sources)
    sp_generate_data(artwork
        SOURCES ${CMAKE_SOURCE_DIR}/tools/generators/artwork.cpp
        OUTPUTS ${artwork_outputs}
        INPUTS ${artwork_inputs}
        ARGS ${CMAKE_CURRENT_SOURCE_DIR}/artwork)
endif()
