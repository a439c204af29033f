# Builds three trees under WORK and runs SCRIPT (with PYTHON) on each.
file(REMOVE_RECURSE ${WORK})

# One way: high -> mid -> low, and high -> low. A folder including itself is no edge.
file(WRITE ${WORK}/oneway/top/low/Low.h "#pragma once\n#include \"top/low/Other.h\"\n")
file(WRITE ${WORK}/oneway/top/mid/Mid.h "#pragma once\n#include \"top/low/Low.h\"\n#include <vector>\n")
file(WRITE ${WORK}/oneway/top/high/High.cpp "#include \"top/mid/Mid.h\"\n  #  include \"top/low/Low.h\"\n")

# A cycle of three (a -> b -> c -> a, the last edge only from a .cpp) beside a folder outside it.
file(WRITE ${WORK}/cycle/top/a/A.h "#pragma once\n#include \"top/b/B.h\"\n")
file(WRITE ${WORK}/cycle/top/b/B.h "#pragma once\n#include \"top/c/C.h\"\n")
file(WRITE ${WORK}/cycle/top/c/C.cpp "#include \"top/a/A.h\"\n#include \"top/d/D.h\"\n")
file(WRITE ${WORK}/cycle/top/d/D.h "#pragma once\n")

# Nested folders: top/outer/a and top/outer/b include each other, which is no edge of top (both lie
# in outer) but is a cycle of top/outer, found from the full include path "top/outer/...".
file(WRITE ${WORK}/nested/top/outer/a/A.h "#pragma once\n#include \"top/outer/b/B.h\"\n#include \"top/low/L.h\"\n")
file(WRITE ${WORK}/nested/top/outer/b/B.cpp "#include \"top/outer/a/A.h\"\n")
file(WRITE ${WORK}/nested/top/low/L.h "#pragma once\n")

function(run tree folder expected_status pattern)
  execute_process(COMMAND ${PYTHON} ${SCRIPT} --root ${WORK}/${tree} ${folder} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "${tree}: exit status ${status}, expected ${expected_status}\n${out}${err}")
  endif()
  if(NOT out MATCHES "${pattern}")
    message(FATAL_ERROR "${tree}: output does not match \"${pattern}\":\n${out}${err}")
  endif()
endfunction()

run(oneway top 0 "top: no include cycle")
run(nested top 0 "top: no include cycle")
run(nested top/outer 1 "include cycle over a, b:\n  a -> b   top/outer/a/A.h includes top/outer/b/B.h\n  b -> a   top/outer/b/B.cpp includes top/outer/a/A.h\n$")
run(cycle top 1 "include cycle over a, b, c:\n  a -> b   top/a/A.h includes top/b/B.h\n  b -> c   [^\n]*\n  c -> a   top/c/C.cpp includes top/a/A.h\n$")
