# The floor checker on small trees of its own: a clean one passes; an include up the plan, one
# sideways between two folders of the same floor, an edge the code never uses and a circle in
# the plan are each refused, naming what broke the plan.
#   cmake -DCHECKER=<repo>/cmake/check_layers.cmake -DWORK_DIR=<scratch> -P floor_plan_test.cmake
set(_plan "base:\nleft: base\nright: base\ntop: base left\n")

function(make_tree dir)
  file(REMOVE_RECURSE "${dir}")
  file(WRITE "${dir}/base/base.h" "#pragma once\n")
  file(WRITE "${dir}/left/left.h" "#include \"base/base.h\"\n")
  file(WRITE "${dir}/right/right.h" "#include \"base/base.h\"\n")
  file(WRITE "${dir}/top/top.cpp" "#include \"left/left.h\"\n#include \"base/base.h\"\n")
endfunction()

# Runs the checker; sets ${out_var} to its output and ${ok_var} to whether it passed.
function(check dir plan ok_var out_var)
  file(WRITE "${dir}/floors.txt" "${plan}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${dir} -DFLOORS_FILE=${dir}/floors.txt -P ${CHECKER}
                  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(_rc EQUAL 0)
    set(${ok_var} TRUE PARENT_SCOPE)
  else()
    set(${ok_var} FALSE PARENT_SCOPE)
  endif()
  set(${out_var} "${_out}${_err}" PARENT_SCOPE)
endfunction()

function(expect_refused what dir plan fragment)
  check("${dir}" "${plan}" _ok _out)
  if(_ok)
    message(FATAL_ERROR "${what}: the checker passed it")
  endif()
  string(FIND "${_out}" "${fragment}" _at)
  if(_at LESS 0)
    message(FATAL_ERROR "${what}: the checker's message does not say \"${fragment}\":\n${_out}")
  endif()
endfunction()

set(_dir "${WORK_DIR}/floor_plan")

make_tree("${_dir}")
check("${_dir}" "${_plan}" _ok _out)
if(NOT _ok)
  message(FATAL_ERROR "a tree that keeps its plan was refused:\n${_out}")
endif()

make_tree("${_dir}")
file(APPEND "${_dir}/base/base.h" "#include \"top/top.h\"\n")
expect_refused("an include up the plan" "${_dir}" "${_plan}" "base may not include top")

make_tree("${_dir}")
file(APPEND "${_dir}/left/left.h" "#include \"right/right.h\"\n")
expect_refused("a sideways include" "${_dir}" "${_plan}" "left may not include right")

make_tree("${_dir}")
expect_refused("an edge nothing uses" "${_dir}" "${_plan}right: base left\n" "right is allowed left")

make_tree("${_dir}")
expect_refused("a circle in the plan" "${_dir}" "base: top\nleft: base\nright: base\ntop: base left\n" "in a circle")

file(REMOVE_RECURSE "${_dir}")
