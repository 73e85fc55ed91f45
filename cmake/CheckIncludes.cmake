# Run by hexfront_layer in the folder that holds FOLDERS. Writes STAMP when every include points the right way.

list(JOIN VISIBLE "|" visible)
set(allowed "\"(${visible})/[A-Za-z0-9_/]+\\.h\"|<[a-z_]+>|<fmt/[a-z]+\\.h>")
if(USES_LIBRARIES)
    # Our own headers are never written in angle brackets, so that cannot be a way round.
    set(allowed "${allowed}|<[^>]+>")
endif()

file(GLOB own_folders RELATIVE "${CMAKE_CURRENT_LIST_DIR}/../src" "${CMAKE_CURRENT_LIST_DIR}/../src/*")
list(JOIN own_folders "|" own_folders)

foreach(folder IN LISTS FOLDERS)
    file(GLOB_RECURSE files "${folder}/*.cpp" "${folder}/*.h")
    foreach(file IN LISTS files)
        file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include")
        foreach(include IN LISTS includes)
            if(NOT include MATCHES "include (${allowed})" OR include MATCHES "<(${own_folders})/")
                message(SEND_ERROR "${file}: this layer may not ${include}")
                set(failed TRUE)
            endif()
        endforeach()
    endforeach()
endforeach()

if(NOT failed)
    file(TOUCH "${STAMP}")
endif()
