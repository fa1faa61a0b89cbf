# Everything that differs between the two modules follows from the target's bitness, here and only here.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(LUMIVAST_VERSION 4)
  set(LUMIVAST_BITS 64)
  set(LUMIVAST_ARCH x64)
  set(LUMIVAST_PIPL_CODE "4668") # '8664' stored as a little-endian number
else()
  set(LUMIVAST_VERSION 3)
  set(LUMIVAST_BITS 32)
  set(LUMIVAST_ARCH x86)
  set(LUMIVAST_PIPL_CODE "68xw") # 'wx86' stored as a little-endian number
endif()
set(LUMIVAST_MODULE_BASENAME "Lumivast${LUMIVAST_VERSION}_PH6_${LUMIVAST_ARCH}")
set(LUMIVAST_MODULE_FILE "${LUMIVAST_MODULE_BASENAME}.8be")
configure_file(${CMAKE_SOURCE_DIR}/resources/Variant.h.in ${CMAKE_BINARY_DIR}/generated/Variant.h @ONLY)
