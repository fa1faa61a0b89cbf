# Read by ctest before it starts any test of the tree, so that every test, run by ctest alone,
# gets the locale it assumes whatever the machine's. The tests read the module's English texts,
# so Wine's display language (LC_MESSAGES) is English; the machine's code page stays, what LC_ALL
# names going to LC_CTYPE alone, so that under LC_ALL=ja_JP.UTF-8 they run in code page 932. The
# runs in the other display languages set their locale in their own ENVIRONMENT.
foreach(variable LC_ALL LC_CTYPE LANG)
  if(NOT "$ENV{${variable}}" STREQUAL "")
    set(ENV{LC_CTYPE} "$ENV{${variable}}")
    break()
  endif()
endforeach()
unset(ENV{LC_ALL})
unset(ENV{LANGUAGE})
set(ENV{LC_MESSAGES} en_US.UTF-8)
