# What `cmake --install` puts under the prefix, and the Debian package made from it by CPack.
# The binary finds its data at ../share/gridslide from its own folder, so the tree is relocatable.
install(TARGETS gridslide RUNTIME DESTINATION bin)
install(DIRECTORY ${GRIDSLIDE_ASSETS_DIR}/ DESTINATION share/gridslide PATTERN ".generated" EXCLUDE)
install(DIRECTORY ${GRIDSLIDE_ICONS_DIR}/ DESTINATION share/icons/hicolor PATTERN ".generated" EXCLUDE)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${GRIDSLIDE_APP_ID}.desktop DESTINATION share/applications)
configure_file(${CMAKE_CURRENT_LIST_DIR}/${GRIDSLIDE_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${GRIDSLIDE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${GRIDSLIDE_APP_ID}.metainfo.xml DESTINATION share/metainfo)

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
set(CPACK_PACKAGE_DESCRIPTION
    "Each level is a small grid of buttons with one blank cell: click a button in the blank's row or column and it slides towards the blank. Reach the target layout in as few steps as you can. 80 levels in four types, in English, Simplified and Traditional Chinese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Text needs a font that covers Chinese; the game finds this one by default.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei")
include(CPack)
