# Cross-builds for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64):
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ILDA_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ILDA_MINGW_PREFIX}-gcc)
set(CMAKE_CXX_COMPILER ${ILDA_MINGW_PREFIX}-g++)
set(CMAKE_RC_COMPILER ${ILDA_MINGW_PREFIX}-windres)

# Libraries and headers come from the mingw sysroot only, never from the
# host; programs (cmake's helpers) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${ILDA_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Boost is header-only here, and Debian's headers are the same for every
# target. They cannot be reached through /usr/include, which would put glibc's
# headers in front of mingw's, so they are offered through a folder that holds
# nothing but a link to them.
if(NOT CMAKE_IN_TRY_COMPILE)
  set(ILDA_MINGW_BOOST_ROOT "${CMAKE_BINARY_DIR}/mingw-boost")
  if(NOT EXISTS "${ILDA_MINGW_BOOST_ROOT}/boost/version.hpp"
     AND EXISTS /usr/include/boost/version.hpp)
    file(MAKE_DIRECTORY "${ILDA_MINGW_BOOST_ROOT}")
    file(CREATE_LINK /usr/include/boost "${ILDA_MINGW_BOOST_ROOT}/boost" SYMBOLIC)
  endif()
  set(Boost_INCLUDE_DIR "${ILDA_MINGW_BOOST_ROOT}" CACHE PATH
      "Folder that holds the boost headers for the cross build")
  # The host's BoostConfig describes host libraries; use the headers alone.
  set(Boost_NO_BOOST_CMAKE ON CACHE BOOL "")
  set(Boost_NO_SYSTEM_PATHS ON CACHE BOOL "")
endif()
