# Runs the built game twice in an offscreen window with the same seed and --fixed-step and
# checks that the two screenshots are the same file, byte for byte. Each run gets a fresh data
# folder, so neither sees what the other saved.
#   cmake -DGAME=path/to/courtside -DWORK=scratch/dir -P fixed_step_repeat.cmake
if(NOT GAME OR NOT WORK)
  message(FATAL_ERROR "GAME and WORK must be given")
endif()
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
file(REMOVE_RECURSE "${WORK}")
set(hashes "")
foreach(run 1 2)
  file(MAKE_DIRECTORY "${WORK}/data${run}")
  execute_process(
    COMMAND "${GAME}" --scene GameTennis --mode quick --autoplay --seed 7 --fixed-step --frames 330
            --data-dir "${WORK}/data${run}" --screenshot "${WORK}/shot${run}.png"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT EXISTS "${WORK}/shot${run}.png")
    message(FATAL_ERROR "run ${run} failed (${rc}):\n${out}\n${err}")
  endif()
  file(SHA256 "${WORK}/shot${run}.png" h)
  list(APPEND hashes ${h})
endforeach()
list(GET hashes 0 first)
list(GET hashes 1 second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "two runs with --seed 7 --fixed-step drew different pictures: ${WORK}/shot1.png, ${WORK}/shot2.png")
endif()
message(STATUS "both runs drew ${first}")
