# CMake generated Testfile for 
# Source directory: /work/main/tests
# Build directory: /work/main/build/x64/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[wine_prefix]=] "/work/main/scripts/wine-prefix.sh" "/work/main/build/x64/wineprefix")
set_tests_properties([=[wine_prefix]=] PROPERTIES  FIXTURES_SETUP "wine" _BACKTRACE_TRIPLES "/work/main/tests/CMakeLists.txt;9;add_test;/work/main/tests/CMakeLists.txt;0;")
subdirs("../googletest")
