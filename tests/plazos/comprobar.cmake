# Runs the program of planted waits (plazo_qtest) with a limit of 5 s for each test function,
# shorter than three of its waits' deadlines of 2 s: each wait that never sees its condition
# must fail at its own deadline, naming the condition, and the program end by itself.
# Usage: cmake -DQTEST=<plazo_qtest> -P comprobar.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -E env QTEST_FUNCTION_TIMEOUT=5000 ${QTEST}
  RESULT_VARIABLE r OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
if(r STREQUAL "0")
  message(FATAL_ERROR "${QTEST}: a program with two waits that never end well exited 0:\n${salida}")
endif()
set(plazo "The wait's deadline of 2000 ms passed without what it waited for: ")
foreach(esperado
    "PASS   : PlazoPlantado::LlegaATiempo()"
    "${plazo}nunca_"
    "FAIL!  : PlazoPlantado::NuncaLlega() 'nunca_' returned FALSE"
    "${plazo}(cuenta_) == (1)"
    "FAIL!  : PlazoPlantado::NuncaIguala() Compared values are not the same"
    "Totals: 3 passed, 2 failed")
  string(FIND "${salida}" "${esperado}" donde)
  if(donde EQUAL -1)
    message(FATAL_ERROR "${QTEST} exited ${r} without \"${esperado}\":\n${salida}")
  endif()
endforeach()
message(STATUS "${QTEST}: each wait failed at its own deadline, naming what it waited for")
