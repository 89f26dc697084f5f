# Run before a units_name_generator built elsewhere (UNITS_NAME_GENERATOR) writes the name
# sources:
#     cmake -P check_name_generator.cmake <program> <source>...
# The program holds the name tables as they were when it was built. Fails, naming the command
# that rebuilds it, when one of the sources it is built from is newer than it: it would write
# the old tables' key orders and ids.
set(program "${CMAKE_ARGV3}")
math(EXPR last "${CMAKE_ARGC} - 1")
set(newer)
foreach(i RANGE 4 ${last})
    # IS_NEWER_THAN also holds for equal times: only a strictly newer source counts.
    if(NOT "${program}" IS_NEWER_THAN "${CMAKE_ARGV${i}}")
        list(APPEND newer "${CMAKE_ARGV${i}}")
    endif()
endforeach()
if(NOT newer)
    return()
endif()

# The build folder that made the program, if it lies within one: <folder>/tools/<program>, or
# <folder>/tools/<configuration>/<program> for a multi-config generator.
set(rebuild "cmake --build <its build folder> --target units_name_generator")
cmake_path(GET program PARENT_PATH dir)
cmake_path(GET dir FILENAME dir_name)
cmake_path(GET dir PARENT_PATH up)
cmake_path(GET up FILENAME up_name)
cmake_path(GET up PARENT_PATH up_up)
if(dir_name STREQUAL "tools" AND EXISTS "${up}/CMakeCache.txt")
    set(rebuild "cmake --build ${up} --target units_name_generator")
elseif(up_name STREQUAL "tools" AND EXISTS "${up_up}/CMakeCache.txt")
    set(rebuild "cmake --build ${up_up} --config ${dir_name} --target units_name_generator")
endif()
list(JOIN newer "\n  " newer)
message(FATAL_ERROR "${program} is older than what it is built from:\n  ${newer}\n"
    "It would write the name sources of the tables it was built with. Rebuild it, then build "
    "this folder again:\n  ${rebuild}")
