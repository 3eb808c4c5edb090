# The game window: our platform layer on Qt 6 and libjpeg, the drawers, the drawn scene and the
# main window. Everything here may use Qt; nauvik_rules stays free of it.

find_package(Qt6 REQUIRED COMPONENTS Widgets)
find_package(JPEG REQUIRED)
set(CMAKE_AUTOMOC OFF)

# Drawing surface, canvas, image list, picture loading, frame timer, keyboard input.
add_library(nauvik_platform STATIC
  platform/casovac.cpp
  platform/klavesnica.cpp
  platform/meranie_fps.cpp
  platform/nacitanie_bmp.cpp
  platform/nacitanie_jpeg.cpp
  platform/obrazky.cpp
  platform/platno.cpp
  platform/plocha.cpp
  platform/vstup.cpp
)
target_link_libraries(nauvik_platform PUBLIC nauvik_rules Qt6::Widgets JPEG::JPEG)

# The drawers and the scene that draws frames. The drawers read the scene's image list through
# the global scene, and the scene installs the drawers' factory: one library.
add_library(nauvik_obraz STATIC
  draw/kreslic_dx.cpp
  draw/kreslice.cpp
  draw/vyroba_kreslica.cpp
  scene/scena_dx.cpp
)
target_link_libraries(nauvik_obraz PUBLIC nauvik_platform)

# The About window, with its legend pictures built into the program from the sprite files.
add_library(nauvik_about STATIC app/about.cpp)
target_link_libraries(nauvik_about PUBLIC nauvik_rules Qt6::Widgets)
qt_add_resources(nauvik_about legenda PREFIX /legenda BASE images FILES
  images/hrac_r.bmp images/pyrana_rn.bmp images/mala_r.bmp images/velka_r.bmp
  images/poklad.bmp images/lod.bmp)

set(NAUVIK_APP_SOURCES app/ikony_menu.cpp app/main.cpp app/nauvik.cpp app/okno_skore.cpp
  app/subor_skore.cpp app/tabulka_skore.cpp app/zaznamy_hier.cpp)
add_executable(nauvik ${NAUVIK_APP_SOURCES})
target_link_libraries(nauvik PRIVATE nauvik_obraz nauvik_about nauvik_replay)
set_target_properties(nauvik PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/app)

# The same game, printing the moment of every frame when it ends: for the pacing measurement.
add_executable(nauvik-meranie ${NAUVIK_APP_SOURCES})
target_link_libraries(nauvik-meranie PRIVATE nauvik_obraz nauvik_about nauvik_replay)
target_compile_definitions(nauvik-meranie PRIVATE NAUVIK_MERANIE)
set_target_properties(nauvik-meranie PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/app)

# Drawing, loading, timing and keyboard tests, on Qt's offscreen platform.
file(GLOB NAUVIK_WINDOW_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/draw/*.cpp)
if(NAUVIK_WINDOW_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  add_executable(nauvik_draw_tests ${NAUVIK_WINDOW_TESTS} app/zaznamy_hier.cpp
    app/tabulka_skore.cpp app/subor_skore.cpp)
  target_link_libraries(nauvik_draw_tests PRIVATE nauvik_obraz nauvik_replay GTest::gtest)
  gtest_discover_tests(nauvik_draw_tests DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()

# The score table under SIGKILL and beside another writer.
add_executable(nauvik-pisar-skore tests/skore/pisar_skore.cpp app/tabulka_skore.cpp
  app/subor_skore.cpp)
target_link_libraries(nauvik-pisar-skore PRIVATE Qt6::Core)
target_include_directories(nauvik-pisar-skore PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME skore.zabijanie COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/skore/zabijanie.sh)
set_tests_properties(skore.zabijanie PROPERTIES ENVIRONMENT "PISAR=$<TARGET_FILE:nauvik-pisar-skore>")

# The real program under Xvfb and openbox, driven by xdotool and read from screenshots. Each
# script starts its own X server on a free display and stops it; one at a time, since they
# time the game and steal no focus from each other that way.
find_program(NAUVIK_XVFB Xvfb)
find_program(NAUVIK_XDOTOOL xdotool)
find_program(NAUVIK_OPENBOX openbox)
if(NAUVIK_XVFB AND NAUVIK_XDOTOOL AND NAUVIK_OPENBOX)
  foreach(skript start hra about bez_obrazkov instalacia zaznam skore)
    add_test(NAME window.${skript}
      COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/window/${skript}.sh)
    set_tests_properties(window.${skript} PROPERTIES
      ENVIRONMENT "NAUVIK=$<TARGET_FILE:nauvik>;NAUVIK_SIM=$<TARGET_FILE:nauvik-sim>;NAUVIK_SRC=${CMAKE_CURRENT_SOURCE_DIR};NAUVIK_BUILD=${CMAKE_BINARY_DIR}"
      RESOURCE_LOCK nauvik_window TIMEOUT 180 LABELS window)
  endforeach()
else()
  message(WARNING "Xvfb, xdotool or openbox missing: the window tests are left out")
endif()

# Installed like a desktop program: bin/nauvik is a launcher that starts the game from
# share/nauvik, where its pictures are, since the game reads images/ from the working folder.
include(GNUInstallDirs)
install(TARGETS nauvik RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/nauvik)
install(PROGRAMS app/install/nauvik.sh DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME nauvik)
install(DIRECTORY images/ DESTINATION ${CMAKE_INSTALL_DATADIR}/nauvik/images
  FILES_MATCHING PATTERN "*.bmp" PATTERN "*.jpg")
install(FILES app/install/nauvik.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The menu entry names the launcher by its full path, known only when installing (--prefix).
install(CODE "
  set(NAUVIK_SPUSTAC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/nauvik\")
  configure_file(\"${CMAKE_CURRENT_SOURCE_DIR}/app/install/nauvik.desktop.in\"
    \"${CMAKE_CURRENT_BINARY_DIR}/nauvik.desktop\" @ONLY)
  file(INSTALL \"${CMAKE_CURRENT_BINARY_DIR}/nauvik.desktop\"
    DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
")
