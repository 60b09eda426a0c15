# One static library per source folder, sources globbed so a new file needs no list edit.
function(xjv_library name)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(xjv_${name} STATIC ${sources})
  target_include_directories(xjv_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(xjv_${name} PRIVATE -Wall -Wextra)
  target_link_libraries(xjv_${name} PUBLIC ${ARG_LINK})
endfunction()

# One GoogleTest executable per test folder, run by ctest as one test. ODBC: the program touches
# the database, so ctest runs it a second time (name_odbc) on SQLite through Qt's ODBC driver.
function(xjv_test_folder name)
  cmake_parse_arguments(ARG "ODBC" "" "LINK" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(tests_${name} ${sources})
  target_compile_options(tests_${name} PRIVATE -Wall -Wextra)
  target_link_libraries(tests_${name} PRIVATE xjv_test_support ${ARG_LINK})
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
