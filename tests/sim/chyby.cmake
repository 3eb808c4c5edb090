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

# Making replays: the options need a script that starts a game; the start must be a readable,
# whole replay of these rules; the output's place is tried before the game is played, and a
# place that cannot be written is refused by name, with nothing left behind.
file(WRITE ${dir}/nova.script "5 nova\n")
file(WRITE ${dir}/demo.script "5 keys down\n")
file(WRITE ${dir}/poskodeny.replay "nauvik-replay 1\npravidla 1\nsemienko dva\n")
file(READ ${CMAKE_CURRENT_LIST_DIR}/../golden/hra.replay hra)
string(REPLACE "nauvik-replay 1\n" "nauvik-replay 1\npravidla 999\n" ine "${hra}")
file(WRITE ${dir}/ine.replay "${ine}")
set(cases
  "write without a script|--write-replay needs --script FILE|--write-replay,${dir}/x.replay"
  "start without a script|--start-of needs --script FILE|--start-of,${dir}/ine.replay,--replay,${dir}/ine.replay"
  "no game to write|script '${dir}/demo.script' starts no game \\('nova'\\), so --write-replay has none|--script,${dir}/demo.script,--write-replay,${dir}/x.replay"
  "no game to start|starts no game \\('nova'\\), so --start-of has none|--script,${dir}/demo.script,--start-of,${dir}/ine.replay"
  "missing start|cannot read the replay '${dir}/nie.replay'|--script,${dir}/nova.script,--start-of,${dir}/nie.replay"
  "damaged start|^${dir}/poskodeny.replay:3: |--script,${dir}/nova.script,--start-of,${dir}/poskodeny.replay"
  "start of other rules|cannot start from '${dir}/ine.replay': recorded with other rules \\(version 999|--script,${dir}/nova.script,--start-of,${dir}/ine.replay"
  "output in no folder|cannot write the replay '${dir}/nie/x.replay': No such file or directory|--script,${dir}/nova.script,--write-replay,${dir}/nie/x.replay"
  "output under a file|cannot write the replay '/dev/null/x.replay': Not a directory|--script,${dir}/nova.script,--write-replay,/dev/null/x.replay"
  "output is a folder|cannot write the replay '${dir}': Is a directory|--script,${dir}/nova.script,--write-replay,${dir}"
  "write without its file|unknown or incomplete option '--write-replay'|--script,${dir}/nova.script,--write-replay")
foreach(c ${cases})
  string(REPLACE "|" ";" c "${c}")
  list(GET c 0 name)
  list(GET c 1 regex)
  list(GET c 2 args)
  string(REPLACE "," ";" args "${args}")
  expect_failure("${name}" "${regex}" ${args})
endforeach()
file(GLOB zvysky ${dir}/*.tmp-*)
if(zvysky)
  message(FATAL_ERROR "temporary files left behind: ${zvysky}")
endif()
