# The same commit gives the same exe bytes, whatever the build folder and the time.
#   - Source and build paths are mapped away, so no object carries the folder it was built in.
#   - The PE header's timestamp is the commit's time: the linker takes it from SOURCE_DATE_EPOCH,
#     which is set for the link step only. A given SOURCE_DATE_EPOCH wins; without git and without
#     one the stamp is 0.
#   - windres writes no time into the resources, and the link is otherwise deterministic.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=" "-ffile-prefix-map=${PROJECT_BINARY_DIR}/=")

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(XS_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
    execute_process(
        COMMAND git -C "${PROJECT_SOURCE_DIR}" log -1 --format=%ct
        OUTPUT_VARIABLE XS_SOURCE_DATE_EPOCH
        OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE git_result
        ERROR_QUIET)
    if(NOT git_result EQUAL 0 OR NOT XS_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
        set(XS_SOURCE_DATE_EPOCH 0)
    endif()
endif()
set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND}" -E env "SOURCE_DATE_EPOCH=${XS_SOURCE_DATE_EPOCH}")

# Executables link again when the stamp changes, even if no source did.
set(XS_SOURCE_DATE_FILE "${PROJECT_BINARY_DIR}/source_date_epoch.txt")
file(CONFIGURE OUTPUT "${XS_SOURCE_DATE_FILE}" CONTENT "${XS_SOURCE_DATE_EPOCH}\n")
