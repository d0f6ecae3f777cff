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

# The game's two typefaces, cut down to the Latin letters, punctuation, arrows and signs its texts use: the
# whole faces carry many scripts and would take a tenth of the page. They keep the desktop's file names.
find_program(LANESTRIKE_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(lanestrike_font_dir /usr/share/fonts/truetype/dejavu)
set(lanestrike_web_fonts "")
foreach(face DejaVuSans DejaVuSans-Bold)
  set(cut "${CMAKE_BINARY_DIR}/fonts/${face}.ttf")
  add_custom_command(OUTPUT "${cut}"
    COMMAND "${LANESTRIKE_DEBIAN_PYTHON}" -m fontTools.subset "${lanestrike_font_dir}/${face}.ttf"
            "--unicodes=U+0020-007E,U+00A0-017F,U+2000-206F,U+20AC,U+2122,U+2190-21FF,U+2212,U+221A,U+221E,U+2248,U+2260,U+2264,U+2265,U+25A0-25FF,U+2600-26FF,U+FFFD"
            "--layout-features=*" "--output-file=${cut}"
    DEPENDS "${lanestrike_font_dir}/${face}.ttf" VERBATIM)
  list(APPEND lanestrike_web_fonts "${cut}")
endforeach()
add_custom_target(lanestrike_web_fonts DEPENDS ${lanestrike_web_fonts})

# The page: index.html with the module (index.js, index.wasm) and its packed files (index.data), in build/web.
function(lanestrike_web_page target)
  set(page "${CMAKE_SOURCE_DIR}/web")
  set(font_dir "${lanestrike_font_dir}")
  set(fonts "${CMAKE_BINARY_DIR}/fonts")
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
    "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@${font_dir}/DejaVuSans.ttf"
    "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@${font_dir}/DejaVuSans-Bold.ttf")
  add_dependencies(${target} lanestrike_web_fonts)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${assets} ${lanestrike_web_fonts} "${page}/index.html"
               "${page}/storage.js" "${page}/sdl-library-functions.txt")
endfunction()
