# The browser build (emcmake): the libraries the desktop build takes from pkg-config come from
# the WebAssembly builds scripts/web made of Debian's sources, under COURTSIDE_WEB_PREFIX, as the
# same imported targets, so the rest of the build does not know which one it got. OpenGL ES 3 is
# WebGL 2 and EGL is Emscripten's own; GLM and stb are header-only (stb's implementations are
# compiled into the game here, as the desktop's -lstb carries them).
set(COURTSIDE_WEB_PREFIX "" CACHE PATH "Where scripts/web installed the WebAssembly libraries")
if(NOT COURTSIDE_WEB_PREFIX)
  message(FATAL_ERROR "The browser build is made by scripts/web (it sets COURTSIDE_WEB_PREFIX)")
endif()

function(courtside_web_library name)
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARGN}")
endfunction()

set(_web_include ${COURTSIDE_WEB_PREFIX}/include)
# GLM and stb from Debian's header packages, without the rest of the desktop's /usr/include.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/headers)
file(CREATE_LINK /usr/include/glm ${CMAKE_BINARY_DIR}/headers/glm SYMBOLIC)
file(CREATE_LINK /usr/include/stb ${CMAKE_BINARY_DIR}/headers/stb SYMBOLIC)

courtside_web_library(PkgConfig::SDL2 ${_web_include} ${_web_include}/SDL2 ${CMAKE_BINARY_DIR}/headers)
target_link_libraries(PkgConfig::SDL2 INTERFACE ${COURTSIDE_WEB_PREFIX}/lib/libSDL2.a)
courtside_web_library(PkgConfig::SDL2_MIXER ${_web_include}/SDL2)
target_link_libraries(PkgConfig::SDL2_MIXER INTERFACE ${COURTSIDE_WEB_PREFIX}/lib/libSDL2_mixer.a)
courtside_web_library(PkgConfig::GLES)
courtside_web_library(PkgConfig::EGL)
courtside_web_library(PkgConfig::BULLET ${_web_include}/bullet)
target_link_libraries(PkgConfig::BULLET INTERFACE ${COURTSIDE_WEB_PREFIX}/lib/libbullet.a)
courtside_web_library(PkgConfig::SQLITE ${_web_include})
target_link_libraries(PkgConfig::SQLITE INTERFACE ${COURTSIDE_WEB_PREFIX}/lib/libsqlite3.a)
add_library(courtside_stb STATIC ${CMAKE_SOURCE_DIR}/app/web/stb_implementation.c)
target_include_directories(courtside_stb PUBLIC ${CMAKE_BINARY_DIR}/headers/stb)
add_library(PkgConfig::STB INTERFACE IMPORTED)
target_link_libraries(PkgConfig::STB INTERFACE courtside_stb)
add_library(Threads::Threads INTERFACE IMPORTED)

# A phone downloads the code: the game is built for size (the frame's own work is well under a
# millisecond, so the speed it gives up does not show). -O3 here makes a build to compare with.
set(COURTSIDE_WEB_OPTIMIZE "-Os" CACHE STRING "The browser build's optimisation flag (-Os, or -O3 to compare)")
set(CMAKE_C_FLAGS_RELEASE "${COURTSIDE_WEB_OPTIMIZE} -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "${COURTSIDE_WEB_OPTIMIZE} -DNDEBUG")

# The page: the game's .js, .wasm and .data beside our own index.html. The fonts are cut down
# from DejaVu (COURTSIDE_FONT_DIR) to what the game can draw: its texts (ASCII, the dash, the key hints'
# arrows) and the letters players type in names (Latin-1 and Latin Extended-A); a letter outside
# them is drawn as a question mark.
set(COURTSIDE_WEB_GLYPHS "U+0020-007E,U+00A0-017F,U+2013-2014,U+2018-201D,U+2022,U+2026,U+20AC,U+2190-2193")
function(courtside_web_fonts out)
  set(fonts ${COURTSIDE_FONT_DIR})
  set(made "")
  foreach(face DejaVuSans DejaVuSans-Bold)
    set(font ${CMAKE_BINARY_DIR}/fonts/${face}.ttf)
    add_custom_command(OUTPUT ${font}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
      COMMAND pyftsubset ${fonts}/${face}.ttf --unicodes=${COURTSIDE_WEB_GLYPHS} --no-hinting
              --output-file=${font}
      DEPENDS ${fonts}/${face}.ttf VERBATIM)
    list(APPEND made ${font})
  endforeach()
  set(${out} ${made} PARENT_SCOPE)
endfunction()

function(courtside_web_page target)
  courtside_web_fonts(subset_fonts)
  add_custom_target(courtside_web_fonts DEPENDS ${subset_fonts})
  add_dependencies(${target} courtside_web_fonts)
  file(WRITE ${CMAKE_BINARY_DIR}/sdl_js_helpers.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  set(fonts ${COURTSIDE_FONT_DIR})
  target_link_options(${target} PRIVATE
    -sFULL_ES3 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    ${COURTSIDE_WEB_OPTIMIZE} -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sMALLOC=emmalloc
    # SDL's browser audio resumes its context with these two JavaScript helpers (in a file, as
    # the names' dollar signs would not survive make and the shell).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/sdl_js_helpers.json
    -lidbfs.js
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/app/web/storage.js"
    # The fonts keep their desktop paths in the page's file system.
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/fonts/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/fonts/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf")
  set_target_properties(${target} PROPERTIES LINK_DEPENDS "${CMAKE_SOURCE_DIR}/app/web/storage.js;${subset_fonts}")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/app/web/index.html
            $<TARGET_FILE_DIR:${target}>/index.html)
endfunction()
