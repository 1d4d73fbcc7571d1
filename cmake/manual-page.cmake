# quillmere_manual_page(PAGE): the manual page PAGE (a file of the build, section 1),
# compressed as manual pages are installed, made with the build and installed.
function(quillmere_manual_page page)
  get_filename_component(name ${page} NAME)
  add_custom_command(OUTPUT ${page}.gz COMMAND gzip -9nkf ${page} DEPENDS ${page} VERBATIM)
  add_custom_target(${name}_manual ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT programs)
endfunction()
