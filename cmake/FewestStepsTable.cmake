# Writes the proven fewest steps of each level, read from the solver's stored solutions, as a C++
# table the game compiles in: the game needs no file of its own at run time, and the stored solutions
# stay the one place the numbers live. Rows the solver did not prove optimal are left out.
#   cmake -DSOLUTIONS=solutions.tsv -DOUTPUT=FewestStepsTable.inc -P FewestStepsTable.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SOLUTIONS OR NOT OUTPUT)
  message(FATAL_ERROR "usage: cmake -DSOLUTIONS=FILE.tsv -DOUTPUT=FILE.inc -P FewestStepsTable.cmake")
endif()
if(NOT EXISTS "${SOLUTIONS}")
  message(FATAL_ERROR "${SOLUTIONS}: no such file")
endif()

file(READ "${SOLUTIONS}" text)
# Only the first three fields are read; the walked steps hold ";", which a CMake list would split on.
string(REPLACE ";" "," text "${text}")
string(REPLACE "\r" "" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
list(POP_FRONT lines header)
if(NOT header STREQUAL "level\tsteps\toptimal\tlimit\twithin_limit\tstates\tseconds\twalked_steps")
  message(FATAL_ERROR "${SOLUTIONS}: the first line is not the solutions header")
endif()

set(rows "")
set(count 0)
set(seen "")
set(number 1)
foreach(line IN LISTS lines)
  math(EXPR number "${number} + 1")
  if(line STREQUAL "")
    continue()
  endif()
  string(REPLACE "\t" ";" fields "${line}")
  list(LENGTH fields field_count)
  if(NOT field_count EQUAL 8)
    message(FATAL_ERROR "${SOLUTIONS}:${number}: ${field_count} fields, expected 8")
  endif()
  list(GET fields 0 level)
  list(GET fields 1 steps)
  list(GET fields 2 optimal)
  if(NOT level MATCHES "^[0-9]+$" OR NOT optimal MATCHES "^(yes|no)$")
    message(FATAL_ERROR "${SOLUTIONS}:${number}: malformed level or optimal field")
  endif()
  if(level IN_LIST seen)
    message(FATAL_ERROR "${SOLUTIONS}:${number}: level ${level} is listed twice")
  endif()
  list(APPEND seen ${level})
  # An unsolved level (-1) or an upper bound ("<=N") is no proven optimum.
  if(optimal STREQUAL "yes" AND steps MATCHES "^[0-9]+$" AND steps GREATER 0)
    string(APPEND rows "    {${level}, ${steps}},\n")
    math(EXPR count "${count} + 1")
  endif()
endforeach()

get_filename_component(source_name "${SOLUTIONS}" NAME)
set(content "// Generated from ${source_name} by cmake/FewestStepsTable.cmake; do not edit.
constexpr std::array<ProvenFewestSteps, ${count}> kProvenFewestSteps{{
${rows}}};
")
# Rewritten only when it changes, so that touching the solutions file rebuilds nothing needlessly.
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "${content}" @ONLY)
