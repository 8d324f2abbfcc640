# The Windows build makes the exe that is published, and the tests start that same exe: only the
# code it uses, no debug information.
#   - every function and datum in a section of its own, so the linker can drop the unused ones;
#   - link-time optimisation across the program's libraries;
#   - no run-time type information: nothing asks a type its name or casts by it, and exceptions
#     keep the type records they need;
#   - the symbol table and debug sections stripped at link time.
# The build type (MinSizeRel in the presets) sets the optimisation level.
set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
# The objects carry machine code beside the optimiser's form, so the test programs can link the
# same libraries without link-time optimisation (see xs_link_without_lto).
set(CMAKE_C_COMPILE_OPTIONS_IPO -flto=auto -ffat-lto-objects)
set(CMAKE_CXX_COMPILE_OPTIONS_IPO -flto=auto -ffat-lto-objects)
add_compile_options(-ffunction-sections -fdata-sections "$<$<COMPILE_LANGUAGE:CXX>:-fno-rtti>")
add_link_options(-Wl,--gc-sections -s)

# For the folders of test and benchmark programs: they link the machine code. GCC 12 fails on
# GoogleTest's code under link-time optimisation, and its PE linker reports template code kept
# both in optimised and in plain objects as defined twice.
macro(xs_link_without_lto)
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION OFF)
    add_link_options(-fno-lto)
endmacro()
