# hexfront_layer(<name> FOLDERS <folder>... [USES <layer>...] [LIBRARIES <target>...])
#
# Makes the library hexfront_<name> of every source in the folders but a main.cpp. Its files may include their own
# folders and those of the layers they use, and the build stops at any other include. A layer that names no
# libraries is game code: besides that, it sees only the standard library and fmt.
function(hexfront_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES;LIBRARIES")

    list(TRANSFORM layer_FOLDERS APPEND "/*.cpp" OUTPUT_VARIABLE source_patterns)
    list(TRANSFORM layer_FOLDERS APPEND "/*.h" OUTPUT_VARIABLE header_patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${source_patterns} ${header_patterns})

    set(visible ${layer_FOLDERS})
    list(TRANSFORM layer_USES PREPEND hexfront_)
    foreach(used IN LISTS layer_USES)
        get_target_property(folders ${used} HEXFRONT_VISIBLE_FOLDERS)
        list(APPEND visible ${folders})
    endforeach()
    list(REMOVE_DUPLICATES visible)

    set(script "${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake")
    set(checked "${CMAKE_CURRENT_BINARY_DIR}/${name}_includes_checked.cpp")
    add_custom_command(
        OUTPUT "${checked}"
        COMMAND "${CMAKE_COMMAND}" "-DFOLDERS=${layer_FOLDERS}" "-DVISIBLE=${visible}"
                "-DUSES_LIBRARIES=$<BOOL:${layer_LIBRARIES}>" "-DSTAMP=${checked}" -P "${script}"
        DEPENDS ${files} "${script}"
        WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
        COMMENT "Checking the includes of ${name}"
        VERBATIM)

    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    add_library(hexfront_${name} STATIC ${files} "${checked}")
    if(NOT layer_LIBRARIES)
        # Game code is most of the compiling and little of the running.
        target_compile_options(hexfront_${name} PRIVATE $<$<CONFIG:Sanitize,Fuzz>:-O0>)
    endif()
    set_target_properties(hexfront_${name} PROPERTIES HEXFRONT_VISIBLE_FOLDERS "${visible}")
    target_include_directories(hexfront_${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(hexfront_${name} PUBLIC ${layer_USES} PRIVATE ${layer_LIBRARIES})
endfunction()

# hexfront_program(<program> <main.cpp> <layer>)
function(hexfront_program program main layer)
    add_executable(${program} ${main})
    target_link_libraries(${program} PRIVATE hexfront_${layer})
endfunction()
