cmake_minimum_required(VERSION 3.25)
# The check of the waits (comprobar.cmake) over copies of the window-wait helpers with a fault
# planted in each, every one of which would give the tests Qt's five seconds: each copy must
# fail the check naming the fault; the copy left whole must pass it.
# Usage: cmake -DFUENTES=<the tests' folder> -DTEMPORAL=<a folder to work in> -P plantadas.cmake
set(propia ${FUENTES}/support/esperas_ventana.h)
file(READ ${propia} original)
string(RANDOM LENGTH 8 azar)
set(raiz ${TEMPORAL}/esperas_plantadas_${azar})

# Runs the check over `texto` as the helper; its result in r, its words in salida.
function(comprobar nombre texto)
  file(WRITE ${raiz}/${nombre}/support/esperas_ventana.h "${texto}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DFUENTES=${raiz}/${nombre}
                          -P ${CMAKE_CURRENT_LIST_DIR}/comprobar.cmake
                  RESULT_VARIABLE resultado OUTPUT_VARIABLE palabras ERROR_VARIABLE palabras)
  set(r ${resultado} PARENT_SCOPE)
  set(salida "${palabras}" PARENT_SCOPE)
endfunction()

comprobar(entera "${original}")
if(NOT r STREQUAL "0")
  file(REMOVE_RECURSE ${raiz})
  message(FATAL_ERROR "the check fails the helpers as they are:\n${salida}")
endif()

# Each fault: what it replaces in the helpers, with what, and what the check must then say.
set(faltas
  "qWaitForWindowExposed(w, ms)" "qWaitForWindowExposed(w)"
  "qWaitForWindowExposed(...) is given \"w\" last"
  "qWaitForWindowActive(w, ms)" "qWaitForWindowActive(w, 5000)"
  "qWaitForWindowActive(...) is given \"5000\" last"
  "qWaitFor(resuelta, ms)" "qWaitFor(resuelta, ms / 24)"
  "qWaitFor(...) is given \"ms / 24\" last"
  "bool EsperarActiva(W* w, int ms = kPlazoEventoMs)" "bool EsperarActiva(W* w, int ms = 5000)"
  "a helper's deadline is \"int ms = 5000\"")
set(malas "")
set(k 0)
list(LENGTH faltas total)
while(k LESS total)
  list(GET faltas ${k} antes)
  math(EXPR k "${k} + 1")
  list(GET faltas ${k} despues)
  math(EXPR k "${k} + 1")
  list(GET faltas ${k} dicho)
  math(EXPR k "${k} + 1")
  string(FIND "${original}" "${antes}" donde)
  if(donde EQUAL -1)
    string(APPEND malas "\n  the helpers no longer hold \"${antes}\": this check needs its faults anew")
    continue()
  endif()
  string(REPLACE "${antes}" "${despues}" texto "${original}")
  comprobar(falta_${k} "${texto}")
  string(FIND "${salida}" "${dicho}" visto)
  if(r STREQUAL "0" OR visto EQUAL -1)
    string(APPEND malas "\n  \"${despues}\" for \"${antes}\": exit ${r}, without \"${dicho}\":\n${salida}")
  endif()
endwhile()
file(REMOVE_RECURSE ${raiz})
if(NOT malas STREQUAL "")
  message(FATAL_ERROR "The check of the waits let a helper's lost deadline pass:${malas}")
endif()
message(STATUS "each helper's lost deadline fails the check of the waits, naming it")
