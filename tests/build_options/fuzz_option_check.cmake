# Configures the project in a fresh folder with the fuzz targets asked for
# where they cannot be built, and expects each configuration to fail with a
# message that names the reason.
#   cmake -DSOURCE_DIR=<project> -DWORK_DIR=<scratch folder> -P fuzz_option_check.cmake

find_program(CLANGXX clang++)
find_program(GXX g++)
set(failures "")

# configure(<name> <expected message> <compiler> <options...>)
function(configure name expected compiler)
  if(NOT compiler)
    message(STATUS "${name}: skipped, no such compiler")
    return()
  endif()
  set(dir "${WORK_DIR}/${name}")
  file(REMOVE_RECURSE "${dir}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${dir}" -G Ninja -DCMAKE_CXX_COMPILER=${compiler} ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(REMOVE_RECURSE "${dir}")
  if(result EQUAL 0)
    set(failures "${failures}\n${name}: the configuration succeeded" PARENT_SCOPE)
  elseif(NOT err MATCHES "${expected}")
    set(failures "${failures}\n${name}: failed without saying \"${expected}\":\n${err}" PARENT_SCOPE)
  endif()
endfunction()

configure(tests-off-clang "TESSALY_FUZZ=ON needs TESSALY_BUILD_TESTS=ON" "${CLANGXX}"
          -DTESSALY_FUZZ=ON -DTESSALY_BUILD_TESTS=OFF)
configure(tests-off-gcc "TESSALY_FUZZ=ON needs TESSALY_BUILD_TESTS=ON" "${GXX}"
          -DTESSALY_FUZZ=ON -DTESSALY_BUILD_TESTS=OFF)
configure(gcc "TESSALY_FUZZ=ON needs clang" "${GXX}" -DTESSALY_FUZZ=ON -DTESSALY_BUILD_TESTS=ON)

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
