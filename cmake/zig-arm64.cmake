# Windows on ARM64 with zig 0.11 (scripts/setup-zig.sh installs it) and Debian's llvm-windres-14.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(LUMIVAST_ZIG ${CMAKE_CURRENT_LIST_DIR}/zig)
set(CMAKE_C_COMPILER ${LUMIVAST_ZIG}/cc)
set(CMAKE_CXX_COMPILER ${LUMIVAST_ZIG}/c++)
set(CMAKE_AR ${LUMIVAST_ZIG}/ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${LUMIVAST_ZIG}/ranlib CACHE FILEPATH "")
set(CMAKE_RC_COMPILER llvm-windres-14)
if(DEFINED ENV{LUMIVAST_TOOLCHAIN_ROOT})
  set(LUMIVAST_TOOLCHAIN_ROOT $ENV{LUMIVAST_TOOLCHAIN_ROOT})
else()
  set(LUMIVAST_TOOLCHAIN_ROOT /opt/lumivast-toolchain)
endif()
# llvm-windres reads the resources with zig's own Windows headers.
set(CMAKE_RC_FLAGS_INIT
  "--target=aarch64-w64-mingw32 -I${LUMIVAST_TOOLCHAIN_ROOT}/zig-0.11.0/lib/libc/include/any-windows-any")
# zig's linker refuses --no-insert-timestamp; the wrapper zeroes the link times instead. Its
# runtime brings debug information that names the build folder: stripped, as mingw's has none.
set(LUMIVAST_LINK_TIMESTAMP_OPTION "")
set(CMAKE_SHARED_LINKER_FLAGS_INIT -s)
set(CMAKE_EXE_LINKER_FLAGS_INIT -s)
set(WINE_RUNNER ${CMAKE_CURRENT_LIST_DIR}/../scripts/arm64-wine.sh)
set(CMAKE_CROSSCOMPILING_EMULATOR ${WINE_RUNNER})
