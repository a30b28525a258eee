# Spoken commands: PocketSphinx, which needs no download, and Vosk's library, which is opened at run time if it is
# beside the program.

pkg_check_modules(PocketSphinx REQUIRED IMPORTED_TARGET pocketsphinx sphinxbase)
pkg_check_modules(LibZip REQUIRED IMPORTED_TARGET libzip)

add_library(Speech INTERFACE)
target_link_libraries(Speech INTERFACE PkgConfig::PocketSphinx PkgConfig::LibZip nlohmann_json::nlohmann_json
    ${CMAKE_DL_LIBS})

# Vosk's package, fetched by scripts/setup and checked before its library is put beside the program.
set(VOSK_PACKAGE vosk-0.3.39.tgz)
set(VOSK_SHA256 f0acfb81236e492f29193ffbd1029204cd0af7107fca4e5e5a410432b3291ad3)
set(vosk_tarball ${PROJECT_SOURCE_DIR}/build/npm/${VOSK_PACKAGE})
if(EXISTS ${vosk_tarball})
    file(SHA256 ${vosk_tarball} vosk_sha256)
endif()
if(vosk_sha256 STREQUAL VOSK_SHA256)
    set(vosk_out ${CMAKE_BINARY_DIR}/vosk)
    file(MAKE_DIRECTORY ${vosk_out})
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/libvosk.so
        COMMAND ${CMAKE_COMMAND} -E tar xzf ${vosk_tarball} package/lib/linux-x86_64/libvosk.so
        COMMAND ${CMAKE_COMMAND} -E copy package/lib/linux-x86_64/libvosk.so ${CMAKE_BINARY_DIR}/libvosk.so
        WORKING_DIRECTORY ${vosk_out} DEPENDS ${vosk_tarball} VERBATIM)
    add_custom_target(vosk_library ALL DEPENDS ${CMAKE_BINARY_DIR}/libvosk.so)
else()
    message(WARNING "${vosk_tarball} is missing or not the package that it should be; spoken commands will use "
        "PocketSphinx alone. scripts/setup fetches it.")
endif()
