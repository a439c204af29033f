# The fewest-steps table leaves out what is not a proven optimum, and a damaged solutions file stops the
# build with the line it could not read.
#   cmake -DGENERATOR=cmake/FewestStepsTable.cmake -DWORK_DIR=DIR -P fewest_steps_table.cmake
set(header "level\tsteps\toptimal\tlimit\twithin_limit\tstates\tseconds\twalked_steps")
file(MAKE_DIRECTORY ${WORK_DIR})

function(generate name content result_var output_var)
  file(WRITE ${WORK_DIR}/${name}.tsv "${content}")
  file(REMOVE ${WORK_DIR}/${name}.inc)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOLUTIONS=${WORK_DIR}/${name}.tsv -DOUTPUT=${WORK_DIR}/${name}.inc
                          -P ${GENERATOR}
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  set(${result_var} ${result} PARENT_SCOPE)
  set(${output_var} "${errors}" PARENT_SCOPE)
  if(EXISTS ${WORK_DIR}/${name}.inc)
    file(READ ${WORK_DIR}/${name}.inc table)
    set(${output_var} "${table}" PARENT_SCOPE)
  endif()
endfunction()

# Proven, an upper bound only, unsolved, and proven again after them.
generate(mixed "${header}\n0\t3\tyes\t0\tyes\t5\t0.000\t0,2;1,0;0,1;\n1\t30\tno\t0\tyes\t9\t1.0\t0,0;\n2\t-1\tno\t0\tno\t9\t1.0\t\n3\t7\tyes\t9\tyes\t5\t0.000\t0,2;\n" result table)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "a valid table was refused: ${table}")
endif()
string(FIND "${table}" "std::array<ProvenFewestSteps, 2>" sized)
string(FIND "${table}" "{0, 3}," first)
string(FIND "${table}" "{3, 7}," last)
string(FIND "${table}" "{1," unproven)
string(FIND "${table}" "{2," unsolved)
if(sized EQUAL -1 OR first EQUAL -1 OR last EQUAL -1 OR NOT unproven EQUAL -1 OR NOT unsolved EQUAL -1)
  message(FATAL_ERROR "expected levels 0 and 3 only:\n${table}")
endif()

foreach(case
    "missing_field|${header}\n0\t3\tyes\t0\tyes\t5\t0.000\n|:2: 7 fields"
    "repeated_level|${header}\n4\t3\tyes\t0\tyes\t5\t0.000\t0,2\n4\t3\tyes\t0\tyes\t5\t0.000\t0,2\n|:3: level 4 is listed twice"
    "wrong_header|level\tsteps\n|not the solutions header")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 content)
  list(GET parts 2 message)
  generate(${name} "${content}" result errors)
  string(REGEX REPLACE "[ \n]+" " " errors "${errors}") # CMake wraps long messages
  string(FIND "${errors}" "${message}" found)
  if(result EQUAL 0 OR found EQUAL -1)
    message(FATAL_ERROR "${name}: expected a failure saying \"${message}\", got ${result}: ${errors}")
  endif()
endforeach()
