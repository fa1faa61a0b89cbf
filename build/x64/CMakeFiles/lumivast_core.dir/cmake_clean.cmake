file(REMOVE_RECURSE
  "CMakeFiles/lumivast_core.dir/entry/ExportContext.cpp.obj"
  "CMakeFiles/lumivast_core.dir/entry/ExportContext.cpp.obj.d"
  "CMakeFiles/lumivast_core.dir/entry/HandleSuite.cpp.obj"
  "CMakeFiles/lumivast_core.dir/entry/HandleSuite.cpp.obj.d"
  "CMakeFiles/lumivast_core.dir/entry/Handlers.cpp.obj"
  "CMakeFiles/lumivast_core.dir/entry/Handlers.cpp.obj.d"
  "CMakeFiles/lumivast_core.dir/entry/PluginMain.cpp.obj"
  "CMakeFiles/lumivast_core.dir/entry/PluginMain.cpp.obj.d"
  "CMakeFiles/lumivast_core.dir/entry/ResultLatch.cpp.obj"
  "CMakeFiles/lumivast_core.dir/entry/ResultLatch.cpp.obj.d"
  "CMakeFiles/lumivast_core.dir/export/FileDescriptor.cpp.obj"
  "CMakeFiles/lumivast_core.dir/export/FileDescriptor.cpp.obj.d"
  "CMakeFiles/lumivast_core.dir/export/ImageKind.cpp.obj"
  "CMakeFiles/lumivast_core.dir/export/ImageKind.cpp.obj.d"
  "CMakeFiles/lumivast_core.dir/handoff/FileSystem.cpp.obj"
  "CMakeFiles/lumivast_core.dir/handoff/FileSystem.cpp.obj.d"
  "CMakeFiles/lumivast_core.dir/handoff/ImportFolder.cpp.obj"
  "CMakeFiles/lumivast_core.dir/handoff/ImportFolder.cpp.obj.d"
  "CMakeFiles/lumivast_core.dir/handoff/PathString.cpp.obj"
  "CMakeFiles/lumivast_core.dir/handoff/PathString.cpp.obj.d"
  "CMakeFiles/lumivast_core.dir/handoff/SafeBuffer.cpp.obj"
  "CMakeFiles/lumivast_core.dir/handoff/SafeBuffer.cpp.obj.d"
  "CMakeFiles/lumivast_core.dir/host/ModuleInstance.cpp.obj"
  "CMakeFiles/lumivast_core.dir/host/ModuleInstance.cpp.obj.d"
  "liblumivast_core.a"
  "liblumivast_core.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/lumivast_core.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
