# Replays one golden script and compares nauvik-sim's output with the recorded trace, byte for byte.
# LAUNCHER, when set, runs SIM (node for the browser build's nauvik-sim.js).
# The script's first line may hold the command line options: "# args: --ticks 5000 --every 50".
file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
set(args "")
if(first_line MATCHES "^# args: (.*)$")
  separate_arguments(args UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
string(REGEX REPLACE "\\.script$" ".out" expected ${SCRIPT})
get_filename_component(name ${SCRIPT} NAME_WE)
set(actual ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual)
execute_process(COMMAND ${LAUNCHER} ${SIM} ${args} --script ${SCRIPT} OUTPUT_FILE ${actual} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nauvik-sim exited with ${rc} on ${SCRIPT}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${expected} ${actual} RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "the trace differs from ${expected}: diff it against ${actual}")
endif()
