# nauvik-sim on bad input: exit status 2, nothing on stdout, a message that says where.
set(dir ${CMAKE_CURRENT_BINARY_DIR}/sim-chyby)
file(MAKE_DIRECTORY ${dir})

function(expect_failure name stderr_regex)
  execute_process(COMMAND ${SIM} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "${name}: exit status ${rc}, expected 2")
  endif()
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "${name}: printed on stdout: ${out}")
  endif()
  if(NOT err MATCHES "${stderr_regex}")
    message(FATAL_ERROR "${name}: stderr '${err}' does not match '${stderr_regex}'")
  endif()
endfunction()

file(WRITE ${dir}/bad.script "1 nova\n2 keys up\n3 keys sideways\n")
expect_failure("unknown key" "^${dir}/bad.script:3: unknown key 'sideways'" --script ${dir}/bad.script)
file(WRITE ${dir}/order.script "9 nova\n8 nova\n")
expect_failure("ticks out of order" "^${dir}/order.script:2: " --script ${dir}/order.script)
expect_failure("missing script" "cannot read the script '${dir}/missing.script'"
               --script ${dir}/missing.script)
expect_failure("bad option" "unknown or incomplete option" --tick 5)
expect_failure("bad count" "--ticks needs a whole number" --ticks -3)

# A file is read whole only up to 16 MiB: a larger one, or one that never ends, is refused by
# its size before it can fill the memory; one of exactly 16 MiB is read and judged by its text.
execute_process(COMMAND truncate -s 16777217 ${dir}/velky.replay)
execute_process(COMMAND truncate -s 16777216 ${dir}/najvacsi.replay)
file(COPY_FILE ${dir}/velky.replay ${dir}/velky.script)
expect_failure("replay over 16 MiB" "^nauvik-sim: the replay '${dir}/velky.replay' is larger than 16 MiB\n$"
               --replay ${dir}/velky.replay)
expect_failure("script over 16 MiB" "^nauvik-sim: the script '${dir}/velky.script' is larger than 16 MiB\n$"
               --script ${dir}/velky.script)
expect_failure("a replay that never ends" "the replay '/dev/zero' is larger than 16 MiB"
               --replay /dev/zero)
expect_failure("replay of 16 MiB" "najvacsi.replay:1: not a replay" --replay ${dir}/najvacsi.replay)
