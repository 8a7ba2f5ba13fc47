# Run by cpack once it has made the .deb, whose Installed-Size counts a link at the size of what it points to: the
# commands on PATH, links to the programs, would count the programs twice. Counted again here as dpkg-gencontrol
# counts: a file in whole KiB, a link or a folder as one.
list(FILTER CPACK_PACKAGE_FILES INCLUDE REGEX "\\.deb$")
foreach(paquete IN LISTS CPACK_PACKAGE_FILES)
  set(arbol ${paquete}.arbol)
  file(REMOVE_RECURSE ${arbol})
  execute_process(COMMAND dpkg-deb --raw-extract ${paquete} ${arbol} COMMAND_ERROR_IS_FATAL ANY)

  set(kib 0)
  file(GLOB_RECURSE entradas LIST_DIRECTORIES true ${arbol}/*)
  list(FILTER entradas EXCLUDE REGEX "^${arbol}/DEBIAN(/|$)")
  foreach(entrada IN LISTS entradas)
    if(IS_SYMLINK ${entrada} OR IS_DIRECTORY ${entrada})
      math(EXPR kib "${kib} + 1")
    else()
      file(SIZE ${entrada} bytes)
      math(EXPR kib "${kib} + (${bytes} + 1023) / 1024")
    endif()
  endforeach()

  file(READ ${arbol}/DEBIAN/control control)
  string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control "${control}")
  file(WRITE ${arbol}/DEBIAN/control "${control}")
  execute_process(COMMAND dpkg-deb --root-owner-group --build ${arbol} ${paquete} OUTPUT_QUIET
                  COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${arbol})
endforeach()
