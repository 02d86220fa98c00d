# The tools' tests link the tools' own libraries: each tool's CMakeLists.txt appends its library
# to the global property VELMOR_TOOL_TEST_LIBS.
get_property(velmor_tool_libs GLOBAL PROPERTY VELMOR_TOOL_TEST_LIBS)
if(TARGET tests_tools AND velmor_tool_libs)
  target_link_libraries(tests_tools PRIVATE ${velmor_tool_libs})
endif()
if(TARGET tests_tools)
  target_compile_definitions(tests_tools PRIVATE VELMOR_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
endif()
# The tools' refusals are tested on the programs themselves.
if(TARGET tests_tools)
  add_dependencies(tests_tools velmor-adv velmor-pack velmor-tables)
  target_compile_definitions(tests_tools PRIVATE VELMOR_ADV_BIN="$<TARGET_FILE:velmor-adv>"
    VELMOR_PACK_BIN="$<TARGET_FILE:velmor-pack>" VELMOR_TABLES_BIN="$<TARGET_FILE:velmor-tables>"
    VELMOR_TOOL_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
endif()
