# Every test waits for a window through support/esperas_ventana.h, with the deadline that only
# catches a hang: a call to Qt Test's own waits for a window anywhere else in the tests'
# sources would give the window Qt's five seconds, which a busy machine can exceed.
# Usage: cmake -DFUENTES=<the tests' folder> -P comprobar.cmake
file(GLOB_RECURSE fuentes ${FUENTES}/*.cpp ${FUENTES}/*.h)
list(LENGTH fuentes n)
if(n EQUAL 0)
  message(FATAL_ERROR "no test sources under ${FUENTES}")
endif()
set(propia ${FUENTES}/support/esperas_ventana.h)
set(llamadas "")
set(k 0)
foreach(f ${fuentes})
  if(f STREQUAL propia)
    continue()
  endif()
  file(READ ${f} texto)
  # One line at a time, its semicolons and brackets kept out of CMake's lists.
  string(REPLACE ";" "," texto "${texto}")
  string(REPLACE "[" "(" texto "${texto}")
  string(REPLACE "]" ")" texto "${texto}")
  string(REPLACE "\n" ";" lineas "${texto}")
  set(numero 0)
  foreach(l IN LISTS lineas)
    math(EXPR numero "${numero} + 1")
    if(l MATCHES "qWaitForWindow(Exposed|Active)")
      file(RELATIVE_PATH r ${FUENTES} ${f})
      string(STRIP "${l}" l)
      string(APPEND llamadas "\n  ${r}:${numero}: ${l}")
      math(EXPR k "${k} + 1")
    endif()
  endforeach()
endforeach()
if(k GREATER 0)
  message(FATAL_ERROR "${k} waits for a window with Qt's own time-out, not through "
                      "support/esperas_ventana.h (prueba::EsperarExpuesta, "
                      "prueba::EsperarActiva):${llamadas}")
endif()
message(STATUS "${n} test sources, every wait for a window with the deadline of a hang")
