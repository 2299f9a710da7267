cmake_minimum_required(VERSION 3.25)
# Installs the build into PREFIX and checks what is there.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(missing)
foreach(program ${PROGRAMS})
  if(NOT EXISTS ${PREFIX}/bin/${program})
    list(APPEND missing bin/${program})
  endif()
endforeach()
foreach(pack ${PACKS})
  if(NOT EXISTS ${PREFIX}/share/tessaly/translations/${pack}.qm)
    list(APPEND missing share/tessaly/translations/${pack}.qm)
  endif()
endforeach()
foreach(size 16 32 48 64 128 256)
  if(NOT EXISTS ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/tessaly-desk.png)
    list(APPEND missing share/icons/hicolor/${size}x${size}/apps/tessaly-desk.png)
  endif()
endforeach()
foreach(program tessaly-desk tessaly-hand)
  if(program IN_LIST PROGRAMS AND NOT EXISTS ${PREFIX}/share/applications/${program}.desktop)
    list(APPEND missing share/applications/${program}.desktop)
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not installed: ${missing}")
endif()

# The command-line tool runs from the install tree without a display.
if("tessaly" IN_LIST PROGRAMS)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${PREFIX}/bin/tessaly --version
                  OUTPUT_VARIABLE version RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT version MATCHES "^tessaly [0-9]")
    message(FATAL_ERROR "installed tessaly does not run: '${version}' (${result})")
  endif()
endif()

# A program in bin/ finds the packs in share/tessaly/translations: the probe,
# put where tessaly-desk is, loads the German pack for a German user.
file(COPY ${PROBE} DESTINATION ${PREFIX}/bin)
get_filename_component(probe_name ${PROBE} NAME)
execute_process(COMMAND ${CMAKE_COMMAND} -E env LANGUAGE= LC_ALL=de_DE.UTF-8 ${PREFIX}/bin/${probe_name}
                OUTPUT_VARIABLE chosen RESULT_VARIABLE result)
string(STRIP "${chosen}" chosen)
if(NOT result EQUAL 0 OR NOT chosen STREQUAL "German ${PREFIX}/share/tessaly/translations/German.qm")
  message(FATAL_ERROR "installed packs not found from bin/: '${chosen}' (${result})")
endif()
file(REMOVE_RECURSE ${PREFIX})
