# The real binary entered at a level for developers: the stored progress is read first.
find_program(GRIDSLIDE_SQLITE3_FOR_SCENES sqlite3)
if(GRIDSLIDE_SQLITE3_FOR_SCENES AND TARGET gridslide)
  add_test(NAME script.level_reads_stored_stars
           COMMAND ${CMAKE_COMMAND} -DGAME=${GRIDSLIDE_GAME} -DSQLITE3=${GRIDSLIDE_SQLITE3_FOR_SCENES}
                   -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/level_reads_stored_stars.gs
                   -DDATA_DIR=${CMAKE_BINARY_DIR}/scene-data/level_reads_stored_stars
                   -P ${CMAKE_CURRENT_LIST_DIR}/level_reads_stored_stars.cmake)
  set_tests_properties(script.level_reads_stored_stars PROPERTIES TIMEOUT 120)
endif()
