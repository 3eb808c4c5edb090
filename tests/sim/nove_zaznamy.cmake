# nauvik-sim making replays: --write-replay writes a script's first game as the game records it,
# --start-of starts that game where a replay's game started. LAUNCHER, when set, runs SIM (node
# for the browser build's nauvik-sim.js); DIR is where the files go.
set(dir ${DIR})
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})
set(replay ${GOLDEN}/hra.replay)

function(run name code)
  execute_process(COMMAND ${LAUNCHER} ${SIM} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL code)
    message(FATAL_ERROR "${name}: status ${rc} (expected ${code}), stderr '${err}'")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_same name a b)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${a} ${b} RESULT_VARIABLE rozne)
  if(NOT rozne EQUAL 0)
    message(FATAL_ERROR "${name}: ${a} and ${b} differ")
  endif()
endfunction()

function(expect_check name file out_regex)
  run("${name}: --check" 0 --replay ${file} --check)
  if(NOT out MATCHES "${out_regex}")
    message(FATAL_ERROR "${name}: --check says '${out}', expected '${out_regex}'")
  endif()
endfunction()

# The played game: its trace is untouched by the option, and its replay is the one the game
# recorded of those keys (which predates the rules' version line) to the byte.
run("played game" 0 --ticks 5000 --every 50 --script ${GOLDEN}/hra.script --write-replay ${dir}/hra.replay)
file(WRITE ${dir}/hra.trace "${out}")
expect_same("played game's trace" ${GOLDEN}/hra.out ${dir}/hra.trace)
file(READ ${dir}/hra.replay napisane)
file(READ ${replay} nahrate)
string(REGEX REPLACE "^(nauvik-replay 1\n)pravidla [0-9]+\n" "\\1" bez_verzie "${napisane}")
if(bez_verzie STREQUAL napisane OR NOT bez_verzie STREQUAL nahrate)
  message(FATAL_ERROR "the written replay ${dir}/hra.replay is not the recorded ${replay}")
endif()
expect_check("played game" ${dir}/hra.replay "ok: tick 5000, level 2, lives 3, score 2\n$")
file(GLOB zvysky ${dir}/*.tmp-*)
if(zvysky)
  message(FATAL_ERROR "temporary files left behind: ${zvysky}")
endif()

# The same keys after a demonstration of 499 ticks: without --start-of the sea is another one,
# with it the first tick after "nova" is the replay's first tick, and the whole game is the
# recorded one again.
file(STRINGS ${GOLDEN}/hra.script riadky REGEX "^[0-9]+ ")
set(neskoro "")
foreach(riadok ${riadky})
  string(REGEX MATCH "^([0-9]+) (.*)$" _ "${riadok}")
  math(EXPR tik "${CMAKE_MATCH_1} + 499")
  string(APPEND neskoro "${tik} ${CMAKE_MATCH_2}\n")
endforeach()
file(WRITE ${dir}/neskoro.script "${neskoro}")

function(state_at tick file)  # the state lines printed for the given tick
  string(FIND "${${file}}" "T ${tick} " od)
  string(SUBSTRING "${${file}}" ${od} -1 stav)
  string(REGEX REPLACE "^T ${tick} " "T " stav "${stav}")
  set(stav "${stav}" PARENT_SCOPE)
endfunction()
run("replay's first tick" 0 --replay ${replay} --ticks 1 --every 0)
set(prvy "${out}")
state_at(1 prvy)
set(ocakavany "${stav}")
run("start of the replay" 0 --script ${dir}/neskoro.script --start-of ${replay} --ticks 500 --every 0)
state_at(500 out)
if(NOT stav STREQUAL ocakavany)
  message(FATAL_ERROR "--start-of: tick 500 is not the replay's first tick:\n${stav}\n${ocakavany}")
endif()
run("no start given" 0 --script ${dir}/neskoro.script --ticks 500 --every 0)
state_at(500 out)
if(stav STREQUAL ocakavany)
  message(FATAL_ERROR "the demonstration's sea at tick 500 is the replay's: the test shows nothing")
endif()
run("start and write" 0 --script ${dir}/neskoro.script --start-of ${replay} --ticks 5499
    --every 0 --write-replay ${dir}/neskoro.replay)
expect_same("the recorded game from its start" ${dir}/hra.replay ${dir}/neskoro.replay)

# Other keys, another valid replay: one that ends at game over, and the first of two games,
# ended by the second "nova"; a file already there is replaced whole.
file(WRITE ${dir}/koniec.replay "an older file\n")
run("game over" 0 --ticks 12000 --every 0 --script ${GOLDEN}/koniec.script --write-replay ${dir}/koniec.replay)
expect_check("game over" ${dir}/koniec.replay "ok: game over at tick [0-9]+, level 1, lives 0, score 0\n$")
run("two games" 0 --ticks 400 --every 0 --script ${GOLDEN}/levely.script --write-replay ${dir}/levely.replay)
file(READ ${dir}/levely.replay levely)
if(NOT levely MATCHES "\n[0-9]+ koniec [0-9]+ [0-9]+ [0-9]+ nova\n$")
  message(FATAL_ERROR "the first of two games does not end at the second: ${dir}/levely.replay")
endif()
expect_check("two games" ${dir}/levely.replay "ok: tick [0-9]+")
foreach(a hra koniec levely)
  foreach(b hra koniec levely)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${dir}/${a}.replay ${dir}/${b}.replay
                    RESULT_VARIABLE rozne)
    if(NOT a STREQUAL b AND rozne EQUAL 0)
      message(FATAL_ERROR "${a} and ${b}: different keys gave the same replay")
    endif()
  endforeach()
endforeach()

# A game that starts after the last tick played leaves no replay, and nothing behind.
run("no game in time" 1 --script ${dir}/neskoro.script --ticks 10 --every 0 --write-replay ${dir}/ziadna.replay)
if(NOT err MATCHES "no game started in 10 ticks" OR EXISTS ${dir}/ziadna.replay)
  message(FATAL_ERROR "no game in time: stderr '${err}'")
endif()
file(GLOB zvysky ${dir}/*.tmp-*)
if(zvysky)
  message(FATAL_ERROR "temporary files left behind: ${zvysky}")
endif()
