# Runs one automation script against the game and then checks the rows it left in the database.
#   -DGAME=... -DSCRIPT=... -DLEVEL=N -DDATA_DIR=... -DSQLITE3=... -DCHECKS="sql=>expected@@sql=>expected"
#   [-DREPLAY_SCRIPT=...]
# An empty LEVEL starts the game as a player does, at home, on a fixed clock.
file(REMOVE_RECURSE ${DATA_DIR})
file(MAKE_DIRECTORY ${DATA_DIR})
if(LEVEL STREQUAL "")
  set(start --clock "2026-06-01 10:00:00")
else()
  set(start --level ${LEVEL})
endif()
execute_process(COMMAND ${GAME} --headless --script ${SCRIPT} ${start} --data-dir ${DATA_DIR}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} failed (${status}):\n${out}${err}")
endif()
# Optionally a second run on the same saved game: -DREPLAY_SCRIPT=... opens the level with --replay.
if(REPLAY_SCRIPT)
  execute_process(COMMAND ${GAME} --headless --script ${REPLAY_SCRIPT} --level ${LEVEL} --data-dir ${DATA_DIR}
                          --replay
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "script ${REPLAY_SCRIPT} failed (${status}):\n${out}${err}")
  endif()
endif()
string(REPLACE "@@" ";" check_list "${CHECKS}")
foreach(check IN LISTS check_list)
  string(REPLACE "=>" ";" parts "${check}")
  list(GET parts 0 sql)
  list(GET parts 1 expected)
  execute_process(COMMAND ${SQLITE3} ${DATA_DIR}/database.sqlite "${sql}" RESULT_VARIABLE rc
                  OUTPUT_VARIABLE got OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0 OR NOT got STREQUAL expected)
    message(FATAL_ERROR "${sql}\n  gave \"${got}\", expected \"${expected}\"")
  endif()
endforeach()
