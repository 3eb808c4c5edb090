# Installing and packaging: `cmake --install` under any prefix, and a Debian package through
# CPack (`make package`). The program finds its pictures in <prefix>/share/nauvik/images by
# its own location, so it is installed as it is, with no launcher.
include(GNUInstallDirs)

# One name for the desktop entry, the icons and the AppStream metadata.
set(NAUVIK_ID io.github.nauvik.Nauvik)
# Where the project publishes its files; the AppStream screenshots are read from there.
set(NAUVIK_WEB https://github.com/nauvik/nauvik)
set(NAUVIK_SUBORY https://raw.githubusercontent.com/nauvik/nauvik/main)
# The day this version was released: the AppStream release, the manual pages, the changelog.
set(NAUVIK_DATUM_VYDANIA 2026-12-16)
set(NAUVIK_DATUM_CHANGELOGU "Wed, 16 Dec 2026 12:00:00 +0000")
# Debian keeps games in /usr/games (on everyone's PATH); -DNAUVIK_INSTALL_BINDIR=bin for a prefix
# such as ~/.local whose games/ is not on PATH.
set(NAUVIK_INSTALL_BINDIR games CACHE STRING "Folder under the prefix for the program")
set(NAUVIK_SPRAVCA "Nauvik developers <nauvik@users.noreply.github.com>")
set(NAUVIK_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/nauvik)

set(nauvik_gen ${CMAKE_BINARY_DIR}/install)
set(nauvik_in ${CMAKE_SOURCE_DIR}/app/install)

install(TARGETS nauvik RUNTIME DESTINATION ${NAUVIK_INSTALL_BINDIR})
# Relocations read-only once loaded, as Debian builds its programs.
target_link_options(nauvik PRIVATE LINKER:-z,relro,-z,now)
install(DIRECTORY images/ DESTINATION ${CMAKE_INSTALL_DATADIR}/nauvik/images
  FILES_MATCHING PATTERN "*.bmp" PATTERN "*.jpg")
install(DIRECTORY sounds/ DESTINATION ${CMAKE_INSTALL_DATADIR}/nauvik/sounds
  FILES_MATCHING PATTERN "*.wav")

# Icons: the drawing itself, and PNGs rendered from it at build time for menus that want them.
install(FILES ${nauvik_in}/nauvik.svg RENAME ${NAUVIK_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
find_program(NAUVIK_RSVG rsvg-convert)
if(NAUVIK_RSVG)
  set(nauvik_ikony)
  foreach(velkost 48 64 128 256)
    set(png ${nauvik_gen}/ikony/${velkost}/${NAUVIK_ID}.png)
    # Ninja makes an output's folder itself, Unix Makefiles does not: the command makes it.
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${nauvik_gen}/ikony/${velkost}
      COMMAND ${NAUVIK_RSVG} -w ${velkost} -h ${velkost} -o ${png} ${nauvik_in}/nauvik.svg
      DEPENDS ${nauvik_in}/nauvik.svg VERBATIM)
    list(APPEND nauvik_ikony ${png})
    install(FILES ${png}
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${velkost}x${velkost}/apps)
  endforeach()
  add_custom_target(nauvik_ikony ALL DEPENDS ${nauvik_ikony})
else()
  message(WARNING "rsvg-convert (librsvg2-bin) missing: only the SVG icon is installed")
endif()

# AppStream metadata and the manual page, with the version and date filled in.
configure_file(${nauvik_in}/nauvik.metainfo.xml.in ${nauvik_gen}/${NAUVIK_ID}.metainfo.xml @ONLY)
install(FILES ${nauvik_gen}/${NAUVIK_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian wants manual pages and changelogs compressed, without a time stamp (gzip -n).
find_program(NAUVIK_GZIP gzip REQUIRED)
function(nauvik_gzip vstup vystup)
  add_custom_command(OUTPUT ${vystup}
    COMMAND ${NAUVIK_GZIP} -9nc ${vstup} > ${vystup}
    DEPENDS ${vstup} VERBATIM)
endfunction()
configure_file(${CMAKE_SOURCE_DIR}/man/nauvik.6.in ${nauvik_gen}/nauvik.6 @ONLY)
configure_file(${nauvik_in}/changelog.in ${nauvik_gen}/changelog @ONLY)
nauvik_gzip(${nauvik_gen}/nauvik.6 ${nauvik_gen}/nauvik.6.gz)
nauvik_gzip(${nauvik_gen}/changelog ${nauvik_gen}/changelog.gz)
add_custom_target(nauvik_dokumenty ALL DEPENDS ${nauvik_gen}/nauvik.6.gz ${nauvik_gen}/changelog.gz)
install(FILES ${nauvik_gen}/nauvik.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${nauvik_gen}/changelog.gz ${nauvik_in}/copyright DESTINATION ${NAUVIK_DOCDIR})

# The menu entry names the program by its full path, known only when installing (--prefix).
install(CODE "
  set(NAUVIK_SPUSTAC \"\${CMAKE_INSTALL_PREFIX}/${NAUVIK_INSTALL_BINDIR}/nauvik\")
  set(NAUVIK_ID ${NAUVIK_ID})
  configure_file(\"${nauvik_in}/nauvik.desktop.in\" \"${nauvik_gen}/${NAUVIK_ID}.desktop\" @ONLY)
  file(INSTALL \"${nauvik_gen}/${NAUVIK_ID}.desktop\"
    DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
")

# The Debian package: `make package` writes build/nauvik_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nauvik)
set(CPACK_PACKAGE_VENDOR "Nauvik developers")
set(CPACK_PACKAGE_CONTACT ${NAUVIK_SPRAVCA})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game: a diver brings treasures up past piranhas")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${nauvik_in}/popis.txt)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${NAUVIK_WEB})
# Dependencies as dpkg-shlibdeps reads them from the program's libraries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

# The package installed into a scratch folder and started from a folder with no pictures.
if(NAUVIK_XVFB AND NAUVIK_XDOTOOL AND NAUVIK_OPENBOX)
  add_test(NAME window.balik COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/balik.sh)
  set_tests_properties(window.balik PROPERTIES
    ENVIRONMENT "NAUVIK=$<TARGET_FILE:nauvik>;NAUVIK_SRC=${CMAKE_SOURCE_DIR};NAUVIK_BUILD=${CMAKE_BINARY_DIR};NAUVIK_ID=${NAUVIK_ID}"
    RESOURCE_LOCK nauvik_window TIMEOUT 300 LABELS window)
endif()

# A packager may build with CMake's default generator: the targets that write files, built with
# Unix Makefiles in a scratch folder (the build itself may use Ninja).
add_test(NAME zostavenie.make COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}
  -DPRACA=${CMAKE_BINARY_DIR}/zostavenie-make -P ${CMAKE_SOURCE_DIR}/tests/zostavenie/make.cmake)
set_tests_properties(zostavenie.make PROPERTIES LABELS zostavenie TIMEOUT 300)
