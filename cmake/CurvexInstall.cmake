# Installation into GNU folders, the desktop files and a Debian package
# (`make package`).
# The Debian package name, not the project name, for the documentation folder.
set(CMAKE_INSTALL_DOCDIR share/doc/curvex)
include(GNUInstallDirs)

set(dist ${PROJECT_SOURCE_DIR}/dist)

install(TARGETS curvex curvex-batch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS curvex-batch-core curvex-batch-graphs RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/curvex)
# `cmake --install --strip` and the package strip the programs as Debian does,
# without the compiler's .comment and .note sections.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    foreach(program ${CMAKE_INSTALL_BINDIR}/curvex ${CMAKE_INSTALL_BINDIR}/curvex-batch
                    ${CMAKE_INSTALL_LIBEXECDIR}/curvex/curvex-batch-core ${CMAKE_INSTALL_LIBEXECDIR}/curvex/curvex-batch-graphs)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note --strip-unneeded
                                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${program}\"
                        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()")
install(FILES ${dist}/${CURVEX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${dist}/${CURVEX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${dist}/${CURVEX_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${dist}/icons/${CURVEX_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${dist}/icons/${CURVEX_APP_ID}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)
install(FILES ${dist}/icons/application-x-curvex-graph.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)
install(FILES ${dist}/icons/application-x-curvex-graph.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/mimetypes)
# Manual pages compressed, as Debian keeps them.
set(man_pages)
foreach(page curvex.1 curvex-batch.1)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/${page}.gz
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
                       COMMAND gzip -9 -n -c ${dist}/man/${page} > ${CMAKE_BINARY_DIR}/man/${page}.gz
                       DEPENDS ${dist}/man/${page} VERBATIM)
    list(APPEND man_pages ${CMAKE_BINARY_DIR}/man/${page}.gz)
endforeach()
add_custom_target(man_pages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The licence in Debian's machine-readable form and the changelog, beside the
# manual. The package is native (its version has no Debian revision), so its
# changelog is changelog.gz.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
                   COMMAND gzip -9 -n -c ${dist}/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
                   DEPENDS ${dist}/changelog VERBATIM)
add_custom_target(changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${dist}/copyright ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The manual is compiled into the program; the pages are installed for reading
# without it, in docs/ beside the README as its links expect.
file(GLOB manual_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md ${PROJECT_SOURCE_DIR}/docs/*.png)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
install(FILES ${PROJECT_SOURCE_DIR}/examples/curves.cxf DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME curvex)
set(CPACK_PACKAGE_VENDOR "The Curvex developers")
set(CPACK_PACKAGE_CONTACT "The Curvex developers <curvex@curvex.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draws graphs of mathematical functions")
# Lines of the package's long description, kept under 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Curvex draws 2D Cartesian, polar and 3D wireframe graphs of functions typed"
       "as text, evaluated in 80-bit extended precision, with labels, flood fills,"
       "printing, bitmap export, a graph file format and a function calculator."
       "curvex-batch evaluates, plots and renders graph files without a display.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY curvex)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The label font is pinned to DejaVu Sans.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme")
set(CPACK_STRIP_FILES ON)
include(CPack)
