set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 11)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # These misfire inside std::string, std::vector and std::optional once g++ 12 has inlined them: in each file, and
    # again as the linker optimises across files.
    set(misfiring -Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
    add_compile_options(${misfiring})
    add_link_options(${misfiring})
endif()
if(ROVIRAZ_WERROR)
    add_compile_options(-Werror)
endif()

# The release build is optimised across files at link time: the host's frame runs a little of the code of very many
# components, and inlined and pruned across them it runs some 4 % quicker. The sanitized and fuzzing builds stay as
# they are, for their build times.
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT ROVIRAZ_SANITIZERS)
    include(CheckIPOSupported)
    check_ipo_supported(RESULT canOptimiseAtLink LANGUAGES C CXX)
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ${canOptimiseAtLink})
endif()

if(ROVIRAZ_SANITIZERS)
    add_compile_options(-fsanitize=${ROVIRAZ_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ROVIRAZ_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let checkouts share one cache; the sloppiness is what precompiled headers need.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-fpch-preprocess)
    endif()
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
