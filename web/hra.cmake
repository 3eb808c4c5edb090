# The page: index.html, its scripts and style, the game module (nauvik.js and nauvik.wasm), the
# pictures and the sounds, all in stranka/, ready for any static file host.
set(NAUVIK_STRANKA ${CMAKE_BINARY_DIR}/stranka)

# The page reaches the module only through its bindings (embind), one file a concern:
# vazby_<concern>.cpp.
add_executable(nauvik
  ${CMAKE_CURRENT_SOURCE_DIR}/hra_stranky.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/vazby_hra.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/vazby_skore.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/vazby_zaznamy.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/vazby_dokaz.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/maliar_popisu.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/malovanie.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/svet_stranky.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ulozisko_stranky.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/vazby_koniec_hry.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/vazby_svet.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/zaznamy_stranky.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/vazby_nastavenia.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/vazby_vstup.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/zvuk.cpp)
target_link_libraries(nauvik PRIVATE nauvik_session)
set(NAUVIK_MODUL_VOLBY --bind -sMODULARIZE=1 -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH=1)
# An ES module, which the page's modules import; a second instance runs in the score table's
# Web Worker (stranka/dokaz.js): the same file, so the browser has it already.
target_link_options(nauvik PRIVATE ${NAUVIK_MODUL_VOLBY} -sENVIRONMENT=web,worker
  -sEXPORT_NAME=NauvikModul -sEXPORT_ES6=1)
set_target_properties(nauvik PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${NAUVIK_STRANKA})

# The rules' speed in the browser, for the figures; not part of the page.
add_executable(nauvik-meranie ${CMAKE_CURRENT_SOURCE_DIR}/meranie.cpp)
target_link_libraries(nauvik-meranie PRIVATE nauvik_replay)
target_link_options(nauvik-meranie PRIVATE ${NAUVIK_MODUL_VOLBY} -sENVIRONMENT=web
  -sEXPORT_NAME=NauvikMeranie)

