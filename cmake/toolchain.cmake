option(VELTRAX_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(VELTRAX_FUZZ "Build the libFuzzer targets of tests/fuzz (needs Clang)" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Programs, loadable modules and the assets all lie at the top of the build folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers
                    -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports an overlap inside the library's own std::string concatenation.
    add_compile_options(-Wno-restrict)
else()
    # Clang reports a deprecated call inside the library's own std::stable_sort.
    add_compile_options(-Wno-deprecated-declarations)
endif()
# An index outside a standard container stops the program instead of corrupting it, in the release too.
add_compile_definitions(_GLIBCXX_ASSERTIONS)

if(VELTRAX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(VELTRAX_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
