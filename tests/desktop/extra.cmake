# The game on a desktop without what it needs: no display, a font without Chinese. Either is refused
# at once with a message that names it, and no save is made.
if(TARGET gridslide)
  function(gridslide_refusal name pattern)
    add_test(NAME desktop.${name}
             COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
                     ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:gridslide> "-DPATTERN=${pattern}"
                     -DDATA_DIR=${CMAKE_BINARY_DIR}/desktop-data/${name} "-DARGS=${ARGN}"
                     -P ${CMAKE_CURRENT_LIST_DIR}/refusal.cmake)
  endfunction()
  gridslide_refusal(no_display "cannot open display: neither DISPLAY nor WAYLAND_DISPLAY is set")
  gridslide_refusal(no_display_for_a_level "cannot open display" --level 3 --lang 2)
  set(latin_font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
  if(EXISTS ${latin_font})
    gridslide_refusal(font_without_chinese "the font ${latin_font} cannot show Simplified Chinese" --headless
                      --font ${latin_font})
    gridslide_refusal(font_without_traditional "the font ${latin_font} cannot show Traditional Chinese"
                      --headless --lang 2 --font ${latin_font})
  endif()
  gridslide_refusal(font_missing "cannot read the font /nonexistent/font.ttf" --headless --font
                    /nonexistent/font.ttf)
endif()
