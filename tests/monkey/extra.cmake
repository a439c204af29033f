# The monkey on the real binary: a few seeds briefly (in CI under the sanitizers too), and the same seed
# twice giving the same run.
if(TARGET gridslide)
  foreach(seed 1 2 3)
    add_test(NAME monkey.seed${seed}
             COMMAND ${GRIDSLIDE_GAME} --headless --monkey ${seed} --events 3000
                     --data-dir ${CMAKE_BINARY_DIR}/monkey-data/seed${seed})
    set_tests_properties(monkey.seed${seed} PROPERTIES TIMEOUT 120)
  endforeach()
  add_test(NAME monkey.same_seed_same_run
           COMMAND ${CMAKE_COMMAND} -DGAME=${GRIDSLIDE_GAME} -DDATA_DIR=${CMAKE_BINARY_DIR}/monkey-data/repeat
                   -P ${CMAKE_CURRENT_LIST_DIR}/same_run.cmake)
  set_tests_properties(monkey.same_seed_same_run PROPERTIES TIMEOUT 120)
endif()
