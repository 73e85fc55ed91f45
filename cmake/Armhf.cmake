# Builds for 32-bit Arm with hard floats (Debian's armhf) against a folder that holds that processor's libraries and
# headers, as tools/play-on-arm makes it. HEXFRONT_SYSROOT names another such folder.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv7l)

if(NOT HEXFRONT_SYSROOT)
    set(HEXFRONT_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../build/armhf-sysroot")
endif()
cmake_path(ABSOLUTE_PATH HEXFRONT_SYSROOT NORMALIZE)
set(CMAKE_SYSROOT "${HEXFRONT_SYSROOT}")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES HEXFRONT_SYSROOT)

# Debian's baseline for armhf: ARMv7-A with Thumb-2 and VFPv3-D16.
set(CMAKE_CXX_COMPILER clang++-16)
set(CMAKE_CXX_COMPILER_TARGET armv7a-linux-gnueabihf)
set(CMAKE_CXX_FLAGS_INIT "-mfloat-abi=hard -mfpu=vfpv3-d16 -mthumb")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld-16")

set(CMAKE_FIND_ROOT_PATH "${CMAKE_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)

# pkg-config reads the folder's own descriptions and gives their paths inside it.
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_LIBDIR}
    "${CMAKE_SYSROOT}/usr/lib/arm-linux-gnueabihf/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${CMAKE_SYSROOT}")
