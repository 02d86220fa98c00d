# velmor_library(<name> DIRS <folders>... [DEPS <targets>...])
# One static library per source folder; every .cpp directly in the listed folders belongs to it.
# The game's subsystems call each other both ways (a wait plays the click sound, the sound
# player reads packs), so these static libraries may depend on each other in a cycle;
# CMake repeats them on the link line as needed.
function(velmor_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(d ${ARG_DIRS})
    file(GLOB s CONFIGURE_DEPENDS ${d}/*.cpp)
    list(APPEND sources ${s})
  endforeach()
  if(NOT sources)
    # A folder with no code yet still offers its headers.
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  # Each repetition resolves one more backward reference between the cycle's archives.
  set_target_properties(${name} PROPERTIES LINK_INTERFACE_MULTIPLICITY 8)
  velmor_apply_options(${name})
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
  gtest_discover_tests(${tname} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} DISCOVERY_TIMEOUT 60)
endfunction()
