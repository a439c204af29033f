# Builds two small libraries under WORK and runs SCRIPT (with PYTHON) on each.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# Constants only: a constexpr table, a const string view array, a function returning a literal.
file(WRITE ${WORK}/constant.cpp [=[
#include <string_view>
namespace game {
constexpr std::string_view kNames[] = {"a", "b"};
const char* const kPointers[] = {"x", "y"};
std::string_view Name(int i) { return kNames[i] ; }
const char* Pointer(int i) { return kPointers[i]; }
}
]=])
# Three kinds of state a run could leak into the next.
file(WRITE ${WORK}/state.cpp [=[
#include <string>
namespace game {
int gStarNum = 10;
struct Holder { static std::string gName; };
std::string Holder::gName;
int& Counter() { static int count = 0; return count; }
}
]=])

function(build name)
  execute_process(COMMAND ${CXX} -std=c++20 -O2 -c ${WORK}/${name}.cpp -o ${WORK}/${name}.o RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot compile ${name}.cpp")
  endif()
  execute_process(COMMAND ${AR} rcs ${WORK}/lib${name}.a ${WORK}/${name}.o RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot archive ${name}.o")
  endif()
endfunction()

function(run name expected_status pattern)
  execute_process(COMMAND ${PYTHON} ${SCRIPT} ${ARGN} ${WORK}/lib${name}.a RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "${name}: exit status ${status}, expected ${expected_status}\n${out}${err}")
  endif()
  if(NOT "${out}${err}" MATCHES "${pattern}")
    message(FATAL_ERROR "${name}: output does not match \"${pattern}\":\n${out}${err}")
  endif()
endfunction()

build(constant)
build(state)
run(constant 0 "no writable static data")
run(state 1 "3 writable static object")
run(state 1 "game::gStarNum")
run(state 1 "game::Holder::gName")
run(state 1 "game::Counter\\(\\)::count")
# An allow-list hides what it names, with its reason; a name no library holds fails, so it cannot go stale.
file(WRITE ${WORK}/allowed [=[
# process-wide by nature
game::gStarNum # the test's one allowed object
]=])
file(WRITE ${WORK}/stale [=[
game::gGone # no longer defined anywhere
]=])
file(WRITE ${WORK}/unexplained [=[
game::gStarNum
]=])
run(state 1 "2 writable static object" --allow ${WORK}/allowed)
run(constant 1 "held by none of the libraries.*game::gGone" --allow ${WORK}/stale)
run(state 1 "needs \" # \" and its reason" --allow ${WORK}/unexplained)
