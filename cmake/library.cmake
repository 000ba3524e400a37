# veltrax_library(<folder> [EXCLUDE <regex>])
#
# Makes the library veltrax_<folder> from every source below src/<folder>. It links the library of the folder before
# it in src/layers.txt, and through that one all the earlier ones.
function(veltrax_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" EXCLUDE "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    add_library(veltrax_${folder} STATIC ${sources})
    target_link_libraries(veltrax_${folder} PUBLIC ${VELTRAX_PREVIOUS_LAYER})
endfunction()
