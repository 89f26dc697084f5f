# cmake/check_name_generator.cmake, on files of its own: a units_name_generator built elsewhere
# passes while it is as new as every source it is built from, and is refused, with the command
# that rebuilds it, once a source is newer.
#   cmake -DCHECK=<check_name_generator.cmake> -DWORK=<scratch folder> -P <this file>

# Runs the check on `program` and `source`; `status` and `message` get its result and its
# error output.
function(check program source)
    execute_process(COMMAND ${CMAKE_COMMAND} -P ${CHECK} ${program} ${source}
        RESULT_VARIABLE status ERROR_VARIABLE message)
    string(REGEX REPLACE "[ \n]+" " " message "${message}")  # the message is wrapped
    set(status "${status}" PARENT_SCOPE)
    set(message "${message}" PARENT_SCOPE)
endfunction()

function(expect)
    if(NOT (${ARGV}))
        message(FATAL_ERROR "expected ${ARGV}: status ${status}, message ${message}")
    endif()
endfunction()

# Writes each file anew, folders and all: a fresh time stamp.
function(touch)
    foreach(file ${ARGN})
        file(WRITE ${file} "")
    endforeach()
endfunction()

file(REMOVE_RECURSE ${WORK})
set(source ${WORK}/src/symbol_table.cpp)
touch(${source})
# A single-config build folder and a multi-config one, each holding a program built after the
# source.
set(single ${WORK}/host/tools/units_name_generator)
set(multi ${WORK}/host-multi/tools/Release/units_name_generator)
touch(${WORK}/host/CMakeCache.txt ${WORK}/host-multi/CMakeCache.txt)
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
touch(${single} ${multi})

check(${single} ${source})
expect(status EQUAL 0)

# The table is edited and the programs are not rebuilt.
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
touch(${source})
check(${single} ${source})
expect(NOT status EQUAL 0)
string(FIND "${message}" "${source}" named)
expect(NOT named EQUAL -1)
string(FIND "${message}" "cmake --build ${WORK}/host --target units_name_generator" named)
expect(NOT named EQUAL -1)
check(${multi} ${source})
string(FIND "${message}"
    "cmake --build ${WORK}/host-multi --config Release --target units_name_generator" named)
expect(NOT named EQUAL -1)

file(REMOVE_RECURSE ${WORK})
