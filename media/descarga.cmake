# Downloads, checks and unpacks the packages of sources.txt, each into DESCARGAS/<prefix>-<version>.
#   cmake -DDESCARGAS=<folder> -P descarga.cmake
cmake_minimum_required(VERSION 3.25)

function(ejecuta carpeta)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${carpeta} RESULT_VARIABLE fallo OUTPUT_VARIABLE texto
                  ERROR_VARIABLE texto)
  if(fallo)
    list(JOIN ARGN " " orden)
    message(FATAL_ERROR "${orden}: ${fallo}\n${texto}")
  endif()
endfunction()

function(descarga prefijo registro paquete version suma carpeta)
  set(destino ${DESCARGAS}/${prefijo}-${version})
  if(EXISTS ${destino})
    return()
  endif()
  message(STATUS "Downloading ${paquete} ${version}")
  set(obra ${DESCARGAS}/incompleto)
  file(REMOVE_RECURSE ${obra})
  file(MAKE_DIRECTORY ${obra})
  if(registro STREQUAL "npm")
    ejecuta(${obra} npm pack --ignore-scripts ${paquete}@${version})
  else()
    ejecuta(${obra} apt-get download ${paquete}=${version})
  endif()

  file(GLOB archivo ${obra}/*.tgz ${obra}/*.deb)
  file(SHA256 ${archivo} hallada)
  if(NOT hallada STREQUAL suma)
    message(FATAL_ERROR "${paquete} ${version} has the checksum ${hallada}, not ${suma}")
  endif()
  if(registro STREQUAL "npm")
    file(ARCHIVE_EXTRACT INPUT ${archivo} DESTINATION ${obra}/contenido)
  else()
    ejecuta(${obra} dpkg -x ${archivo} contenido)
  endif()
  # The folder appears whole or not at all, so an interrupted download is never taken for a finished one.
  file(RENAME ${obra}/contenido/${carpeta} ${destino})
  file(REMOVE_RECURSE ${obra})
endfunction()

# Several builds may share the folder.
file(MAKE_DIRECTORY ${DESCARGAS})
file(LOCK ${DESCARGAS} DIRECTORY)

file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/sources.txt filas ENCODING UTF-8 REGEX "^[a-z]")
foreach(fila IN LISTS filas)
  string(REPLACE " | " ";" campos "${fila}")
  descarga(${campos})
endforeach()
