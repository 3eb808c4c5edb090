# The project configured with CMake's default generator, Unix Makefiles, as a packager or a
# distribution builds it, and every target of its own that writes files built with it. Unix
# Makefiles, unlike Ninja, makes no folder for a command's output: a command must make it.
# Targets that rewrite the checkout (the translations' lupdate) are left out.
# SRC: the checkout; PRACA: a scratch folder, made anew.
cmake_minimum_required(VERSION 3.25)
foreach(premenna SRC PRACA)
  if(NOT ${premenna})
    message(FATAL_ERROR "make.cmake needs -D${premenna}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${PRACA})
file(MAKE_DIRECTORY ${PRACA}/.cmake/api/v1/query)
file(TOUCH ${PRACA}/.cmake/api/v1/query/codemodel-v2)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SRC} -B ${PRACA} -G "Unix Makefiles" -DNAUVIK_BENCH=OFF
  OUTPUT_FILE ${PRACA}/cmake.log ERROR_FILE ${PRACA}/cmake.log RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  file(READ ${PRACA}/cmake.log log)
  message(FATAL_ERROR "configuring with Unix Makefiles fails:\n${log}")
endif()

# The project's own custom targets, from CMake's file API (its reply names each target's type).
file(GLOB ciele_json ${PRACA}/.cmake/api/v1/reply/target-*.json)
set(ciele "")
foreach(subor ${ciele_json})
  file(READ ${subor} json)
  string(JSON typ GET "${json}" type)
  string(JSON meno GET "${json}" name)
  if(typ STREQUAL "UTILITY" AND NOT meno MATCHES "(^update_translations|_lupdate)$")
    list(APPEND ciele ${meno})
  endif()
endforeach()
foreach(nutny nauvik_ikony nauvik_dokumenty)
  if(NOT nutny IN_LIST ciele)
    message(FATAL_ERROR "the target ${nutny} is missing (found: ${ciele})")
  endif()
endforeach()

list(SORT ciele)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${PRACA} --target ${ciele}
  OUTPUT_FILE ${PRACA}/make.log ERROR_FILE ${PRACA}/make.log RESULT_VARIABLE rc)
file(READ ${PRACA}/make.log log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "building ${ciele} with Unix Makefiles fails:\n${log}")
endif()
message(STATUS "built with Unix Makefiles: ${ciele}")
