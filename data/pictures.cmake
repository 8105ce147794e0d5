# The program's own symbols: drawing texts that the screen draws at run time.
file(GLOB picture_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/pictures/*.sym)
set(picture_outputs "")
foreach(source IN LISTS picture_sources)
    get_filename_component(name ${source} NAME)
    set(output ${SP_DATA_DIR}/pictures/${name})
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${output}
        DEPENDS ${source}
        VERBATIM)
    list(APPEND picture_outputs ${output})
endforeach()
add_custom_target(pictures_data ALL DEPENDS ${picture_outputs})
