# Two games on one save at the same moment, TRIES times: every start succeeds and every start, win
# and star is kept (level 1 gives a star for each of its first five passes, from 10 stars).
#   -DGAME=... -DSCRIPT=... -DDATA_DIR=... -DSQLITE3=... -DTRIES=N
file(REMOVE_RECURSE ${DATA_DIR})
file(MAKE_DIRECTORY ${DATA_DIR})
foreach(try RANGE 1 ${TRIES})
  # The commands of one execute_process run at the same time (as a pipeline).
  execute_process(COMMAND ${GAME} --headless --script ${SCRIPT} --level 0 --data-dir ${DATA_DIR}
                  COMMAND ${GAME} --headless --script ${SCRIPT} --level 0 --data-dir ${DATA_DIR}
                  RESULTS_VARIABLE statuses ERROR_VARIABLE err)
  if(NOT statuses STREQUAL "0;0")
    message(FATAL_ERROR "try ${try}: the games ended with ${statuses}:\n${err}")
  endif()
endforeach()
math(EXPR games "2 * ${TRIES}")
if(games LESS 5)
  math(EXPR stars "10 + ${games}")
else()
  set(stars 15)
endif()
execute_process(COMMAND ${SQLITE3} ${DATA_DIR}/database.sqlite
                "select level_success_cnt || ',' || (select game_play_times from gameTimesRecord where game_level_id = 0) || ',' || (select game_play_times from gameTimesRecord where game_level_id = -1) || ',' || (select asset_num from assetRecord where asset_type = 0) from levelRecord where game_level_id = 0"
                OUTPUT_VARIABLE got OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT got STREQUAL "${games},${games},${games},${stars}")
  message(FATAL_ERROR "after ${games} won games the save holds wins,level starts,game starts,stars = ${got}, "
                      "expected ${games},${games},${games},${stars}")
endif()
message(STATUS "${games} games in pairs: ${got} wins,level starts,game starts,stars kept")