file(GLOB NAUVIK_SUBORY_STRANKY CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/stranka/*)
file(GLOB NAUVIK_OBRAZKY CONFIGURE_DEPENDS ${NAUVIK_KOREN}/images/*.bmp ${NAUVIK_KOREN}/images/*.jpg)
file(GLOB NAUVIK_ZVUKY CONFIGURE_DEPENDS ${NAUVIK_KOREN}/sounds/*.wav)
set(NAUVIK_SKOPIROVANE "")
foreach(subor ${NAUVIK_SUBORY_STRANKY})
  get_filename_component(meno ${subor} NAME)
  list(APPEND NAUVIK_SKOPIROVANE ${NAUVIK_STRANKA}/${meno})
  add_custom_command(OUTPUT ${NAUVIK_STRANKA}/${meno}
    COMMAND ${CMAKE_COMMAND} -E copy ${subor} ${NAUVIK_STRANKA}/${meno} DEPENDS ${subor})
endforeach()
foreach(subor ${NAUVIK_OBRAZKY} ${NAUVIK_ZVUKY})
  file(RELATIVE_PATH cesta ${NAUVIK_KOREN} ${subor})  # images/... or sounds/...
  list(APPEND NAUVIK_SKOPIROVANE ${NAUVIK_STRANKA}/${cesta})
  add_custom_command(OUTPUT ${NAUVIK_STRANKA}/${cesta}
    COMMAND ${CMAKE_COMMAND} -E copy ${subor} ${NAUVIK_STRANKA}/${cesta} DEPENDS ${subor})
endforeach()
# The sounds as Opus in Ogg, a tenth of the WAVs' bytes; the page takes these where the browser
# plays them and the WAVs elsewhere. A fixed stream number keeps the build reproducible (the
# service worker names its cache by the files' hash).
find_program(NAUVIK_OPUSENC opusenc REQUIRED)
foreach(subor ${NAUVIK_ZVUKY})
  get_filename_component(meno ${subor} NAME_WE)
  list(APPEND NAUVIK_SKOPIROVANE ${NAUVIK_STRANKA}/sounds/${meno}.ogg)
  add_custom_command(OUTPUT ${NAUVIK_STRANKA}/sounds/${meno}.ogg
    COMMAND ${CMAKE_COMMAND} -E make_directory ${NAUVIK_STRANKA}/sounds
    COMMAND ${NAUVIK_OPUSENC} --quiet --bitrate 32 --serial 1 ${subor}
      ${NAUVIK_STRANKA}/sounds/${meno}.ogg
    DEPENDS ${subor})
endforeach()
# The page's texts in other languages, from the desktop's translations and the page's own
# (Qt Linguist files), into stranka/preklady.js. Python comes with emscripten.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
# The desktop's come first: a text both have is translated once, there.
file(GLOB NAUVIK_PREKLADY_OKNA CONFIGURE_DEPENDS ${NAUVIK_KOREN}/app/preklady/*.ts)
file(GLOB NAUVIK_PREKLADY_STRANKY CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/preklady/*.ts)
add_custom_command(OUTPUT ${NAUVIK_STRANKA}/preklady.js
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/preklady/preklady.py
    ${NAUVIK_STRANKA}/preklady.js ${NAUVIK_PREKLADY_OKNA} ${NAUVIK_PREKLADY_STRANKY}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/preklady/preklady.py ${NAUVIK_PREKLADY_OKNA}
    ${NAUVIK_PREKLADY_STRANKY})
list(APPEND NAUVIK_SKOPIROVANE ${NAUVIK_STRANKA}/preklady.js)

# Installable: the game's icon at the usual sizes, a maskable one with room around it.
find_program(NAUVIK_RSVG rsvg-convert REQUIRED)
set(NAUVIK_SVG ${NAUVIK_KOREN}/app/install/nauvik.svg)
set(NAUVIK_IKONY ${NAUVIK_STRANKA}/ikony)
foreach(velkost 192 512)
  add_custom_command(OUTPUT ${NAUVIK_IKONY}/nauvik-${velkost}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${NAUVIK_IKONY}
    COMMAND ${NAUVIK_RSVG} -w ${velkost} -h ${velkost} ${NAUVIK_SVG}
      -o ${NAUVIK_IKONY}/nauvik-${velkost}.png
    DEPENDS ${NAUVIK_SVG})
  list(APPEND NAUVIK_SKOPIROVANE ${NAUVIK_IKONY}/nauvik-${velkost}.png)
endforeach()
add_custom_command(OUTPUT ${NAUVIK_IKONY}/nauvik-maskable-512.png
  COMMAND ${CMAKE_COMMAND} -E make_directory ${NAUVIK_IKONY}
  COMMAND ${NAUVIK_RSVG} -w 410 -h 410 --page-width 512 --page-height 512 --left 51 --top 51
    --background-color "#0b4f8a" ${NAUVIK_SVG} -o ${NAUVIK_IKONY}/nauvik-maskable-512.png
  DEPENDS ${NAUVIK_SVG} VERBATIM)
add_custom_command(OUTPUT ${NAUVIK_IKONY}/nauvik.svg
  COMMAND ${CMAKE_COMMAND} -E copy ${NAUVIK_SVG} ${NAUVIK_IKONY}/nauvik.svg DEPENDS ${NAUVIK_SVG})
list(APPEND NAUVIK_SKOPIROVANE ${NAUVIK_IKONY}/nauvik-maskable-512.png ${NAUVIK_IKONY}/nauvik.svg)

# Offline: the service worker lists every file of the page and names its cache by a hash of
# them all, so it is written last, after everything else is in place. The module by its target's
# name: Unix Makefiles builds another target's file first only when the target is named.
add_custom_command(OUTPUT ${NAUVIK_STRANKA}/sw.js
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/offline/offline.py ${NAUVIK_STRANKA}
    ${CMAKE_CURRENT_SOURCE_DIR}/offline/sw.js.in
  DEPENDS ${NAUVIK_SKOPIROVANE} nauvik ${CMAKE_CURRENT_SOURCE_DIR}/offline/offline.py
    ${CMAKE_CURRENT_SOURCE_DIR}/offline/sw.js.in)

add_custom_target(nauvik-stranka ALL DEPENDS ${NAUVIK_SKOPIROVANE} ${NAUVIK_STRANKA}/sw.js)
