# What `cmake --install` puts under the prefix, and the Debian package made from it by CPack.
# The binary finds its data at ../share/gridslide from its own folder, so the tree is relocatable.
# Debian keeps games in /usr/games (on every user's PATH there); GRIDSLIDE_BINDIR=bin for other layouts.
set(GRIDSLIDE_BINDIR games CACHE STRING "Folder under the prefix for the gridslide binary")
# An installed binary carries no debug information (the build tree keeps it): cmake --install strips.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
endif()
install(TARGETS gridslide RUNTIME DESTINATION ${GRIDSLIDE_BINDIR})
install(DIRECTORY ${GRIDSLIDE_ASSETS_DIR}/ DESTINATION share/gridslide PATTERN ".generated" EXCLUDE)
install(DIRECTORY ${GRIDSLIDE_ICONS_DIR}/ DESTINATION share/icons/hicolor PATTERN ".generated" EXCLUDE)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${GRIDSLIDE_APP_ID}.desktop DESTINATION share/applications)
configure_file(${CMAKE_CURRENT_LIST_DIR}/${GRIDSLIDE_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${GRIDSLIDE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${GRIDSLIDE_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The manual page and the Debian changelog, compressed as Debian wants them (no name, no time stamp).
configure_file(${CMAKE_CURRENT_LIST_DIR}/gridslide.6 ${CMAKE_BINARY_DIR}/packaging/gridslide.6 @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/packaging/gridslide.6.gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  COMMAND ${GZIP_PROGRAM} -9nkf ${CMAKE_BINARY_DIR}/packaging/gridslide.6 ${CMAKE_BINARY_DIR}/packaging/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/gridslide.6 ${CMAKE_BINARY_DIR}/packaging/changelog
  COMMENT "Compressing the manual page and the changelog")
add_custom_target(package-docs ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/gridslide.6.gz
                                           ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/gridslide.6.gz DESTINATION share/man/man6)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION share/doc/gridslide)

# The screenshots the metainfo names, taken by the automation mode (build/screenshots).
add_custom_target(screenshots
  COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:gridslide> -DSOURCE_DIR=${CMAKE_CURRENT_LIST_DIR}/screenshots
          -DOUTPUT_DIR=${CMAKE_BINARY_DIR}/screenshots -P ${CMAKE_CURRENT_LIST_DIR}/screenshots/make.cmake
  DEPENDS gridslide assets
  COMMENT "Taking the store screenshots")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gridslide)
set(CPACK_PACKAGE_VENDOR "The GridSlide developers")
set(CPACK_PACKAGE_CONTACT "The GridSlide developers <gridslide@users.noreply.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sliding-button puzzle game with 80 levels")
# Debian's extended description: lines of at most 80 characters, each shown with a leading space.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "\
Each level is a small grid of buttons with one blank cell: click a button in
the blank's row or column and it slides towards the blank. Reach the target
layout in as few steps as you can.
.
80 levels in four types (normal, obstacles, swap, transform), stars that buy
hints, replays of your best solutions, keyboard play, and shapes on the
colours for play without colour vision; in English, Simplified Chinese and
Traditional Chinese. The game shows simulated advertising that needs no
network.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://gridslide.github.io/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Text needs a font that covers Chinese: fontconfig finds any of these (the first is preferred). The
# mixer is loaded when the sound device opens, so the library scan does not see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-wqy-microhei | fonts-wqy-zenhei | fonts-noto-cjk, libsdl2-mixer-2.0-0 (>= 2.0.4)")
# "Rank app" and "More app" open their links through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
