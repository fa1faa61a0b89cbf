# The same sources give the same module bytes wherever and whenever they are built, so that a
# published module can be checked against a build of its commit.
# No link time in the PE header and the export directory. A toolchain whose linker lacks the
# option sets LUMIVAST_LINK_TIMESTAMP_OPTION empty and zeroes them itself.
if(NOT DEFINED LUMIVAST_LINK_TIMESTAMP_OPTION)
  set(LUMIVAST_LINK_TIMESTAMP_OPTION -Wl,--no-insert-timestamp)
endif()
add_link_options(${LUMIVAST_LINK_TIMESTAMP_OPTION})
# No folder of the checkout or the build tree in __FILE__ texts or debug information. The later
# map wins where both match, so the build tree, which may lie inside the checkout, comes second.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)
