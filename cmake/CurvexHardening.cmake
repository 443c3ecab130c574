# The hardening a Debian package carries, as dpkg-buildflags gives it with
# every hardening feature on: fortified functions, the stack protector, and
# relocations read-only and bound at start. Optimisation and debug flags stay
# the build type's, and source paths stay whole (tests find their fixtures
# beside __FILE__). Every build but a debug or sanitizer one has it, so the
# tests run what the package ships.
option(CURVEX_HARDENING "Compile and link with the hardening flags of dpkg-buildflags" ON)
# ON once the flags are applied: the install test checks the programs for them.
set(CURVEX_HARDENED OFF)
find_program(CURVEX_DPKG_BUILDFLAGS dpkg-buildflags)
if(CURVEX_HARDENING AND CURVEX_DPKG_BUILDFLAGS AND NOT CURVEX_SANITIZE)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                                ${CURVEX_DPKG_BUILDFLAGS} --get ${kind}
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE flags
                        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        list(FILTER flags EXCLUDE REGEX "^-(g|O.*|ffile-prefix-map=.*)$")
        set(hardening_${kind} ${flags})
    endforeach()
    # Fortified functions need an optimised build.
    set(optimised $<AND:$<COMPILE_LANGUAGE:CXX>,$<NOT:$<CONFIG:Debug>>>)
    add_compile_options("$<${optimised}:${hardening_CPPFLAGS};${hardening_CXXFLAGS}>")
    add_link_options(${hardening_LDFLAGS})
    list(JOIN hardening_CPPFLAGS " " cppflags)
    list(JOIN hardening_CXXFLAGS " " cxxflags)
    list(JOIN hardening_LDFLAGS " " ldflags)
    message(STATUS "Hardening: ${cppflags} ${cxxflags}; linking ${ldflags}")
    if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
        set(CURVEX_HARDENED ON)
    endif()
elseif(CURVEX_HARDENING AND NOT CURVEX_SANITIZE)
    message(STATUS "Hardening: dpkg-buildflags not found, building without")
endif()
