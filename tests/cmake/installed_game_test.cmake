# Installs the game to a scratch prefix, moves the prefix elsewhere, and plays it from there: a
# headless quick match to its end, then a windowed (offscreen) run whose interface text must come
# from the font installed beside the game, not from the folder the build read it in.
#   cmake -DBUILD_DIR=build -DWORK=scratch/dir -P installed_game_test.cmake
if(NOT BUILD_DIR OR NOT WORK)
  message(FATAL_ERROR "BUILD_DIR and WORK must be given")
endif()
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${WORK}/installed"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}\n${err}")
endif()
file(RENAME "${WORK}/installed" "${WORK}/moved")
set(game "${WORK}/moved/bin/courtside")
file(GLOB_RECURSE fonts RELATIVE "${WORK}/moved" "${WORK}/moved/*.ttf")
if(NOT fonts)
  message(FATAL_ERROR "the prefix holds no font")
endif()

file(MAKE_DIRECTORY "${WORK}/data-headless" "${WORK}/data-window")
execute_process(COMMAND "${game}" --headless --mode quick --autoplay --seed 3 --data-dir "${WORK}/data-headless"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game's headless match failed (${rc}):\n${out}\n${err}")
endif()

execute_process(COMMAND "${game}" --frames 60 --data-dir "${WORK}/data-window" --screenshot "${WORK}/shot.png"
                        --log "${WORK}/window.log"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS "${WORK}/shot.png")
  message(FATAL_ERROR "the installed game's windowed run failed (${rc}):\n${out}\n${err}")
endif()
file(READ "${WORK}/window.log" log)
foreach(font IN LISTS fonts)
  string(FIND "${log}" "UI font '${WORK}/moved/${font}' read" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the windowed run did not read ${font} from the prefix:\n${log}")
  endif()
endforeach()
if(log MATCHES "could not be read")
  message(FATAL_ERROR "the windowed run lacked a font:\n${log}")
endif()
message(STATUS "the installed game played from ${WORK}/moved: ${fonts}")
