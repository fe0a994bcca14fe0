# Sets `result` to every source file below the folders, so that a new class, room or test needs no edit to a list.
function(obrin_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    if(NOT sources)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# obrin_layer(<target> <STATIC|OBJECT> FOLDERS <folder>...): a library of everything in the folders.
function(obrin_layer target kind)
    cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "FOLDERS")
    obrin_sources(sources ${layer_FOLDERS})
    add_library(${target} ${kind} ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()
