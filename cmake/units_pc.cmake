# Run by the install step: writes units.pc for the prefix being installed to.

# `path` made absolute (from the directory the install runs in) and normal: no `.`, `..` or
# doubled and trailing slashes.
function(units_normal_path out path)
    cmake_path(ABSOLUTE_PATH path NORMALIZE)
    string(REGEX REPLACE "(.)/$" "\\1" path "${path}")
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

function(units_write_pc template output)
    units_normal_path(prefix "${CMAKE_INSTALL_PREFIX}")
    foreach(kind LIBDIR INCLUDEDIR)
        set(dir "${CMAKE_INSTALL_${kind}}")
        if(NOT IS_ABSOLUTE "${dir}")
            set(dir "${prefix}/${dir}")
        endif()
        units_normal_path(UNITS_PC_${kind} "${dir}")
    endforeach()
    set(UNITS_PC_PREFIX "${prefix}")
    configure_file("${template}" "${output}" @ONLY)
endfunction()
