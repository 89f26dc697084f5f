# Run by the install step: writes units.pc for the prefix being installed to.

# `path` made absolute (from the directory the install runs in) and normal: no `.`, `..` or
# doubled and trailing slashes.
function(units_normal_path out path)
    cmake_path(ABSOLUTE_PATH path NORMALIZE)
    string(REGEX REPLACE "(.)/$" "\\1" path "${path}")
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

# units_write_pc(TEMPLATE <.pc.in> OUTPUT <.pc> DESCRIPTION <text> VERSION <version>
#                LIBDIR <dir> INCLUDEDIR <dir>): the two directories relative to the prefix, or
# absolute.
function(units_write_pc)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "TEMPLATE;OUTPUT;DESCRIPTION;VERSION;LIBDIR;INCLUDEDIR"
                          "")
    units_normal_path(prefix "${CMAKE_INSTALL_PREFIX}")
    foreach(kind LIBDIR INCLUDEDIR)
        set(dir "${arg_${kind}}")
        if(NOT IS_ABSOLUTE "${dir}")
            set(dir "${prefix}/${dir}")
        endif()
        units_normal_path(UNITS_PC_${kind} "${dir}")
    endforeach()
    set(UNITS_PC_PREFIX "${prefix}")
    set(UNITS_PC_DESCRIPTION "${arg_DESCRIPTION}")
    set(UNITS_PC_VERSION "${arg_VERSION}")
    configure_file("${arg_TEMPLATE}" "${arg_OUTPUT}" @ONLY)
endfunction()
