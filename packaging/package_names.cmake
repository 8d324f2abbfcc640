# Read by cpack for each generator: the file names the release publishes, and the installer's
# signing step when a certificate is given (see tools/sign-release-file).
if(CPACK_GENERATOR STREQUAL "ZIP")
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-win32")
elseif(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-setup")
    # makensis runs these on the uninstaller before it is packed in, and on the finished installer.
    set(CPACK_XS_NSIS_SIGNING "")
    if(NOT "$ENV{XS_SIGN_PKCS12}" STREQUAL "")
        set(CPACK_XS_NSIS_SIGNING
            "!uninstfinalize '\"${CPACK_XS_SIGN_TOOL}\" \"%1\"' = 0\n!finalize '\"${CPACK_XS_SIGN_TOOL}\" \"%1\"' = 0")
    endif()
endif()
