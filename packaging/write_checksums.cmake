# Run by cpack after each package is made, just before it is copied to the release folder:
# SHA256SUMS beside the release files, over every release file of this version, in the format
# `sha256sum -c` reads. The package just made is read where cpack made it.
file(GLOB release_files "${CPACK_OUTPUT_FILE_PREFIX}/${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-*")
set(names "")
foreach(path IN LISTS release_files CPACK_PACKAGE_FILES)
    get_filename_component(name "${path}" NAME)
    set(path_of_${name} "${path}")
    list(APPEND names "${name}")
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
set(sums "")
foreach(name IN LISTS names)
    file(SHA256 "${path_of_${name}}" hash)
    string(APPEND sums "${hash}  ${name}\n")
endforeach()
file(WRITE "${CPACK_OUTPUT_FILE_PREFIX}/SHA256SUMS" "${sums}")
