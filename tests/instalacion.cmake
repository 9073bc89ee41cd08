# The program installed under a scratch prefix, as `cmake --install` installs it on a
# player's desktop: the program, its menu entry, its icon and its manual where the desktop
# and the program look for them, and the example base file beside the manual; then the
# installed program, started from elsewhere, finds its manual and puts it in the player's
# folder.
# cmake -DBUILD=<build folder> -DDESTINO=<scratch folder> -DBINDIR=.. -DDATADIR=.. -P instalacion.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${DESTINO})
set(prefijo ${DESTINO}/prefijo)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefijo}
                RESULT_VARIABLE r OUTPUT_QUIET)
if(r)
  message(FATAL_ERROR "cmake --install failed: ${r}")
endif()
set(entrada ${prefijo}/${DATADIR}/applications/marvento.desktop)
foreach(f ${prefijo}/${BINDIR}/marvento ${entrada}
        ${prefijo}/${DATADIR}/icons/hicolor/scalable/apps/marvento.svg
        ${prefijo}/${DATADIR}/marvento/ayudaMarvento.pdf
        ${prefijo}/${DATADIR}/marvento/ejemplo_base.xml)
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(STRINGS ${entrada} lineas)
foreach(l "Type=Application" "Name=Marvento" "Exec=marvento" "Icon=marvento" "Terminal=false")
  if(NOT l IN_LIST lineas)
    message(FATAL_ERROR "the menu entry lacks ${l}")
  endif()
endforeach()
list(FILTER lineas INCLUDE REGEX "^Comment=Sistemas de apuestas para La Quiniela")
if(NOT lineas)
  message(FATAL_ERROR "the menu entry lacks its Spanish comment")
endif()

# The window program runs until it is closed: it is closed once the manual is in the player's
# folder, or seen to end without it, however long its start takes here (two minutes at most,
# so that a program that hangs does not outlive the test).
set(manual ${DESTINO}/datos/Marvento/Marvento/ayudaMarvento.pdf)
file(MAKE_DIRECTORY ${DESTINO}/otra)
execute_process(
  COMMAND sh -c [[
    timeout 120 env HOME="$1" XDG_DATA_HOME="$1/datos" XDG_CONFIG_HOME="$1/config" \
      QT_QPA_PLATFORM=offscreen "$2" >/dev/null 2>&1 &
    programa=$!
    until [ -f "$3" ] || ! kill -0 "$programa" 2>/dev/null; do sleep 0.05; done
    kill "$programa" 2>/dev/null
    wait "$programa"
  ]] instalacion ${DESTINO} ${prefijo}/${BINDIR}/marvento ${manual}
  WORKING_DIRECTORY ${DESTINO}/otra RESULT_VARIABLE r)
if(NOT EXISTS ${manual})
  message(FATAL_ERROR "the installed program did not find its manual (${r})")
endif()
file(REMOVE_RECURSE ${DESTINO})
