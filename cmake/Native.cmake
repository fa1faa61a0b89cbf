# The platform-free code of the modules, built for this machine with AddressSanitizer and
# UndefinedBehaviorSanitizer: its tests and its libFuzzer targets. Any report ends the program.
set(LUMIVAST_SANITIZERS address,undefined)
add_compile_options(-Wall -Wextra -Wno-unused-parameter -g -fno-omit-frame-pointer
  -fsanitize=${LUMIVAST_SANITIZERS} -fno-sanitize-recover=all)
add_link_options(-fsanitize=${LUMIVAST_SANITIZERS})

set(LUMIVAST_PURE_SOURCES
  ${CMAKE_SOURCE_DIR}/export/ImageKind.cpp
  ${CMAKE_SOURCE_DIR}/export/NetpbmHeader.cpp
  ${CMAKE_SOURCE_DIR}/handoff/CodePage.cpp
  ${CMAKE_SOURCE_DIR}/handoff/MessageText.cpp
  ${CMAKE_SOURCE_DIR}/handoff/OutputName.cpp
  ${CMAKE_SOURCE_DIR}/handoff/PathString.cpp
  ${CMAKE_SOURCE_DIR}/handoff/SafeBuffer.cpp
  ${CMAKE_SOURCE_DIR}/handoff/SettingsParse.cpp)

add_library(lumivast_pure STATIC ${LUMIVAST_PURE_SOURCES})
target_include_directories(lumivast_pure PUBLIC ${CMAKE_SOURCE_DIR})
# The modules' own warnings for narrowing and sign changes, from clang too.
target_compile_options(lumivast_pure PRIVATE -Wconversion -Wsign-conversion)

# The same code with libFuzzer's coverage instrumentation, for the fuzz targets alone.
add_library(lumivast_pure_fuzz STATIC ${LUMIVAST_PURE_SOURCES})
target_include_directories(lumivast_pure_fuzz PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(lumivast_pure_fuzz PUBLIC -fsanitize=fuzzer-no-link)

include(CTest)
add_subdirectory(tests/native)
add_subdirectory(tests/fuzz)
