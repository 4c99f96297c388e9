# The floors of the game, from the engine up. A folder may include its own headers and those of
# any folder on a lower floor; folders on one floor stay apart. Run at configure time and as a
# test:  cmake -DSOURCE_DIR=<repo> -P cmake/check_layers.cmake
# Each folder with its floor; a higher number stands on the lower ones.
set(COURTSIDE_FLOORS
  platform=0 core=1 uikit=2 services=3 scenery=4 ui=5 customization=6 players=7
  match=8 frontend=8 content=9 app=10)

if(NOT SOURCE_DIR)
  set(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/..")
endif()

set(_folders "")
foreach(_entry IN LISTS COURTSIDE_FLOORS)
  string(REPLACE "=" ";" _pair "${_entry}")
  list(GET _pair 0 _name)
  list(GET _pair 1 _rank)
  set(_rank_${_name} ${_rank})
  list(APPEND _folders ${_name})
endforeach()

set(_violations "")
foreach(_folder IN LISTS _folders)
  file(GLOB_RECURSE _files "${SOURCE_DIR}/${_folder}/*.h" "${SOURCE_DIR}/${_folder}/*.cpp")
  foreach(_file IN LISTS _files)
    file(STRINGS "${_file}" _includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z_]+/")
    foreach(_line IN LISTS _includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([a-z_]+)/.*" "\\1" _target "${_line}")
      if(_target STREQUAL _folder OR NOT DEFINED _rank_${_target})
        continue()
      endif()
      if(NOT _rank_${_target} LESS _rank_${_folder})
        file(RELATIVE_PATH _rel "${SOURCE_DIR}" "${_file}")
        string(STRIP "${_line}" _line)
        list(APPEND _violations "  ${_rel}: ${_line}  (${_folder} may not include ${_target})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(_violations)
  list(LENGTH _violations _count)
  list(JOIN _violations "\n" _text)
  message(FATAL_ERROR "${_count} include(s) against the floors of the game:\n${_text}\n"
                      "See the layout section of README.md.")
endif()
