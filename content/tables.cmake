# The nine data tables: content/tables/<stem>.toml -> ${VELMOR_GAME_DIR}/data/<stem>.dat with
# velmor-tables, one command per table so that a changed source rebuilds only its file; then
# the table checks over all nine.
set(velmor_table_stems boxdata trapdata itemdata monsdata ipdata mpdata dmdata strendata partydata)
set(velmor_table_outputs)
foreach(stem ${velmor_table_stems})
  set(src ${CMAKE_CURRENT_SOURCE_DIR}/tables/${stem}.toml)
  set(out ${VELMOR_GAME_DIR}/data/${stem}.dat)
  add_custom_command(
    OUTPUT ${out}
    COMMAND velmor-tables compile ${src} ${out}
    DEPENDS ${src} velmor-tables
    COMMENT "Compiling table ${stem}.dat"
    VERBATIM)
  list(APPEND velmor_table_outputs ${out})
endforeach()

set(velmor_tables_stamp ${CMAKE_CURRENT_BINARY_DIR}/tables.checked)
add_custom_command(
  OUTPUT ${velmor_tables_stamp}
  COMMAND velmor-tables check ${VELMOR_GAME_DIR}/data
  COMMAND ${CMAKE_COMMAND} -E touch ${velmor_tables_stamp}
  DEPENDS ${velmor_table_outputs} velmor-tables
  COMMENT "Checking the data tables"
  VERBATIM)
add_custom_target(velmor_tables_data ALL DEPENDS ${velmor_tables_stamp})

# velmor-lint checks the whole data folder after the tables are built.
set_property(GLOBAL APPEND PROPERTY VELMOR_DATA_FILES ${velmor_table_outputs})
set_property(GLOBAL APPEND PROPERTY VELMOR_DATA_TARGETS velmor_tables_data)
