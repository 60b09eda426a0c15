# Each case writes one source into a library folder "low" that may include only itself and "core",
# beside a folder "high" above it, and runs the check on it.
cmake_minimum_required(VERSION 3.25)

function(check_case name text expect_ok)
  set(root "${WORK}/${name}/src")
  file(REMOVE_RECURSE "${WORK}/${name}")
  file(MAKE_DIRECTORY "${root}/core" "${root}/low" "${root}/high")
  file(WRITE "${root}/low/a.cpp" "${text}\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DLIBRARY=low -DFOLDER=${root}/low -DSOURCE_ROOT=${root} -DLAYERS=low,core
            -DSTAMP=${WORK}/${name}/stamp -P ${CHECK}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expect_ok AND NOT result EQUAL 0)
    message(SEND_ERROR "${name}: refused, should pass:\n${err}")
  elseif(NOT expect_ok AND result EQUAL 0)
    message(SEND_ERROR "${name}: passed, should be refused")
  endif()
endfunction()

check_case(own_and_below "#include \"low/a.h\"\n#include \"core/b.h\"\n#include <QString>" TRUE)
check_case(folder_above "#include \"high/b.h\"" FALSE)
check_case(dot_dot_inside "#include \"core/../high/b.h\"" FALSE)
check_case(dot_dot_first "#include \"../high/b.h\"" FALSE)
check_case(dot_dot_angle "#include <core/../high/b.h>" FALSE)
check_case(macro "#define HEADER \"high/b.h\"\n#include HEADER" FALSE)
check_case(macro_spaced "  #  include   HEADER" FALSE)
