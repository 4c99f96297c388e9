# The README's picture of the floors is the one cmake/floors.txt makes: regenerate it with
#   cmake -DMODE=diagram -P cmake/check_layers.cmake
# and paste it between the README's floor-plan markers.
#   cmake -DSOURCE_DIR=<repo> -P readme_floor_diagram_test.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DMODE=diagram -P ${SOURCE_DIR}/cmake/check_layers.cmake
                ERROR_VARIABLE _made OUTPUT_VARIABLE _out RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "the diagram could not be made:\n${_made}${_out}")
endif()
string(STRIP "${_made}" _made)
file(READ "${SOURCE_DIR}/README.md" _readme)
string(REGEX MATCH "<!-- floor plan: begin -->\n(.*)\n<!-- floor plan: end -->" _block "${_readme}")
if(NOT _block)
  message(FATAL_ERROR "README.md has no floor-plan markers")
endif()
set(_shown "${CMAKE_MATCH_1}")
string(STRIP "${_shown}" _shown)
if(NOT _shown STREQUAL _made)
  message(FATAL_ERROR "README.md's floor plan differs from cmake/floors.txt; it should read:\n${_made}")
endif()
