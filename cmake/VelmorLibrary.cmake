# velmor_layers(<folder>...)
# The game's libraries, lowest first: one static library velmor_<folder> per folder of src/,
# built from every .cpp below it (src/shell/main, the entry, excepted). Each links the library
# just below it and so everything further down, never anything above: the layers run one way,
# and the include check (scripts/check-layers.sh) keeps the sources to the same order.
function(velmor_layers)
  set(below "")
  foreach(layer ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${layer}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/src/shell/main/")
    if(NOT sources)
      # A folder with no code yet still offers its headers.
      set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    endif()
    add_library(velmor_${layer} STATIC ${sources})
    target_include_directories(velmor_${layer} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    if(below)
      target_link_libraries(velmor_${layer} PUBLIC ${below})
    endif()
    velmor_apply_options(velmor_${layer})
    set(below velmor_${layer})
  endforeach()
endfunction()

# velmor_test_dir(<folder under tests/> LIBS <targets>...)
# Every .cpp in the folder becomes part of one GoogleTest binary named tests_<folder>.
function(velmor_test_dir dir)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" tname "tests_${dir}")
  add_executable(${tname} ${sources})
  target_link_libraries(${tname} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${tname} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${tname} PRIVATE
    VELMOR_TEST_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/${dir}/fixtures"
    VELMOR_GAME_DIR="${VELMOR_GAME_DIR}")
  velmor_apply_options(${tname})
  include(GoogleTest)
  # The window tests drive a real X server with xdotool: on a machine busy with other tests the
  # server's pace varies, so they run alone.
  # The screens' tests check the classic look; the tests of the enhanced look choose it
  # themselves.
  set(test_env ENVIRONMENT VELMOR_CLASSIC=true)
  if(dir STREQUAL "platform")
    gtest_discover_tests(${tname} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} DISCOVERY_TIMEOUT 60
      PROPERTIES RUN_SERIAL TRUE ${test_env})
  else()
    gtest_discover_tests(${tname} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} DISCOVERY_TIMEOUT 60
      PROPERTIES ${test_env})
  endif()
endfunction()
