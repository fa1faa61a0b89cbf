
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/support/SimHost.cpp" "tests/CMakeFiles/test_support.dir/support/SimHost.cpp.obj" "gcc" "tests/CMakeFiles/test_support.dir/support/SimHost.cpp.obj.d"
  "/work/main/tests/support/TestEnv.cpp" "tests/CMakeFiles/test_support.dir/support/TestEnv.cpp.obj" "gcc" "tests/CMakeFiles/test_support.dir/support/TestEnv.cpp.obj.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build/x64/CMakeFiles/lumivast_core.dir/DependInfo.cmake"
  "/work/main/build/x64/googletest/googletest/CMakeFiles/gtest.dir/DependInfo.cmake"
  "/work/main/build/x64/googletest/googlemock/CMakeFiles/gmock.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
