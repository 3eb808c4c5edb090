# Tests of the browser build. `make web` builds it into NAUVIK_WEB_BUILD with emscripten, a
# project of its own (web/CMakeLists.txt); these tests read what it built.

set(NAUVIK_WEB_BUILD ${CMAKE_SOURCE_DIR}/build-web CACHE PATH "Where make web builds the browser version")
find_program(NAUVIK_EMCC emcc)
find_program(NAUVIK_NODE node)

if(NOT NAUVIK_EMCC OR NOT NAUVIK_NODE)
  # Only a machine where emscripten cannot be installed gets here: scripts/install-deps brings it.
  add_test(NAME web.skipped COMMAND ${CMAKE_COMMAND} -E echo
    "emscripten or node is not installed: the browser build is not tested (run scripts/install-deps)")
  set_tests_properties(web.skipped PROPERTIES SKIP_REGULAR_EXPRESSION "not installed")
  return()
endif()

# Every golden trace again, replayed by nauvik-sim compiled to WebAssembly and run by node.
file(GLOB NAUVIK_WEB_GOLDEN CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/golden/*.script)
foreach(script ${NAUVIK_WEB_GOLDEN})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME web.golden.${name}
    COMMAND ${CMAKE_COMMAND} -DLAUNCHER=${NAUVIK_NODE} -DSIM=${NAUVIK_WEB_BUILD}/nauvik-sim.js
            -DSCRIPT=${script} -P ${CMAKE_SOURCE_DIR}/tests/golden/check.cmake)
  set_tests_properties(web.golden.${name} PROPERTIES LABELS web)
endforeach()
# The recorded game replays under node to the very end it records.
add_test(NAME web.replay COMMAND ${NAUVIK_NODE} ${NAUVIK_WEB_BUILD}/nauvik-sim.js
  --replay ${CMAKE_SOURCE_DIR}/tests/golden/hra.replay --check)
set_tests_properties(web.replay PROPERTIES LABELS web
  PASS_REGULAR_EXPRESSION "hra.replay: ok: tick 5000, level 2, lives 3, score 2")
# Replays written and started from under node, through its real file system.
add_test(NAME web.sim.write_replay
  COMMAND ${CMAKE_COMMAND} -DLAUNCHER=${NAUVIK_NODE} -DSIM=${NAUVIK_WEB_BUILD}/nauvik-sim.js
          -DGOLDEN=${CMAKE_SOURCE_DIR}/tests/golden -DDIR=${CMAKE_BINARY_DIR}/web-sim-nove-zaznamy
          -P ${CMAKE_SOURCE_DIR}/tests/sim/nove_zaznamy.cmake)
set_tests_properties(web.sim.write_replay PROPERTIES LABELS web)

# The desktop's frame at a given tick, for comparing the page's frame with.
if(NAUVIK_WINDOW)
  add_executable(nauvik-snimka-plochy ${CMAKE_SOURCE_DIR}/tests/web/snimka_plochy.cpp)
  target_link_libraries(nauvik-snimka-plochy PRIVATE nauvik_platform nauvik_session)
endif()

# The page in a real Chromium, headless, driven by puppeteer-core (installed by make web).
set(NAUVIK_WEB_PROSTREDIE
  "NAUVIK_WEB=${NAUVIK_WEB_BUILD}" "NAUVIK_SIM=$<TARGET_FILE:nauvik-sim>" "NAUVIK_SRC=${CMAKE_SOURCE_DIR}"
  "NODE_PATH=${NAUVIK_WEB_BUILD}/prehliadac/node_modules")
if(TARGET nauvik-snimka-plochy)
  list(APPEND NAUVIK_WEB_PROSTREDIE "NAUVIK_SNIMKA=$<TARGET_FILE:nauvik-snimka-plochy>")
endif()
# One test of the page in Chromium: NAME, its script in tests/web/, its timeout, and any
# further environment; all of them share the one display lock.
function(nauvik_test_stranky name skript timeout)
  set(prostredie ${NAUVIK_WEB_PROSTREDIE} ${ARGN})
  add_test(NAME web.${name} COMMAND ${NAUVIK_NODE} ${CMAKE_SOURCE_DIR}/tests/web/${skript})
  set_tests_properties(web.${name} PROPERTIES ENVIRONMENT "${prostredie}"
    LABELS web TIMEOUT ${timeout} RESOURCE_LOCK nauvik_window)
endfunction()

nauvik_test_stranky(browser prehliadac.cjs 300)
# Replays across the two programs: the window's game watched in the page, the page's game proved
# by nauvik-sim. The window under Xvfb and openbox, the page in headless Chromium.
if(TARGET nauvik-snimka-plochy AND NAUVIK_XVFB AND NAUVIK_XDOTOOL AND NAUVIK_OPENBOX)
  add_test(NAME web.krizom COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/krizom.sh)
  set_tests_properties(web.krizom PROPERTIES
    ENVIRONMENT "${NAUVIK_WEB_PROSTREDIE};NAUVIK=$<TARGET_FILE:nauvik>"
    LABELS web TIMEOUT 300 RESOURCE_LOCK nauvik_window)
endif()
# The page on phones, tablets and laptops: a table of viewports, touch emulated.
nauvik_test_stranky(zariadenia zariadenia.cjs 300)
# The page installable and offline: manifest, icons, a reload with the network cut, a rebuild.
nauvik_test_stranky(offline offline.cjs 300)
# The page's sound in the same Chromium, playing into a real PulseAudio server's null sink.
nauvik_test_stranky(zvuk zvuk.cjs 300)
# World scores from the page: a real nauvik-server on 127.0.0.1, the network cut and back.
if(TARGET nauvik-server)
  nauvik_test_stranky(svet svet.cjs 400 "NAUVIK_SERVER=$<TARGET_FILE:nauvik-server>")
endif()
# The game over: the name question by the module's ticks, the last name, the default server.
if(TARGET nauvik-server)
  nauvik_test_stranky(koniec_hry koniec_hry.cjs 400 "NAUVIK_SERVER=$<TARGET_FILE:nauvik-server>")
else()
  nauvik_test_stranky(koniec_hry koniec_hry.cjs 400)
endif()
# A minute's game played by touch alone on a phone, its replay checked by nauvik-sim.
nauvik_test_stranky(dotykom dotykom.cjs 180)
