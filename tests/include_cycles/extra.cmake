# scripts/check-include-cycles on small trees of its own: folders that include each other one way pass,
# a cycle fails and is named with the includes that make it.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME tools.check_include_cycles
           COMMAND ${CMAKE_COMMAND} -DPYTHON=${Python3_EXECUTABLE} -DSCRIPT=${CMAKE_SOURCE_DIR}/scripts/check-include-cycles
                   -DWORK=${CMAKE_BINARY_DIR}/include-cycles -P ${CMAKE_CURRENT_LIST_DIR}/check_include_cycles.cmake)
endif()
