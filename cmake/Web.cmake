# The browser build (emcmake): the C libraries come as static archives from GRIDSLIDE_WEB_PREFIX
# (scripts/web/build-libs.sh). They are linked by their full paths: emscripten's own ways of asking
# for SDL (-sUSE_SDL=2, -lSDL2, -lfreetype) switch on its "ports", which download. find_package()
# is redirected to targets made here, so the rest of the build names the same targets everywhere.
#   GRIDSLIDE_WEB_TARGET  browser: an HTML page with its data file and saves in IndexedDB
#                         node: a command-line game that reads and writes the host's files
#   GRIDSLIDE_WEB_DATA    folder packed into the page's data file (assets and font), browser only
set(GRIDSLIDE_WEB_PREFIX "" CACHE PATH "Folder with the libraries built for the browser")
set(GRIDSLIDE_WEB_TARGET browser CACHE STRING "browser or node")
set(GRIDSLIDE_WEB_DATA "" CACHE PATH "Folder packed into the page's data file")
if(NOT EXISTS "${GRIDSLIDE_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "GRIDSLIDE_WEB_PREFIX must name the libraries built by scripts/web/build-libs.sh")
endif()

# No tests, benchmarks, asset generator or solver inside the browser: they run on the host.
set(GRIDSLIDE_TESTS OFF CACHE BOOL "" FORCE)
set(GRIDSLIDE_BENCH OFF CACHE BOOL "" FORCE)
set(GRIDSLIDE_WEB ON)

# Exceptions are switched off by default in this emscripten; the game relies on them.
add_compile_options(-fexceptions)
# Coroutines come from the Coroutines TS header here (platform/sched/Coroutine.h), which clang 14 flags.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
# No worker threads in the page: code with a threaded form uses its single-threaded one.
add_compile_definitions(GRIDSLIDE_NO_THREADS=1)
if(GRIDSLIDE_WEB_TARGET STREQUAL "browser")
  add_compile_definitions(GRIDSLIDE_BROWSER=1)
endif()

set(web_lib ${GRIDSLIDE_WEB_PREFIX}/lib)
set(web_include ${GRIDSLIDE_WEB_PREFIX}/include)
set(redirects ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR})
# Every redirected package defines all the libraries (they link to each other), once.
file(WRITE ${redirects}/web-libraries.cmake "include_guard(GLOBAL)\n")
# package name, target, archive, version, [dependencies]
function(gridslide_web_package package target archive version)
  file(APPEND ${redirects}/web-libraries.cmake
       "add_library(${target} STATIC IMPORTED GLOBAL)\n"
       "set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${web_lib}/${archive}\n"
       "  INTERFACE_INCLUDE_DIRECTORIES \"${web_include};${web_include}/SDL2\"\n"
       "  INTERFACE_LINK_LIBRARIES \"${ARGN}\")\n")
  file(WRITE ${redirects}/${package}-config.cmake
       "include(\${CMAKE_CURRENT_LIST_DIR}/web-libraries.cmake)\nset(${package}_FOUND TRUE)\n")
  file(WRITE ${redirects}/${package}-config-version.cmake
       "set(PACKAGE_VERSION ${version})\n"
       "if(PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION)\n"
       "  set(PACKAGE_VERSION_COMPATIBLE FALSE)\n"
       "else()\n"
       "  set(PACKAGE_VERSION_COMPATIBLE TRUE)\n"
       "endif()\n")
endfunction()
# Versions of Debian 12's source packages.
gridslide_web_package(freetype Freetype::Freetype libfreetype.a 2.12.1)
gridslide_web_package(sdl2 SDL2::SDL2 libSDL2.a 2.26.5)
gridslide_web_package(sdl2_ttf SDL2_ttf::SDL2_ttf libSDL2_ttf.a 2.20.1 "SDL2::SDL2;Freetype::Freetype")
gridslide_web_package(sdl2_image SDL2_image::SDL2_image libSDL2_image.a 2.6.3 SDL2::SDL2)
gridslide_web_package(sdl2_mixer SDL2_mixer::SDL2_mixer libSDL2_mixer.a 2.6.2 SDL2::SDL2)
gridslide_web_package(sqlite3 SQLite::SQLite3 libsqlite3.a 3.40.1)
file(APPEND ${redirects}/sqlite3-config.cmake "set(SQLite3_VERSION 3.40.1)\n")

# Link options of the game itself (applied in gridslide_web_executable below).
# SDL 2.26's audio and timers call these, and this emscripten does not include them by itself. The
# list goes through a file: the build tool would double the "$" of the names on the command line.
file(WRITE ${CMAKE_BINARY_DIR}/web-library-functions.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
set(GRIDSLIDE_WEB_LINK_OPTIONS
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-library-functions.json)
if(GRIDSLIDE_WEB_TARGET STREQUAL "node")
  list(APPEND GRIDSLIDE_WEB_LINK_OPTIONS -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
else()
  list(APPEND GRIDSLIDE_WEB_LINK_OPTIONS -sENVIRONMENT=web -lidbfs.js -sMINIFY_HTML=0
       "--shell-file=${CMAKE_SOURCE_DIR}/scripts/web/shell.html"
       "--pre-js=${CMAKE_SOURCE_DIR}/scripts/web/pre.js"
       "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"ccall\"]")
  if(GRIDSLIDE_WEB_DATA)
    list(APPEND GRIDSLIDE_WEB_LINK_OPTIONS "--preload-file=${GRIDSLIDE_WEB_DATA}@/game")
  endif()
endif()

function(gridslide_web_executable target)
  target_link_options(${target} PRIVATE ${GRIDSLIDE_WEB_LINK_OPTIONS})
  if(GRIDSLIDE_WEB_TARGET STREQUAL "browser")
    set_target_properties(${target} PROPERTIES SUFFIX ".html" LINK_DEPENDS
      "${CMAKE_SOURCE_DIR}/scripts/web/shell.html;${CMAKE_SOURCE_DIR}/scripts/web/pre.js")
  endif()
endfunction()
