
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/entry/ExportContext.cpp" "CMakeFiles/lumivast_core.dir/entry/ExportContext.cpp.obj" "gcc" "CMakeFiles/lumivast_core.dir/entry/ExportContext.cpp.obj.d"
  "/work/main/entry/HandleSuite.cpp" "CMakeFiles/lumivast_core.dir/entry/HandleSuite.cpp.obj" "gcc" "CMakeFiles/lumivast_core.dir/entry/HandleSuite.cpp.obj.d"
  "/work/main/entry/Handlers.cpp" "CMakeFiles/lumivast_core.dir/entry/Handlers.cpp.obj" "gcc" "CMakeFiles/lumivast_core.dir/entry/Handlers.cpp.obj.d"
  "/work/main/entry/PluginMain.cpp" "CMakeFiles/lumivast_core.dir/entry/PluginMain.cpp.obj" "gcc" "CMakeFiles/lumivast_core.dir/entry/PluginMain.cpp.obj.d"
  "/work/main/entry/ResultLatch.cpp" "CMakeFiles/lumivast_core.dir/entry/ResultLatch.cpp.obj" "gcc" "CMakeFiles/lumivast_core.dir/entry/ResultLatch.cpp.obj.d"
  "/work/main/export/FileDescriptor.cpp" "CMakeFiles/lumivast_core.dir/export/FileDescriptor.cpp.obj" "gcc" "CMakeFiles/lumivast_core.dir/export/FileDescriptor.cpp.obj.d"
  "/work/main/export/ImageKind.cpp" "CMakeFiles/lumivast_core.dir/export/ImageKind.cpp.obj" "gcc" "CMakeFiles/lumivast_core.dir/export/ImageKind.cpp.obj.d"
  "/work/main/handoff/FileSystem.cpp" "CMakeFiles/lumivast_core.dir/handoff/FileSystem.cpp.obj" "gcc" "CMakeFiles/lumivast_core.dir/handoff/FileSystem.cpp.obj.d"
  "/work/main/handoff/ImportFolder.cpp" "CMakeFiles/lumivast_core.dir/handoff/ImportFolder.cpp.obj" "gcc" "CMakeFiles/lumivast_core.dir/handoff/ImportFolder.cpp.obj.d"
  "/work/main/handoff/PathString.cpp" "CMakeFiles/lumivast_core.dir/handoff/PathString.cpp.obj" "gcc" "CMakeFiles/lumivast_core.dir/handoff/PathString.cpp.obj.d"
  "/work/main/handoff/SafeBuffer.cpp" "CMakeFiles/lumivast_core.dir/handoff/SafeBuffer.cpp.obj" "gcc" "CMakeFiles/lumivast_core.dir/handoff/SafeBuffer.cpp.obj.d"
  "/work/main/host/ModuleInstance.cpp" "CMakeFiles/lumivast_core.dir/host/ModuleInstance.cpp.obj" "gcc" "CMakeFiles/lumivast_core.dir/host/ModuleInstance.cpp.obj.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
