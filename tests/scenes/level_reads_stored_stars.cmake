# A player with 50 stars; a developer opens level 3 with --level and buys a hint.
file(REMOVE_RECURSE ${DATA_DIR})
file(MAKE_DIRECTORY ${DATA_DIR})
execute_process(COMMAND ${GAME} --headless --data-dir ${DATA_DIR} RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "first start failed: ${err}")
endif()
execute_process(COMMAND ${SQLITE3} ${DATA_DIR}/database.sqlite
                "insert into assetRecord (asset_type, asset_num) values (0, 50)" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot store the stars")
endif()
execute_process(COMMAND ${GAME} --headless --script ${SCRIPT} --level 3 --lang 0 --data-dir ${DATA_DIR}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "script failed (${status}):\n${out}${err}")
endif()
foreach(check "select asset_num from assetRecord where asset_type = 0=>40"
              "select game_play_times from gameTimesRecord where game_level_id = -1=>2")
  string(REPLACE "=>" ";" parts "${check}")
  list(GET parts 0 sql)
  list(GET parts 1 expected)
  execute_process(COMMAND ${SQLITE3} ${DATA_DIR}/database.sqlite "${sql}" OUTPUT_VARIABLE got
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT got STREQUAL expected)
    message(FATAL_ERROR "${sql}\n  gave \"${got}\", expected \"${expected}\"")
  endif()
endforeach()
