# Runs the game with ARGS (a list) and checks its exit status and output.
#   -DGAME=... -DSTATUS=N -DPATTERN=regex -DDATA_DIR=... -DARGS=a;b;c
#   Without DATA_DIR no --data-dir is given (programs that keep no save).
set(data_args)
if(DATA_DIR)
  file(REMOVE_RECURSE ${DATA_DIR})
  file(MAKE_DIRECTORY ${DATA_DIR})
  set(data_args --data-dir ${DATA_DIR})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME ${GAME} ${data_args} ${ARGS}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
string(REPLACE "\n" " " all "${out}${err}")
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "gridslide ${ARGS}: exit status ${status}, expected ${STATUS}:\n${out}${err}")
endif()
if(NOT all MATCHES "${PATTERN}")
  message(FATAL_ERROR "gridslide ${ARGS}: output does not match \"${PATTERN}\":\n${out}${err}")
endif()
