# The writer that the kill test starts and kills: a separate program, so that each start is a
# cheap spawn rather than a fork of the (large, under sanitizers) test process.
add_executable(gridslide_db_kill_writer ${CMAKE_CURRENT_LIST_DIR}/tools/KillWriter.cpp)
target_link_libraries(gridslide_db_kill_writer PRIVATE gridslide_game)
target_include_directories(gridslide_db_kill_writer PRIVATE ${CMAKE_CURRENT_LIST_DIR})
add_dependencies(gridslide_tests gridslide_db_kill_writer)
# The kill campaign over whole games starts the real game.
if(TARGET gridslide)
  add_dependencies(gridslide_tests gridslide)
endif()
