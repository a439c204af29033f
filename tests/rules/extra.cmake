# The solver's library serves the rules tests; the search itself runs against the stored solutions on the
# levels it settles in a fraction of a second each.
target_link_libraries(gridslide_tests PRIVATE gridslide_solver)
add_test(NAME solver_search_matches_stored_solutions
         COMMAND gridslide-solve --quiet --threads 2 --expect ${CMAKE_SOURCE_DIR}/tests/rules/data/solutions.tsv
                 0 1 2 3 4 5 6 7 8 9 10 11 12 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39
                 40 41 42 43 44 45 46 47 48 49 50 51 52 53 54 55 56 57 58 59 60 61 62 63 64 65 66 67 68 69
                 70 71 72 73 74 75 77 78)
set_tests_properties(solver_search_matches_stored_solutions PROPERTIES TIMEOUT 120)

add_test(NAME fewest_steps_table
         COMMAND ${CMAKE_COMMAND} -DGENERATOR=${CMAKE_SOURCE_DIR}/cmake/FewestStepsTable.cmake
                 -DWORK_DIR=${CMAKE_BINARY_DIR}/fewest-steps-table -P ${CMAKE_CURRENT_LIST_DIR}/fewest_steps_table.cmake)
