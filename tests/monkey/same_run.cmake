# Runs the monkey twice with one seed, each time on a fresh save, and compares the runs' fingerprints.
foreach(round a b)
  file(REMOVE_RECURSE ${DATA_DIR}/${round})
  execute_process(COMMAND ${GAME} --headless --monkey 42 --events 2000 --data-dir ${DATA_DIR}/${round}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out_${round} ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "monkey run ${round} failed (${status}): ${out_${round}}")
  endif()
  string(REGEX MATCH "run [0-9a-f]+" run_${round} "${out_${round}}")
endforeach()
if(run_a STREQUAL "" OR NOT run_a STREQUAL run_b)
  message(FATAL_ERROR "seed 42 ran two ways:\n${out_a}${out_b}")
endif()
message(STATUS "${out_a}")
