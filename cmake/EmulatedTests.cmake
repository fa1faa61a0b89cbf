# Under emulation a run holds the arm64 root from its first test to its last, so that another run
# ending meanwhile does not undo the mounts under it, and undoes them at its end unless another run
# still holds them (scripts/arm64-hold.sh); also a ctest started by hand.
if(LUMIVAST_ARCH STREQUAL arm64 AND BUILD_TESTING)
  add_test(NAME arm64-root-hold COMMAND ${CMAKE_SOURCE_DIR}/scripts/arm64-hold.sh start)
  set_tests_properties(arm64-root-hold PROPERTIES FIXTURES_SETUP arm64-root)
  add_test(NAME arm64-root-release COMMAND ${CMAKE_SOURCE_DIR}/scripts/arm64-hold.sh end)
  set_tests_properties(arm64-root-release PROPERTIES FIXTURES_CLEANUP arm64-root)
endif()

# Called at the end of every list file that adds tests: each of them runs in the root.
function(lumivast_hold_arm64_root)
  if(LUMIVAST_ARCH STREQUAL arm64)
    get_property(tests DIRECTORY PROPERTY TESTS)
    list(REMOVE_ITEM tests arm64-root-hold arm64-root-release)
    if(tests)
      set_property(TEST ${tests} APPEND PROPERTY FIXTURES_REQUIRED arm64-root)
    endif()
  endif()
endfunction()
