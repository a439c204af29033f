# Takes the store screenshots with the game's automation mode.
#   -DGAME=... -DSOURCE_DIR=packaging/screenshots -DOUTPUT_DIR=... -DFONT=optional
file(REMOVE_RECURSE ${OUTPUT_DIR})
file(MAKE_DIRECTORY ${OUTPUT_DIR}/data)
file(GLOB scripts ${SOURCE_DIR}/*.gs)
foreach(script ${scripts})
  file(STRINGS ${script} args_line REGEX "^# args:" LIMIT_COUNT 1)
  string(REGEX REPLACE "^# args:[ ]*" "" args "${args_line}")
  separate_arguments(args UNIX_COMMAND "${args}")
  get_filename_component(name ${script} NAME_WE)
  file(REMOVE_RECURSE ${OUTPUT_DIR}/data/${name})
  execute_process(COMMAND ${GAME} --headless --size 720x1280 --script ${script} --data-dir ${OUTPUT_DIR}/data/${name} ${args}
                  WORKING_DIRECTORY ${OUTPUT_DIR} RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "screenshot script ${script} failed (${status}):\n${err}")
  endif()
endforeach()
file(REMOVE_RECURSE ${OUTPUT_DIR}/data)
