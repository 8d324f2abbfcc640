# The version comes from project(VERSION) alone. Where Windows wants four numbers (the version
# block, the installer), missing parts count as 0.
set(XS_VERSION_PARTS "")
foreach(part MAJOR MINOR PATCH TWEAK)
    set(number "${PROJECT_VERSION_${part}}")
    if(number STREQUAL "")
        set(number 0)
    endif()
    list(APPEND XS_VERSION_PARTS "${number}")
endforeach()
list(JOIN XS_VERSION_PARTS "." XS_VERSION_QUAD)
