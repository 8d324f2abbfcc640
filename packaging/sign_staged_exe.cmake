# Run by cpack once the files are staged and before they are packed: signs the staged exe when
# a certificate is given, so the zip and the installer carry the same signed file.
if("$ENV{XS_SIGN_PKCS12}" STREQUAL "")
    return()
endif()
file(GLOB_RECURSE staged_exes "${CPACK_TEMPORARY_DIRECTORY}/*.exe")
foreach(exe IN LISTS staged_exes)
    execute_process(COMMAND "${CPACK_XS_SIGN_TOOL}" "${exe}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "signing ${exe} failed")
    endif()
endforeach()
