find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(library cpp-httplib freetype2 libcurl libmd libpng libzip openal sdl2 SDL2_image vorbisfile)
    pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET ${library})
endforeach()

# The packer draws and records the content on the machine that builds it. A build for another processor plays content
# packed here, so it can go without the libraries that only the packer links.
option(HEXFRONT_PACKER "Build the content packer and what uses it" ON)
if(HEXFRONT_PACKER)
    find_package(yaml-cpp REQUIRED)
    foreach(library librsvg-2.0 libxml-2.0 zlib)
        pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET ${library})
    endforeach()
elseif(HEXFRONT_TESTS)
    message(FATAL_ERROR "The tests pack content of their own, so they need HEXFRONT_PACKER.")
endif()
