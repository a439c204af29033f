# Automation scripts against the real binary. The first lines of a script may say
# "# args: --level N --lang L" to choose how the game starts.
file(GLOB GRIDSLIDE_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.gs)
foreach(script ${GRIDSLIDE_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  file(STRINGS ${script} args_line REGEX "^# args:" LIMIT_COUNT 1)
  string(REGEX REPLACE "^# args:[ ]*" "" args "${args_line}")
  separate_arguments(args UNIX_COMMAND "${args}")
  set(data_dir ${CMAKE_BINARY_DIR}/script-data/${name})
  add_test(NAME script.${name}
           COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME
                   ${GRIDSLIDE_GAME} --headless --script ${script} --data-dir ${data_dir} ${args})
  set_tests_properties(script.${name} PROPERTIES FIXTURES_REQUIRED script-data TIMEOUT 120)
endforeach()
add_test(NAME script.clean-data COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/script-data)
set_tests_properties(script.clean-data PROPERTIES FIXTURES_SETUP script-data)

add_test(NAME script.broken_save
         COMMAND ${CMAKE_COMMAND} -DGAME=${GRIDSLIDE_GAME} -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/setup/broken_save.gs
                 -DDATA_DIR=${CMAKE_BINARY_DIR}/script-data/broken_save -P ${CMAKE_CURRENT_LIST_DIR}/broken_save.cmake)
set_tests_properties(script.broken_save PROPERTIES FIXTURES_REQUIRED script-data TIMEOUT 120)
