# A save that is not a database: the game keeps it aside byte for byte, tells the player, and plays on.
#   -DGAME=... -DSCRIPT=... -DDATA_DIR=...
file(REMOVE_RECURSE ${DATA_DIR})
file(MAKE_DIRECTORY ${DATA_DIR})
file(WRITE ${DATA_DIR}/database.sqlite "these are not the bytes of a database\n")
execute_process(COMMAND ${GAME} --headless --script ${SCRIPT} --data-dir ${DATA_DIR} --level 0 --lang 0
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the game failed on a broken save (${status}):\n${err}")
endif()
file(GLOB kept ${DATA_DIR}/database.sqlite.broken-*)
list(LENGTH kept count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one kept copy of the broken save, found: ${kept}")
endif()
file(READ ${kept} content)
if(NOT content STREQUAL "these are not the bytes of a database\n")
  message(FATAL_ERROR "the kept copy differs from the broken save")
endif()
