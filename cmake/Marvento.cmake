# Helpers that turn a folder into a library, so a new file needs no CMake edit.

function(mv_core name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(srcs)
    add_library(mv_${name} STATIC ${srcs})
    target_include_directories(mv_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(mv_${name} PUBLIC ${ARGN})
    if(MARVENTO_SANITIZE)
      # The core is where the tests spend their time (the engine, the analysis, the readers):
      # unoptimised, it ran them several times slower under the sanitizers. -O1 keeps every
      # check the sanitizers make; without tail calls, a report's stack keeps its callers.
      target_compile_options(mv_${name} PRIVATE -O1 -fno-optimize-sibling-calls)
    endif()
  else()
    add_library(mv_${name} INTERFACE)
    target_include_directories(mv_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(mv_${name} INTERFACE ${ARGN})
  endif()
endfunction()

function(mv_windows name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  if(NOT srcs)
    set(srcs ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(mvw_${name} STATIC ${srcs})
  set_target_properties(mvw_${name} PROPERTIES AUTOMOC ON)
  # A header added to (or removed from) the folder is found by the glob at the next build,
  # but moc's step reruns only when its output is missing or a file it read changed: its
  # output goes when the folder's list of headers changes, and only then, so that a
  # configure alone re-mocs and relinks nothing.
  set(hdrs ${srcs})
  list(FILTER hdrs INCLUDE REGEX "\\.h$")
  string(JOIN "\n" nueva ${hdrs})
  set(lista ${CMAKE_BINARY_DIR}/mvw_${name}_autogen_cabeceras.txt)
  set(vieja "")
  if(EXISTS ${lista})
    file(READ ${lista} vieja)
  endif()
  if(NOT vieja STREQUAL nueva)
    file(REMOVE ${CMAKE_BINARY_DIR}/mvw_${name}_autogen/mocs_compilation.cpp)
    file(WRITE ${lista} "${nueva}")
  endif()
  target_include_directories(mvw_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(mvw_${name} PUBLIC ${ARGN} Qt6::Widgets Qt6::Concurrent)
endfunction()

# The help manual is generated from the HTML source kept in docs/.
function(mv_help_pdf)
  add_executable(make_help ${CMAKE_SOURCE_DIR}/tools/make_help.cpp)
  target_link_libraries(make_help PRIVATE Qt6::Gui)
  set(out ${CMAKE_BINARY_DIR}/ayudaMarvento.pdf)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:make_help>
            ${CMAKE_SOURCE_DIR}/docs/ayuda.html ${out}
    DEPENDS make_help ${CMAKE_SOURCE_DIR}/docs/ayuda.html
    COMMENT "Generating ayudaMarvento.pdf")
  add_custom_target(help_pdf ALL DEPENDS ${out})
  add_dependencies(marvento help_pdf)
endfunction()

# Tests are made only in tests/, which gives each its time limit (tests/CMakeLists.txt): one
# made in any other folder would have none, and its hang would hold the whole run.
function(mv_pruebas_solo_en_tests dir)
  get_property(pruebas DIRECTORY ${dir} PROPERTY TESTS)
  if(pruebas AND NOT dir STREQUAL "${CMAKE_SOURCE_DIR}/tests")
    message(FATAL_ERROR "${dir}: tests made outside tests/ get no time limit: ${pruebas}")
  endif()
  get_property(subcarpetas DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(s ${subcarpetas})
    mv_pruebas_solo_en_tests(${s})
  endforeach()
endfunction()
