file(REMOVE_RECURSE
  "CMakeFiles/lumivast_module.dir/resources/Module.rc.res"
  "bin/Lumivast4_PH6_x64.8be"
  "bin/Lumivast4_PH6_x64.pdb"
  "libLumivast4_PH6_x64.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang RC)
  include(CMakeFiles/lumivast_module.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
