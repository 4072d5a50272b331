# How a source folder becomes a library and a folder of tests becomes a test program.
include(GoogleTest)

# tessivar_folder(<name> [USES <folder>...] [LIBRARIES <library>...])
# Builds the current folder. No symbol may stay undefined, so using a folder that is not listed
# fails to link.
function(tessivar_folder name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LIBRARIES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} SHARED ${sources})
  set_target_properties(${name} PROPERTIES OUTPUT_NAME tessivar-${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_USES} fmt::fmt PRIVATE ${arg_LIBRARIES})
  target_compile_options(${name} PRIVATE -fno-semantic-interposition)
  # Clang puts the run-time of its sanitizers into the program, where a library cannot see it.
  if(NOT TESSIVAR_FUZZ)
    target_link_options(${name} PRIVATE LINKER:--no-undefined)
  endif()
endfunction()

# tessivar_tests(<name> USES <target>... [NEEDS <target>...])
# Builds the current folder into the program tests/<name>. NEEDS names what the tests run or load.
function(tessivar_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;NEEDS")
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/SourceFolder.cpp)
  target_compile_definitions(${name} PRIVATE TESSIVAR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  target_compile_options(${name} PRIVATE -O0)
  target_link_libraries(${name} PRIVATE ${arg_USES} GTest::gmock GTest::gtest_main)
  if(arg_NEEDS)
    add_dependencies(${name} ${arg_NEEDS})
  endif()
  # Tests run in the source folder and reach their fixtures by relative paths; a program started
  # elsewhere moves there itself.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()
