# What `cmake --install build --prefix P` puts below P: the two programs, the .xls helper in
# libexec (found relative to the installed programs, pools/xlsleser.h), the desktop entry, the
# icon in the hicolor theme, the AppStream metainfo and the documentation. Everything else the
# program reads at run time is compiled in (system tables, help pages, sound, icons as Qt
# resources) or belongs to the user's data folder.
include(GNUInstallDirs)
set(REMIS_DOKU ${CMAKE_INSTALL_DATAROOTDIR}/doc/remisfuchs)

install(TARGETS remisfuchs-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS remisfuchs-xls RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/remisfuchs)
install(FILES README.md DESTINATION ${REMIS_DOKU})
install(DIRECTORY docs/ DESTINATION ${REMIS_DOKU}/docs FILES_MATCHING PATTERN "*.md")

if(TARGET remisfuchs)
  install(TARGETS remisfuchs RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(DIRECTORY data/symbole/hicolor/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES data/de.remisfuchs.remisfuchs.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # The desktop entry names the installed program by its full path, so that it starts from any
  # prefix: the path of the prefix given at install time (cmake --install --prefix).
  install(CODE "
    set(REMIS_DESKTOP_ID \"${REMIS_DESKTOP_ID}\")
    set(REMIS_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    set(REMIS_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
    set(REMIS_DESKTOP_VORLAGE \"${CMAKE_CURRENT_SOURCE_DIR}/data/remisfuchs.desktop.in\")
    set(REMIS_DESKTOP_ZIEL \"${CMAKE_CURRENT_BINARY_DIR}/installation/${REMIS_DESKTOP_ID}.desktop\")
    include(\"${CMAKE_CURRENT_SOURCE_DIR}/cmake/desktop_eintrag.cmake\")
  ")
endif()
