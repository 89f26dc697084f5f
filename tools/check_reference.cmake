# Writes the reference into the build folder and fails when it differs from the committed one.
#   cmake -DGENERATOR=<units_reference> [-DEMULATOR=<emulator>] -DOUTPUT=<new file>
#         -DREFERENCE=<docs/units.md> -DBUILD_DIR=<build folder> [-DCONFIG=<configuration>]
#         -P check_reference.cmake
# A cross build's program runs under its emulator, so its reference is the target's answers.
execute_process(COMMAND ${EMULATOR} ${GENERATOR} ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "units_reference failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${REFERENCE} ${OUTPUT}
    RESULT_VARIABLE differs)
if(differs)
    if(CONFIG)
        set(config " --config ${CONFIG}")
    endif()
    execute_process(COMMAND diff -u ${REFERENCE} ${OUTPUT} OUTPUT_VARIABLE changes)
    string(SUBSTRING "${changes}" 0 4000 changes)
    message(FATAL_ERROR "docs/units.md is not what the library answers. Regenerate and commit it:\n"
        "  cmake --build ${BUILD_DIR}${config} --target units_reference_update\n"
        "The first differences:\n${changes}")
endif()
