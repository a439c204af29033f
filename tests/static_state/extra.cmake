# No mutable static state in the game's and the engine's libraries: what a run changes lives in its
# session or its engine; scripts/static-state-allowed names what is process-wide by nature, and why.
# scripts/check-static-state lists writable data objects of a static library; a planted one proves it sees
# globals, static members and function-local statics, and lets constant tables pass.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME tools.check_static_state
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/check-static-state
                   --allow ${CMAKE_SOURCE_DIR}/scripts/static-state-allowed $<TARGET_FILE:gridslide_game>
                   $<TARGET_FILE:gridslide_rules> $<TARGET_FILE:gridslide_platform>)
  add_test(NAME tools.check_static_state_finds_planted
           COMMAND ${CMAKE_COMMAND} -DPYTHON=${Python3_EXECUTABLE} -DSCRIPT=${CMAKE_SOURCE_DIR}/scripts/check-static-state
                   -DCXX=${CMAKE_CXX_COMPILER} -DAR=${CMAKE_AR} -DWORK=${CMAKE_BINARY_DIR}/static-state
                   -P ${CMAKE_CURRENT_LIST_DIR}/check_static_state.cmake)
endif()
