# Runs each planted-skip program as a person would, outside ctest, and fails unless it exits
# non-zero naming the skipped test. Their output is not passed on: ctest's own guard would
# take its skip lines for a skip of this check.
function(comprobar programa esperado)
  execute_process(COMMAND ${programa} RESULT_VARIABLE r OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
  if(r STREQUAL "0")
    message(FATAL_ERROR "${programa}: a test program with a skipped test exited 0")
  endif()
  string(FIND "${salida}" "${esperado}" donde)
  if(donde EQUAL -1)
    string(REPLACE "SKIP" "S.KIP" salida "${salida}")
    message(FATAL_ERROR "${programa} exited ${r} without \"${esperado}\":\n${salida}")
  endif()
  message(STATUS "${programa}: exit ${r}, \"${esperado}\"")
endfunction()

comprobar("${GTEST}" "SaltoPlantado.Salta skipped")
comprobar("${QTEST}" "QSKIP fails the test (a skipped test tested nothing): falta un requisito")
