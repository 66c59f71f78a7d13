# cmake -DSOURCE=<source folder> -P PackageSections.cmake
# Every package that packages.txt names lies in one of the sections that the set-up installs, so that
# none is left out by a line outside them, and a section that is not there is an error.

cmake_minimum_required(VERSION 3.25)

function(packages_of variable)
    execute_process(COMMAND ${SOURCE}/scripts/install-packages --list ${ARGN}
                    OUTPUT_VARIABLE listed ERROR_VARIABLE said RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "The packages of ${ARGN} could not be listed: ${said}")
    endif()
    string(STRIP "${listed}" listed)
    string(REPLACE "\n" ";" listed "${listed}")
    set(${variable} ${listed} PARENT_SCOPE)
endfunction()

packages_of(installed building running tests)
file(STRINGS ${SOURCE}/packages.txt lines)
set(named)
foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line AND NOT line MATCHES "^\\[")
        list(APPEND named ${line})
    endif()
endforeach()
list(SORT installed)
list(SORT named)
if(NOT installed STREQUAL named)
    message(FATAL_ERROR "packages.txt names ${named}\nbut its sections hold ${installed}")
endif()

execute_process(COMMAND ${SOURCE}/scripts/install-packages --list building nosuch
                OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE failed)
if(NOT failed)
    message(FATAL_ERROR "A section that packages.txt lacks is taken as empty")
endif()
