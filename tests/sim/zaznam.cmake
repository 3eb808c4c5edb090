# nauvik-sim with a replay: the recorded game plays as its script does, --check accepts it, and
# a damaged or tampered copy is refused with the line or the tick where it is wrong.
set(dir ${CMAKE_CURRENT_BINARY_DIR}/sim-zaznam)
file(MAKE_DIRECTORY ${dir})
set(replay ${GOLDEN}/hra.replay)

execute_process(COMMAND ${SIM} --replay ${replay} --every 50 OUTPUT_FILE ${dir}/hra.actual
                RESULT_VARIABLE rc)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${GOLDEN}/hra.out ${dir}/hra.actual
                RESULT_VARIABLE rozne)
if(NOT rc EQUAL 0 OR NOT rozne EQUAL 0)
  message(FATAL_ERROR "the replay of the played game does not print its golden trace (${rc})")
endif()

function(expect name code out_regex err_regex)
  execute_process(COMMAND ${SIM} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL code OR NOT out MATCHES "${out_regex}" OR NOT err MATCHES "${err_regex}")
    message(FATAL_ERROR "${name}: status ${rc} (expected ${code}), stdout '${out}', stderr '${err}'")
  endif()
endfunction()

expect("check" 0 "^[^\n]*hra.replay: ok: tick 5000, level 2, lives 3, score 2\n$" "^$"
       --replay ${replay} --check)

file(READ ${replay} text)
string(REPLACE "5000 koniec 2 3 2 odchod" "5000 koniec 2 3 7 odchod" falosne "${text}")
file(WRITE ${dir}/skore.replay "${falosne}")
expect("tampered score" 1 "went apart at tick 5000: level 2, lives 3, score 2, recorded level 2, lives 3, score 7" "^$"
       --replay ${dir}/skore.replay --check)

# A replay of other rules is neither played nor checked: it would be another game.
string(REPLACE "nauvik-replay 1\n" "nauvik-replay 1\npravidla 999\n" ine "${text}")
file(WRITE ${dir}/ine.replay "${ine}")
foreach(mode "--check" "--every")
  set(extra ${mode})
  if(mode STREQUAL "--every")
    set(extra --every 50)
  endif()
  expect("other rules ${mode}" 1 "ine.replay: recorded with other rules \\(version 999, this game plays version [0-9]+\\)\n$" "^$"
         --replay ${dir}/ine.replay ${extra})
endforeach()

string(REPLACE "5000 koniec 2 3 2 odchod\n" "" skratene "${text}")
file(WRITE ${dir}/skratene.replay "${skratene}")
expect("cut short" 2 "^$" "skratene.replay:[0-9]+: the replay has no end line"
       --replay ${dir}/skratene.replay)
expect("check needs a replay" 2 "^$" "--check needs --replay" --check)
expect("missing replay" 2 "^$" "cannot read the replay" --replay ${dir}/nie.replay)
expect("script and replay" 2 "^$" "cannot be given together"
       --replay ${replay} --script ${GOLDEN}/hra.script)
