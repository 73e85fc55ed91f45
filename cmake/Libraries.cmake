find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(yaml-cpp REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(library cpp-httplib freetype2 libcurl libmd libpng librsvg-2.0 libxml-2.0 libzip openal sdl2
                SDL2_image vorbisfile zlib)
    pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET ${library})
endforeach()
