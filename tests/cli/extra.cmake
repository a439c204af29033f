# The command line of the real binary: each case gives the arguments, the exit status and a
# regular expression its output must match.
if(TARGET gridslide)
  set(CLI_DIR ${CMAKE_CURRENT_LIST_DIR})
  function(gridslide_cli name status pattern)
    add_test(NAME cli.${name}
             COMMAND ${CMAKE_COMMAND} -DGAME=${GRIDSLIDE_GAME} -DSTATUS=${status} "-DPATTERN=${pattern}"
                     -DDATA_DIR=${CMAKE_BINARY_DIR}/cli-data/${name} "-DARGS=${ARGN}" -P ${CLI_DIR}/run_cli.cmake)
  endfunction()
  gridslide_cli(help 0 "--level N +open level N.*--lang L.*--keep-going.*--version.*--help" --help)
  gridslide_cli(version 0 "^gridslide [0-9]+\\.[0-9]+" --version)
  gridslide_cli(unknown_option 2 "unknown option --frobnicate" --frobnicate)
  gridslide_cli(missing_value 2 "--level needs N" --level)
  gridslide_cli(level_beyond_32_bits 2 "--level 4294967296: out of range \\(0 to 79\\)" --level 4294967296)
  gridslide_cli(level_beyond_64_bits 2 "--level 99999999999999999999: out of range" --level 99999999999999999999)
  gridslide_cli(level_negative 2 "--level -1: out of range" --level -1)
  gridslide_cli(level_not_a_number 2 "--level needs a whole number, not \"3x\"" --level 3x)
  gridslide_cli(lang_beyond_32_bits 2 "--lang 4294967297: out of range \\(0 to 2\\)" --lang 4294967297)
  gridslide_cli(size_too_large 2 "--size 46341x46341: out of range" --headless --size 46341x46341)
  gridslide_cli(size_beyond_int 2 "--size 99999999999x960: out of range" --headless --size 99999999999x960)
  gridslide_cli(size_too_small 2 "--size 89x160: out of range \\(from 90x160 to 8192x8192\\)" --size 89x160)
  gridslide_cli(size_malformed 2 "--size needs WIDTHxHEIGHT" --size 540x960x2)
  gridslide_cli(script_is_a_folder 2 "is a folder" --headless --script ${CLI_DIR})
  # A script without line breaks stops at its first 64 KiB; long values are quoted in part.
  gridslide_cli(script_line_too_long 2 "line 1: longer than 65536 bytes" --headless --script /dev/zero)
  string(REPEAT "7" 300 long_level)
  gridslide_cli(long_value_quoted_in_part 2 "not \"7+\\.\\.\\.\" \\(301 characters\\)"
                --level ${long_level}x)
  gridslide_cli(keep_going_without_script 2 "--keep-going needs --script" --headless --keep-going)
  # A folder nobody may write: the game says so and plays unsaved.
  gridslide_cli(data_folder_read_only 0 "cannot save its data in the folder \"/proc/self\".*goes on without saving"
                --headless --level 0 --data-dir /proc/self --script ${CMAKE_CURRENT_LIST_DIR}/unsaved_play.gs)
  gridslide_cli(keep_going_counts_failures 2 "line 1: no object.*line 3: .*2 of the script's lines did not hold"
                --headless --keep-going --script ${CLI_DIR}/two_failures.gs)
endif()
if(TARGET gridslide-solve)
  # Walked-steps texts hold ';', which a CMake list cannot carry: these run the tool directly and
  # match its output only.
  function(gridslide_solve_cli name pattern)
    add_test(NAME cli.solve_${name} COMMAND $<TARGET_FILE:gridslide-solve> ${ARGN})
    set_tests_properties(cli.solve_${name} PROPERTIES PASS_REGULAR_EXPRESSION "${pattern}")
  endfunction()
  gridslide_solve_cli(check_without_text "--check needs a value: the walked-steps text" --level 0 --check)
  gridslide_solve_cli(check_beyond_int "entry 1 \"2147483647,2147483647\": the row 2147483647 is out of range"
                      --check "2147483647,2147483647\;" --level 0)
  gridslide_solve_cli(check_unterminated "entry 2 \"1,1\": every entry ends with ';'" --check "0,2\;1,1" --level 0)
  gridslide_solve_cli(check_solves "level 0: 1 entries, all legal, 1 steps, solved" --check "0,2\;" --level 0)
endif()
