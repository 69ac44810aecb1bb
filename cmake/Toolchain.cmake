# Language, warnings, sanitizers, and the tools that keep rebuilds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Qt needs -fPIC; giving it to everything lets libraries and programs share precompiled headers.
add_compile_options(-fPIC -pthread -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_link_options(-pthread -Wl,--as-needed)
include_directories(${PROJECT_SOURCE_DIR})

if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 raises these inside the standard library once it has inlined it.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
    # At -O2 only the most trivial pixel loops would be vectorised.
    add_compile_options(-fvect-cost-model=dynamic)
endif()

set(SKRIM_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
if(SKRIM_SANITIZE)
    add_compile_options(-fsanitize=${SKRIM_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${SKRIM_SANITIZE})
    if(SKRIM_SANITIZE STREQUAL thread AND CMAKE_CXX_COMPILER_ID STREQUAL GNU)
        add_compile_options(-Wno-tsan) # Qt's headers use fences
    endif()
endif()

# The fuzz preset: everything gets libFuzzer's coverage hooks, and the targets of skrim_fuzz its main.
option(SKRIM_FUZZ "Build the fuzz targets for libFuzzer; needs clang" OFF)
if(SKRIM_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With relative paths, several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

if(SKRIM_SANITIZE STREQUAL thread)
    add_library(tsan_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/ThreadSanitizerDefaults.cpp)
    add_library(tsan_clone OBJECT ${CMAKE_CURRENT_LIST_DIR}/ThreadSanitizerClone.cpp)
    link_libraries(tsan_defaults "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:tsan_clone>")
    # The program's clone must be the one that Qt's process start calls.
    add_link_options(-Wl,--export-dynamic-symbol=clone)
elseif(SKRIM_SANITIZE MATCHES address)
    add_library(asan_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/AddressSanitizerDefaults.cpp)
    link_libraries(asan_defaults)
    # The system library that unloads a GL driver must call the dlclose above, in every program.
    add_link_options(-Wl,--export-dynamic-symbol=dlclose)
endif()
