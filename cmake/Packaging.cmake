# Installing and packing. `cmake --install` puts the programs, the language
# packs, the desktop entries and the icons under the prefix;
# `cpack -G DEB` in a build folder makes the Debian package of the same files
# (see scripts/build-deb.sh).
include(GNUInstallDirs)

# Every program of the project that this build has: the desktop and handheld
# programs, the command-line tool and the virtual printer (so that a user can
# try the programs without a printer). tessaly-desk, tessaly-settings and
# their data are installed by shell/.
# The check runs when the whole project has been read, so that a program
# whose folder is added later is installed too.
function(tessaly_install_programs)
  foreach(program tessaly-hand tessaly tessaly-printer-sim)
    if(TARGET ${program})
      install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
  endforeach()
  # The handheld program has a menu entry of its own (with the desktop's icon).
  if(TARGET tessaly-hand)
    install(FILES ${PROJECT_SOURCE_DIR}/handheld/tessaly-hand.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL tessaly_install_programs)

set(CPACK_PACKAGE_NAME tessaly)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tessaly")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configure portable thermal receipt and label printers")
set(CPACK_PACKAGE_DESCRIPTION
  "Tessaly reads, edits and writes the memory switches of ESC/POS-style thermal printers,\n\
manages their NV bit images (logos) and sends firmware, over a serial line, a Bluetooth\n\
serial port, USB or TCP/IP. The package holds the desktop program tessaly-desk with its\n\
language packs, the handheld program tessaly-hand, the command-line tool tessaly for\n\
scripts and fleets of printers, the settings tool, and the virtual printer\n\
tessaly-printer-sim.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # tessaly_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tessaly developers <tessaly@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link (Qt, SQLite, libudev, the C++ runtime) are
# found by dpkg-shlibdeps; Qt's platform plugins are loaded at run time and
# must be named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme")
include(CPack)
