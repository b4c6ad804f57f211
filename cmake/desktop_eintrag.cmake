# Install step (included by the code of cmake/installation.cmake): writes the desktop entry with
# the full path of the installed program and installs it into share/applications.
# In: REMIS_DESKTOP_ID, REMIS_BINDIR, REMIS_DATADIR, REMIS_DESKTOP_VORLAGE, REMIS_DESKTOP_ZIEL and
# CMAKE_INSTALL_PREFIX (the prefix of this install run).
if(IS_ABSOLUTE "${REMIS_BINDIR}")
  set(REMIS_EXEC "${REMIS_BINDIR}/remisfuchs")
else()
  set(REMIS_EXEC "${CMAKE_INSTALL_PREFIX}/${REMIS_BINDIR}/remisfuchs")
endif()
# A path the Exec line would have to quote or escape (blanks, quotes, $, `, \, %): the program
# is then looked up in PATH, as desktop entries of system packages do.
string(REGEX MATCH "[] \t\"'`$\\\\%;=[]" REMIS_SONDERZEICHEN "${REMIS_EXEC}")
if(REMIS_SONDERZEICHEN)
  set(REMIS_EXEC remisfuchs)
endif()
configure_file("${REMIS_DESKTOP_VORLAGE}" "${REMIS_DESKTOP_ZIEL}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${REMIS_DATADIR}/applications" TYPE FILE
     FILES "${REMIS_DESKTOP_ZIEL}")
