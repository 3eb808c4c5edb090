# Holds the golden traces and the rules version together: the traces' checksum must be the one
# tests/golden/pravidla.txt records for the version in scene/pravidla.h. A trace re-recorded
# because a rule moved a bit needs a new version and a new line; one that moved for any other
# reason (nauvik-sim's output) needs neither, and then the line of the current version is
# corrected by hand with a word in the commit why no rule changed.
file(GLOB traces ${GOLDEN}/*.out)
list(SORT traces)
set(list "")
foreach(trace ${traces})
  get_filename_component(name ${trace} NAME)
  file(SHA256 ${trace} sum)
  string(APPEND list "${name} ${sum}\n")
endforeach()
string(SHA256 checksum "${list}")

file(STRINGS ${HEADER} line REGEX "verziaPravidiel = [0-9]+;")
string(REGEX MATCH "verziaPravidiel = ([0-9]+)" unused "${line}")
set(version "${CMAKE_MATCH_1}")
file(STRINGS ${GOLDEN}/pravidla.txt lines REGEX "^[0-9]+ [0-9a-f]+$")
set(last_version 0)
set(recorded "")
foreach(l ${lines})
  string(REPLACE " " ";" fields "${l}")
  list(GET fields 0 v)
  list(GET fields 1 s)
  if(NOT v GREATER last_version)
    message(FATAL_ERROR "pravidla.txt: version ${v} does not follow ${last_version}")
  endif()
  if(s STREQUAL checksum AND NOT v EQUAL version)
    message(FATAL_ERROR "the golden traces are those of rules version ${v}, but scene/pravidla.h says ${version}")
  endif()
  set(last_version ${v})
  set(recorded ${s})
endforeach()
if(NOT last_version EQUAL version)
  message(FATAL_ERROR "scene/pravidla.h says rules version ${version}, tests/golden/pravidla.txt "
    "ends at ${last_version}: add the line '${version} ${checksum}' for the traces as they are now")
endif()
if(NOT recorded STREQUAL checksum)
  message(FATAL_ERROR "the golden traces changed (checksum ${checksum}) but the rules version "
    "is still ${version}: if a rule moved a bit, raise verziaPravidiel in scene/pravidla.h and add "
    "the line '<new version> ${checksum}' to tests/golden/pravidla.txt")
endif()
