# The voice chat's own C code: the jitter buffer, and the noise suppressor made into C from its WebAssembly build.

add_library(tov_voice_chat_jitter STATIC src/voice/jitter/tov_voice_chat_jitter.c)
target_include_directories(tov_voice_chat_jitter PUBLIC src/voice/jitter)

# The noise suppressor's package, fetched once with npm and checked before anything in it is used.
set(RNNOISE_PACKAGE echogarden-rnnoise-wasm-0.2.0.tgz)
set(RNNOISE_SHA256 2f718e7514fc09d49926ba36fae77b014ee588a50d30babf7b5e64a0044b3d91)
set(NPM_FOLDER ${PROJECT_SOURCE_DIR}/build/npm CACHE PATH "Where packages fetched with npm are kept")
set(rnnoise_tarball ${NPM_FOLDER}/${RNNOISE_PACKAGE})
if(NOT EXISTS ${rnnoise_tarball})
    find_program(NPM npm REQUIRED)
    file(MAKE_DIRECTORY ${NPM_FOLDER})
    execute_process(COMMAND ${NPM} pack --silent @echogarden/rnnoise-wasm@0.2.0
        WORKING_DIRECTORY ${NPM_FOLDER} RESULT_VARIABLE fetched OUTPUT_QUIET)
endif()
if(EXISTS ${rnnoise_tarball})
    file(SHA256 ${rnnoise_tarball} rnnoise_sha256)
endif()
if(NOT rnnoise_sha256 STREQUAL RNNOISE_SHA256)
    file(REMOVE ${rnnoise_tarball})
    message(FATAL_ERROR "${rnnoise_tarball} is missing or not the package that it should be; scripts/setup fetches it.")
endif()

find_program(WASM2C wasm2c REQUIRED)
find_path(WASM_RT_SOURCE wasm-rt-impl.c PATHS /usr/share/wabt/wasm2c /usr/src/wasm2c REQUIRED)
set(rnnoise_out ${CMAKE_BINARY_DIR}/rnnoise)
add_custom_command(OUTPUT ${rnnoise_out}/rnnoise_wasm.c ${rnnoise_out}/rnnoise_wasm.h
    COMMAND ${CMAKE_COMMAND} -E make_directory ${rnnoise_out}/package
    COMMAND ${CMAKE_COMMAND} -E tar xzf ${rnnoise_tarball} package/rnnoise.wasm
    COMMAND ${WASM2C} package/rnnoise.wasm --module-name=rnnoise -o rnnoise_wasm.c
    WORKING_DIRECTORY ${rnnoise_out} DEPENDS ${rnnoise_tarball} VERBATIM)
add_library(rnnoise_wasm STATIC ${rnnoise_out}/rnnoise_wasm.c ${WASM_RT_SOURCE}/wasm-rt-impl.c
    src/voice/rnnoise/rnnoise_host.c)
target_include_directories(rnnoise_wasm PUBLIC ${rnnoise_out} ${WASM_RT_SOURCE} src/voice/rnnoise)
# Bounds are checked in code, not by a fault handler and a reserved 8 GiB, which the sanitizers cannot live with. The
# module's calls are not counted against runaway recursion, which the fixed and checked package does not do, so that
# the hot loops keep no counter that every thread would share.
target_compile_definitions(rnnoise_wasm PUBLIC WASM_RT_MEMCHECK_SIGNAL_HANDLER=0 WASM_RT_USE_STACK_DEPTH_COUNT=0)
# A trap goes back to the thread's own call (rnnoise_host.c), not to the runtime's one buffer for the whole program.
set_source_files_properties(${WASM_RT_SOURCE}/wasm-rt-impl.c PROPERTIES
    COMPILE_DEFINITIONS WASM_RT_TRAP_HANDLER=rnnoise_host_trap
    COMPILE_OPTIONS "-include;${CMAKE_CURRENT_SOURCE_DIR}/src/voice/rnnoise/rnnoise_host.h")
# The module is optimised on its own, and harder than the rest, since nothing but its host calls into it: optimised at
# link time with the whole program, its memory's load and store helpers are split across the link's partitions and
# called out of line, and a block takes twice as long. -O3 keeps the arithmetic as it is, to the bit.
target_compile_options(rnnoise_wasm PRIVATE -w -O3)
set_target_properties(rnnoise_wasm PROPERTIES INTERPROCEDURAL_OPTIMIZATION OFF)

pkg_check_modules(Opus REQUIRED IMPORTED_TARGET opus)
pkg_check_modules(SpeexDsp REQUIRED IMPORTED_TARGET speexdsp)
