# Runs the game with ARGS on a fresh data folder and expects exit status 1 with output matching
# PATTERN, and no save in the folder.   -DGAME=... -DPATTERN=regex -DDATA_DIR=... -DARGS=a;b;c
file(REMOVE_RECURSE ${DATA_DIR})
execute_process(COMMAND ${GAME} --data-dir ${DATA_DIR}/save ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 5)
string(REPLACE "\n" " " all "${out}${err}")
if(NOT status STREQUAL 1)
  message(FATAL_ERROR "gridslide ${ARGS}: exit status ${status}, expected 1:\n${out}${err}")
endif()
if(NOT all MATCHES "${PATTERN}")
  message(FATAL_ERROR "gridslide ${ARGS}: output does not match \"${PATTERN}\":\n${out}${err}")
endif()
if(EXISTS ${DATA_DIR}/save/database.sqlite)
  message(FATAL_ERROR "gridslide ${ARGS}: a save was made before the refusal")
endif()
