# Runs TOOL with ARGS and fails when it fails, or, with FAIL_ON_OUTPUT, when
# it has anything at all to say.
find_program(tool_path NAMES "${TOOL}")
if(NOT tool_path)
    message(FATAL_ERROR "${TOOL} not found; it comes with the Debian package ${PACKAGE}")
endif()
execute_process(COMMAND "${tool_path}" ${ARGS}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TOOL} failed (${status})")
endif()
string(STRIP "${output}" output)
if(FAIL_ON_OUTPUT AND NOT output STREQUAL "")
    message(FATAL_ERROR "${TOOL} reported issues")
endif()
