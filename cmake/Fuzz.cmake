# Fuzz targets for the readers of what comes from outside the game: the save, the packed text table and the web
# answers. They need clang and its libFuzzer (the `fuzz` preset); each links only the few sources its reader needs,
# so the rest of the game is not built with this compiler. scripts/soak runs them.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang and libFuzzer: configure with the fuzz preset")
endif()

set(fuzz_flags -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g1 -O1)

function(gulpmaw_fuzz_target name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
    list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/)
    add_executable(${name} ${CMAKE_SOURCE_DIR}/tools/fuzz/${name}.cpp ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_compile_options(${name} PRIVATE ${fuzz_flags})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${name} PRIVATE PkgConfig::COMMON ${ARG_LINK})
endfunction()

gulpmaw_fuzz_target(SaveFuzz
    SOURCES src/engine/core/Log.cpp src/engine/core/Settings.cpp src/engine/core/Strings.cpp
            src/game/record/DataStorageHelper.cpp src/game/record/JsonNode.cpp src/game/record/JsonWriter.cpp
            src/game/record/UDData.cpp src/game/record/UDNest.cpp
    LINK PkgConfig::GAME PkgConfig::ENGINE)
gulpmaw_fuzz_target(PacketFuzz
    SOURCES src/framework/localization/DynamicPacket.cpp src/framework/localization/PacketStream.cpp
            src/framework/localization/LanguageTable.cpp src/framework/localization/DLanguage.cpp)
gulpmaw_fuzz_target(WebAnswerFuzz SOURCES src/services/web/IdRequestResult.cpp)
