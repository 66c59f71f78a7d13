# cmake -DSOURCE=<src folder> -P IncludeRows.cmake
# Fails when a folder of the source tree includes a header of a folder on its own row or a higher one.
# The rows are those of docs/architecture.md: whatever has to travel upward is a signal, wired in app/.

set(rows dbase=0 platform=0 tablelayer=1 printing=1 widgets=2 lists=3 telephony=4 reports=4
         planner=5 contacts=6 app=7 import=7)
foreach(pair IN LISTS rows)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 folder)
    list(GET pair 1 row)
    set(row_${folder} ${row})
    list(APPEND folders ${folder})
endforeach()

set(faults "")
foreach(folder IN LISTS folders)
    file(GLOB files "${SOURCE}/${folder}/*.h" "${SOURCE}/${folder}/*.cpp")
    foreach(file IN LISTS files)
        file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[^\"]*\"([a-z]+)/.*$" "\\1" target "${line}")
            if(NOT DEFINED row_${target} OR target STREQUAL folder)
                continue()
            endif()
            if(NOT row_${target} LESS row_${folder})
                file(RELATIVE_PATH shown "${SOURCE}" "${file}")
                string(APPEND faults "  ${shown}: ${line}\n")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "These includes point to a folder on the same row or a higher one:\n${faults}")
endif()
