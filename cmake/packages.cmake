# The packages CPack makes: on Linux a .deb, its dependencies found by dpkg-shlibdeps; on
# Windows a .zip holding the 64-bit and the 32-bit programs side by side, and the README. The
# .zip is made from the Windows test build, which takes the programs as they are shipped from
# QUILLMERE_X64_BUILD and QUILLMERE_I686_BUILD (built windows-x64 and windows-i686 presets).
set(CPACK_PACKAGE_NAME quillmere)
set(CPACK_PACKAGE_VENDOR Orwend)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "compares the files of pairs of drives")
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(QUILLMERE_X64_BUILD "" CACHE PATH "The 64-bit build whose programs the .zip holds")
  set(QUILLMERE_I686_BUILD "" CACHE PATH "The 32-bit build whose programs the .zip holds")
  install(FILES README.md DESTINATION . COMPONENT documents)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME quillmere-${PROJECT_VERSION}-windows)
  set(CPACK_INSTALL_CMAKE_PROJECTS
    "${QUILLMERE_X64_BUILD};Quillmere;programs;/x64"
    "${QUILLMERE_I686_BUILD};Quillmere;programs;/x86"
    "${CMAKE_BINARY_DIR};Quillmere;documents;/")
else()
  set(QUILLMERE_MAINTAINER "Orwend <quillmere@orwend.example>" CACHE STRING
    "The maintainer the .deb names")
  # The package's documents, as Debian keeps them: the README, the copyright and, compressed, the
  # changelog.
  set(doc ${CMAKE_INSTALL_DATAROOTDIR}/doc/quillmere)
  set(changelog ${CMAKE_BINARY_DIR}/debian/changelog)
  configure_file(cmake/debian/changelog.in ${changelog} @ONLY)
  add_custom_command(OUTPUT ${changelog}.gz COMMAND gzip -9nkf ${changelog}
    DEPENDS ${changelog} VERBATIM)
  add_custom_target(quillmere_changelog ALL DEPENDS ${changelog}.gz)
  install(FILES README.md cmake/debian/copyright ${changelog}.gz DESTINATION ${doc}
    COMPONENT programs)
  set(CPACK_GENERATOR DEB)
  # The prefix the programs were built for, so that they know themselves installed.
  set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUILLMERE_MAINTAINER})
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_PACKAGE_DESCRIPTION
    "Quillmere lists every file on each of up to 14 pairs of drives, matches them\n"
    "by their path below the root, decides without reading content whether\n"
    "same-named files are identical, and reports the files found on one drive only\n"
    "and the files that differ. It comes as a window (quillmere) and as a\n"
    "command-line comparison of two folders (quillmere-compare).")
  string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
endif()

include(CPack)
