# A Wine prefix of the tree's tests: the fixture NAME makes ${CMAKE_BINARY_DIR}/NAME, by the
# tree's runner or the one given. Each is a cheap copy of the one prefix that the tree makes with
# wineboot for that runner (scripts/wine-prefix.sh); a test requires it as FIXTURES_REQUIRED NAME
# with WINEPREFIX=${CMAKE_BINARY_DIR}/NAME in its ENVIRONMENT.
function(lumivast_wine_prefix name)
  set(runner ${WINE_PREFIX_RUNNER})
  if(ARGC GREATER 1)
    set(runner ${ARGV1})
  endif()
  get_filename_component(runner_name ${runner} NAME_WE)
  add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/scripts/wine-prefix.sh ${CMAKE_BINARY_DIR}/${name} ${runner}
    ${CMAKE_BINARY_DIR}/wineprefix-base-${runner_name})
  set_tests_properties(${name} PROPERTIES FIXTURES_SETUP ${name})
endfunction()
