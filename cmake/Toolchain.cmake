# Language level, warnings, sanitizers, and the faster tools when they are installed.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Records with named fields leave most of them out on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports overlapping copies inside "literal" + std::string.
    add_compile_options(-Wno-restrict)
endif()

set(OBRIN_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(OBRIN_SANITIZERS)
    add_compile_options(-fsanitize=${OBRIN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${OBRIN_SANITIZERS})
endif()

# Every library is instrumented for the fuzzers, which alone are linked with the fuzzing engine (Tests/CMakeLists.txt).
option(OBRIN_FUZZ "Builds the fuzzers of the readers of outside files; needs clang" OFF)
if(OBRIN_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
