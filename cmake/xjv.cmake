set(XJV_CHECK_LAYERS ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake)
set(XJV_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

option(XJV_PCH "Precompile the Qt and standard headers shared by every target" ON)

# The test programs' own code is checks and fixtures: compiled without optimisation it builds in
# about half the time, and the code under test keeps the build type's optimisation. The precompiled
# header of the tests must be compiled with the same flag.
set(XJV_TEST_CXX_FLAGS "-O0" CACHE STRING "Flags added to the compilation of the test programs' own sources")

# Precompiled headers: the header is compiled once in a small object library and every other
# target reuses it, which needs identical compile options; defines may differ as long as the
# header does not use them. The tests get a second one with the test framework, whose headers
# depend on GTEST_* defines that only the test targets have.
function(xjv_pch_base base header)
  if(TARGET ${base})
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/${base}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "")
  endif()
  add_library(${base} OBJECT ${source})
  set_target_properties(${base} PROPERTIES AUTOMOC OFF)
  target_compile_options(${base} PRIVATE -Wall -Wextra)
  target_link_libraries(${base} PRIVATE ${ARGN})
  if(base STREQUAL "xjv_pch_tests")
    xjv_test_compile_flags(${base})
  endif()
  target_precompile_headers(${base} PRIVATE ${header})
endfunction()

function(xjv_test_compile_flags target)
  separate_arguments(flags UNIX_COMMAND "${XJV_TEST_CXX_FLAGS}")
  target_compile_options(${target} PRIVATE ${flags})
endfunction()

function(xjv_use_pch target)
  cmake_parse_arguments(ARG "TESTS" "" "" ${ARGN})
  if(NOT XJV_PCH)
    return()
  endif()
  set(qt Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql)
  if(ARG_TESTS)
    xjv_pch_base(xjv_pch_tests ${XJV_CMAKE_DIR}/pch_tests.h ${qt} GTest::gtest GTest::gmock)
    target_precompile_headers(${target} REUSE_FROM xjv_pch_tests)
  else()
    xjv_pch_base(xjv_pch ${XJV_CMAKE_DIR}/pch.h ${qt})
    target_precompile_headers(${target} REUSE_FROM xjv_pch)
  endif()
endfunction()

# One library per source folder, sources globbed so a new file needs no list edit. A folder of
# headers only (the shared records) becomes an interface library.
#
# The layers are enforced: a library may include the headers of its own folder and of the
# libraries it links (directly or through them), nothing else. Before the library is built, a
# step of the build checks every #include "<folder>/..." of its sources against that list and
# fails with the offending lines, so an include that runs up the layers never compiles in.
# Unity builds compile a target's sources in batches, which cuts the time spent parsing the same
# headers over and over. A file whose file-local names repeat those of another file of its target
# says so on a line "// unity-build: separate" and is compiled on its own.
function(xjv_unity_exclusions)
  foreach(f IN LISTS ARGN)
    if(f MATCHES "\\.cpp$")
      file(STRINGS ${f} marker LIMIT_COUNT 1 REGEX "^// unity-build: separate")
      if(marker)
        set_source_files_properties(${f} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endif()
  endforeach()
endfunction()

function(xjv_library name)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  xjv_unity_exclusions(${sources})

  set(layers ${name})
  foreach(dependency IN LISTS ARG_LINK)
    if(dependency MATCHES "^xjv_(.+)$")
      get_property(below GLOBAL PROPERTY XJV_LAYERS_${CMAKE_MATCH_1})
      if(NOT below)
        message(FATAL_ERROR "xjv_${name} links ${dependency}, which is not defined before it")
      endif()
      list(APPEND layers ${below})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES layers)
  set_property(GLOBAL PROPERTY XJV_LAYERS_${name} ${layers})

  set(compiled ${sources})
  list(FILTER compiled INCLUDE REGEX "\\.cpp$")
  if(compiled)
    if(XJV_SHARED)
      add_library(xjv_${name} SHARED ${sources})
      # A library must link every layer it calls: an unresolved symbol fails its own link.
      if(NOT WIN32 AND NOT APPLE)
        target_link_options(xjv_${name} PRIVATE LINKER:--no-undefined)
      endif()
    else()
      add_library(xjv_${name} STATIC ${sources})
    endif()
    target_include_directories(xjv_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(xjv_${name} PRIVATE -Wall -Wextra)
    target_link_libraries(xjv_${name} PUBLIC ${ARG_LINK})
    xjv_use_pch(xjv_${name})
  else()
    add_library(xjv_${name} INTERFACE ${sources})
    target_include_directories(xjv_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(xjv_${name} INTERFACE ${ARG_LINK})
  endif()

  string(JOIN "," allowed ${layers})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/xjv_${name}_layers.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLIBRARY=${name} -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR}
            -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}/src -DLAYERS=${allowed} -DSTAMP=${stamp}
            -P ${XJV_CHECK_LAYERS}
    DEPENDS ${sources} ${XJV_CHECK_LAYERS}
    COMMENT "Checking that xjv_${name} includes only the layers it links"
    VERBATIM)
  add_custom_target(xjv_${name}_layers ALL DEPENDS ${stamp})
  add_dependencies(xjv_${name} xjv_${name}_layers)
endfunction()

# One GoogleTest executable per test folder, run by ctest as one test. ODBC: the program touches
# the database, so ctest runs it a second time (name_odbc) on SQLite through Qt's ODBC driver.
function(xjv_test_folder name)
  cmake_parse_arguments(ARG "ODBC" "" "LINK" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  xjv_unity_exclusions(${sources})
  add_executable(tests_${name} ${sources})
  target_compile_options(tests_${name} PRIVATE -Wall -Wextra)
  target_link_libraries(tests_${name} PRIVATE xjv_test_support xjv_test_step_fault ${ARG_LINK})
  # The program's own sqlite3_step and its companions must be the ones SQLite's callers find, Qt's
  # drivers (plugins loaded later) included.
  if(NOT WIN32 AND NOT APPLE)
    target_link_options(tests_${name} PRIVATE
      LINKER:--export-dynamic-symbol=sqlite3_step
      LINKER:--export-dynamic-symbol=sqlite3_reset
      LINKER:--export-dynamic-symbol=sqlite3_finalize)
  endif()
  xjv_test_compile_flags(tests_${name})
  xjv_use_pch(tests_${name} TESTS)
  add_test(NAME ${name} COMMAND tests_${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XJV_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  if(ARG_ODBC)
    add_test(NAME ${name}_odbc COMMAND tests_${name})
    set_tests_properties(${name}_odbc PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XJV_SOURCE_DIR=${PROJECT_SOURCE_DIR};XJV_TEST_DB=odbc"
      LABELS odbc
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
endfunction()
