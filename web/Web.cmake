# The browser build, included by the top CMakeLists.txt before it looks for the libraries when the compiler is
# Debian's emscripten (scripts/web configures it so). The libraries are the static ones scripts/web builds from
# their Debian sources.

include(CheckIncludeFileCXX)

set(LANESTRIKE_WEB_OUTPUT_DIR "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Where the browser build's page goes")

# No SDL 1 headers or JavaScript stand-ins from the compiler: the game brings its own SDL 2.
# C++ exceptions are caught as on the desktop; coroutines' symmetric transfer needs tail calls.
set(lanestrike_web_flags -sUSE_SDL=0 -fexceptions -mtail-call)
add_compile_options(${lanestrike_web_flags} -Wno-deprecated-experimental-coroutine)
add_link_options(${lanestrike_web_flags})

# An older standard library keeps coroutines in <experimental/coroutine>: web/include names them as C++20 does.
set(CMAKE_REQUIRED_FLAGS "-std=c++20 ${lanestrike_web_flags}")
string(REPLACE ";" " " CMAKE_REQUIRED_FLAGS "${CMAKE_REQUIRED_FLAGS}")
check_include_file_cxx(coroutine LANESTRIKE_HAVE_COROUTINE)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT LANESTRIKE_HAVE_COROUTINE)
  include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/web/include")
endif()

# Libraries found by pkg-config are static here: their own dependencies come along (vorbisfile's vorbis, ogg).
set(PKG_CONFIG_ARGN --static)

# SDL_image reads PNG with its own stb_image, but its package still asks for libpng: there is none to find.
add_library(PNG::PNG INTERFACE IMPORTED)

# The static libraries under the names the desktop's shared ones have.
foreach(lib SDL2 SDL2_image SDL2_ttf SDL2_mixer)
  find_package(${lib} REQUIRED CONFIG)
  if(NOT TARGET ${lib}::${lib} AND TARGET ${lib}::${lib}-static)
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
  endif()
endforeach()

# The page: index.html with the module (index.js, index.wasm) and its packed files (index.data), in build/web.
function(lanestrike_web_page target)
  set(page "${CMAKE_SOURCE_DIR}/web")
  set(font_dir /usr/share/fonts/truetype/dejavu)
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".html"
                        RUNTIME_OUTPUT_DIRECTORY "${LANESTRIKE_WEB_OUTPUT_DIR}")
  target_link_options(${target} PRIVATE
    # The packaged compiler cannot run its HTML minifier (it hands it a list as one argument).
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sMINIFY_HTML=0
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString -lidbfs.js
    # What SDL's audio calls in the compiler's JavaScript library without asking for it (a file: their
    # names begin with a dollar sign, which no command line keeps whole).
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${page}/sdl-library-functions.txt"
    "SHELL:--shell-file ${page}/index.html" "SHELL:--pre-js ${page}/storage.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@${LANESTRIKE_ASSETS_DIR}"
    "SHELL:--preload-file ${font_dir}/DejaVuSans.ttf@${font_dir}/DejaVuSans.ttf"
    "SHELL:--preload-file ${font_dir}/DejaVuSans-Bold.ttf@${font_dir}/DejaVuSans-Bold.ttf")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${assets} "${page}/index.html" "${page}/storage.js"
               "${page}/sdl-library-functions.txt")
endfunction()
