# Run by cpack once it has made the .deb, which it makes again here, for two reasons.
#
# Its Installed-Size counts a link at the size of what it points to: the commands on PATH, links to the programs,
# would count the programs twice. Counted again here as dpkg-gencontrol counts: a file in whole KiB, a link or a
# folder as one, the package's root folder too.
#
# Its files bear the times at which they were built. Here every one bears the date of the history's last entry,
# and dpkg-deb sorts them and dates the archive's members by it, so that one commit makes the same bytes.
list(FILTER CPACK_PACKAGE_FILES INCLUDE REGEX "\\.deb$")
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_ZEMPA_FECHA})
foreach(paquete IN LISTS CPACK_PACKAGE_FILES)
  set(arbol ${paquete}.arbol)
  file(REMOVE_RECURSE ${arbol})
  execute_process(COMMAND dpkg-deb --raw-extract ${paquete} ${arbol} COMMAND_ERROR_IS_FATAL ANY)

  set(kib 1)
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
  execute_process(COMMAND find ${arbol} -exec touch --no-dereference --date=@${CPACK_ZEMPA_FECHA} {} +
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND dpkg-deb --root-owner-group --build ${arbol} ${paquete} OUTPUT_QUIET
                  COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${arbol})
endforeach()
