# The help of the editor: written in UTF-8 here, shipped in code page 850 as the help viewer reads it.
file(GLOB help_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/help/*.hlp)
set(help_outputs "")
foreach(source IN LISTS help_sources)
    get_filename_component(name ${source} NAME)
    set(output ${SP_DATA_DIR}/help/${name})
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${SP_DATA_DIR}/help
        COMMAND iconv -f UTF-8 -t CP850 -o ${output} ${source}
        DEPENDS ${source}
        COMMENT "Help file ${name} in code page 850"
        VERBATIM)
    list(APPEND help_outputs ${output})
endforeach()
add_custom_target(help_data ALL DEPENDS ${help_outputs})
