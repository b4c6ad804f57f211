# Installs the build into a fresh temporary prefix and checks the result: the command-line tool
# runs from there and reads an .xls workbook through the installed helper, the installed files
# are exactly the expected ones, the icons have their sizes, and the desktop entry and the
# AppStream metainfo pass their validators.
# In (-D): BAU (build folder), QUELLE (source folder), VERSION, DESKTOP_ID, MIT_GUI (ON/OFF).
cmake_minimum_required(VERSION 3.22)

set(fehler "")
macro(fehler_melden text)
  string(APPEND fehler "  ${text}\n")
endmacro()

string(RANDOM LENGTH 8 zufall)
set(temp "$ENV{TMPDIR}")
if(NOT temp)
  set(temp /tmp)
endif()
set(P "${temp}/remisfuchs-installation-${zufall}")
file(REMOVE_RECURSE "${P}")

execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BAU}" --prefix "${P}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE aus)
if(NOT rc EQUAL 0)
  file(REMOVE_RECURSE "${P}")
  message(FATAL_ERROR "cmake --install scheiterte (${rc}):\n${aus}")
endif()

# The command-line tool runs from the prefix.
execute_process(COMMAND "${P}/bin/remisfuchs-cli" --version RESULT_VARIABLE rc OUTPUT_VARIABLE aus
                ERROR_VARIABLE aus)
string(STRIP "${aus}" aus)
if(NOT rc EQUAL 0 OR NOT aus STREQUAL "Remisfuchs ${VERSION}")
  fehler_melden("remisfuchs-cli --version: Status ${rc}, Ausgabe \"${aus}\" statt \"Remisfuchs ${VERSION}\"")
endif()

# An .xls workbook is read by the installed helper (libexec), never by the one of the build tree:
# the fuzz seed's first cell is the text "Z1", which only a helper that read the file can report.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=REMIS_XLS_LESER
                        "${P}/bin/remisfuchs-cli" filter "${QUELLE}/fuzz/corpus/xls/zahlen_und_texte.xls"
                RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE aus)
if(NOT rc EQUAL 2 OR NOT aus MATCHES "Spalte 1 steht \"Z1\"")
  fehler_melden("remisfuchs-cli filter zahlen_und_texte.xls (Status ${rc}): ${aus}")
endif()

# Exactly the expected files.
set(erwartet bin/remisfuchs-cli libexec/remisfuchs/remisfuchs-xls share/doc/remisfuchs/README.md)
file(GLOB dokumente RELATIVE "${QUELLE}/docs" "${QUELLE}/docs/*.md")
foreach(d ${dokumente})
  list(APPEND erwartet "share/doc/remisfuchs/docs/${d}")
endforeach()
set(groessen 16 22 24 32 48 64 128 256)
if(MIT_GUI)
  list(APPEND erwartet bin/remisfuchs "share/applications/${DESKTOP_ID}.desktop"
       share/metainfo/de.remisfuchs.remisfuchs.metainfo.xml "share/icons/hicolor/scalable/apps/${DESKTOP_ID}.svg")
  foreach(n ${groessen})
    list(APPEND erwartet "share/icons/hicolor/${n}x${n}/apps/${DESKTOP_ID}.png")
  endforeach()
endif()
file(GLOB_RECURSE vorhanden RELATIVE "${P}" "${P}/*")
list(SORT erwartet)
list(SORT vorhanden)
foreach(f ${erwartet})
  if(NOT f IN_LIST vorhanden)
    fehler_melden("fehlt: ${f}")
  endif()
endforeach()
foreach(f ${vorhanden})
  if(NOT f IN_LIST erwartet)
    fehler_melden("nicht erwartet: ${f}")
  endif()
endforeach()

if(MIT_GUI)
  # Each PNG has the size its folder names (width and height of the IHDR chunk).
  foreach(n ${groessen})
    set(png "${P}/share/icons/hicolor/${n}x${n}/apps/${DESKTOP_ID}.png")
    if(EXISTS "${png}")
      file(READ "${png}" kopf OFFSET 16 LIMIT 8 HEX)
      math(EXPR hex "${n}" OUTPUT_FORMAT HEXADECIMAL)
      string(SUBSTRING "${hex}" 2 -1 hex)
      string(LENGTH "${hex}" laenge)
      math(EXPR nullen "8 - ${laenge}")
      string(REPEAT "0" ${nullen} vorn)
      string(TOLOWER "${vorn}${hex}${vorn}${hex}" soll)
      if(NOT kopf STREQUAL soll)
        fehler_melden("${n}x${n}/apps/${DESKTOP_ID}.png ist nicht ${n} x ${n} groß (IHDR ${kopf})")
      endif()
    endif()
  endforeach()

  # The desktop entry starts the installed program and names what the program sets.
  set(eintrag "${P}/share/applications/${DESKTOP_ID}.desktop")
  if(EXISTS "${eintrag}")
    file(STRINGS "${eintrag}" zeilen)
    foreach(soll "Exec=${P}/bin/remisfuchs" "Icon=${DESKTOP_ID}" "StartupWMClass=${DESKTOP_ID}"
                 "Terminal=false")
      if(NOT soll IN_LIST zeilen)
        fehler_melden("${DESKTOP_ID}.desktop: Zeile \"${soll}\" fehlt")
      endif()
    endforeach()
    file(READ "${eintrag}" text)
    foreach(baum "${QUELLE}" "${BAU}")
      string(FIND "${text}" "${baum}" stelle)
      if(NOT stelle EQUAL -1)
        fehler_melden("${DESKTOP_ID}.desktop verweist in den Quell- oder Bauordner ${baum}")
      endif()
    endforeach()
    find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
    if(DESKTOP_FILE_VALIDATE)
      execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${eintrag}" RESULT_VARIABLE rc OUTPUT_VARIABLE aus
                      ERROR_VARIABLE aus)
      if(NOT rc EQUAL 0 OR NOT aus STREQUAL "")
        fehler_melden("desktop-file-validate: ${aus}")
      endif()
    else()
      message(STATUS "desktop-file-validate fehlt (Paket desktop-file-utils, scripts/install-deps.sh): "
                     "Prüfung des Desktop-Eintrags übersprungen")
    endif()
  endif()
  find_program(APPSTREAMCLI appstreamcli)
  if(APPSTREAMCLI)
    execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net --pedantic
                            "${P}/share/metainfo/de.remisfuchs.remisfuchs.metainfo.xml"
                    RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE aus)
    if(NOT rc EQUAL 0)
      fehler_melden("appstreamcli validate: ${aus}")
    endif()
  else()
    message(STATUS "appstreamcli fehlt (Paket appstream, scripts/install-deps.sh): "
                   "Prüfung der Metainfo übersprungen")
  endif()
endif()

file(REMOVE_RECURSE "${P}")
if(fehler)
  message(FATAL_ERROR "Installation nach ${P}:\n${fehler}")
endif()
message(STATUS "Installation geprüft: ${P}")
