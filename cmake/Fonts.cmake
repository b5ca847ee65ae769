# The game's two fonts come from the system's font packages (fonts-quicksand, fonts-noto-cjk). Fontconfig finds them
# when the build is configured, and they are copied to resources/Fonts/ so the game runs from the build folder alone.

function(gulpmaw_find_font variable pattern file_name package)
    find_program(FC_MATCH fc-match)
    if(FC_MATCH)
        execute_process(COMMAND ${FC_MATCH} -f "%{file}" "${pattern}" OUTPUT_VARIABLE found ERROR_QUIET)
    endif()
    # fc-match answers with a look-alike when the font is missing, so the name must be the one wanted.
    get_filename_component(found_name "${found}" NAME)
    if(NOT found_name STREQUAL file_name)
        find_file(found_file ${file_name} PATHS /usr/share/fonts PATH_SUFFIXES truetype/quicksand opentype/noto
                  NO_DEFAULT_PATH NO_CACHE)
        set(found "${found_file}")
    endif()
    if(NOT EXISTS "${found}")
        message(FATAL_ERROR "The font ${file_name} is missing: install the package ${package}")
    endif()
    set(${variable} "${found}" PARENT_SCOPE)
endfunction()

gulpmaw_find_font(GULPMAW_LATIN_FONT "Quicksand:bold" Quicksand-Bold.ttf fonts-quicksand)
gulpmaw_find_font(GULPMAW_CJK_FONT "Noto Sans CJK SC:bold" NotoSansCJK-Bold.ttc fonts-noto-cjk)

set(fonts_folder ${CMAKE_BINARY_DIR}/resources/Fonts)
add_custom_command(
    OUTPUT ${fonts_folder}/Quicksand-Bold.ttf ${fonts_folder}/NotoSansCJK-Bold.ttc
    COMMAND ${CMAKE_COMMAND} -E make_directory ${fonts_folder}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${GULPMAW_LATIN_FONT} ${fonts_folder}/Quicksand-Bold.ttf
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${GULPMAW_CJK_FONT} ${fonts_folder}/NotoSansCJK-Bold.ttc
    DEPENDS ${GULPMAW_LATIN_FONT} ${GULPMAW_CJK_FONT}
    COMMENT "Copying the fonts" VERBATIM)
add_custom_target(fonts ALL DEPENDS ${fonts_folder}/Quicksand-Bold.ttf ${fonts_folder}/NotoSansCJK-Bold.ttc)
# Whatever links the engine can draw text, tests included.
add_dependencies(engine fonts)
