# Run by `cmake --install` after the program's files are copied: the password
# store with the initial password on a first install only (a store already
# there holds the workshop's own password), and the desktop entry that starts
# the installed program from the desktop's menu. Nothing else in the folder,
# archives, settings, attachments or logo, is touched.
set(home "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

if(EXISTS "${home}/unins000.dll")
  message(STATUS "Kept: ${home}/unins000.dll")
else()
  message(STATUS "Installing: ${home}/unins000.dll")
  execute_process(COMMAND "${MOTRIVO_MKPASSWORDSTORE}" "${home}/unins000.dll" RESULT_VARIABLE written)
  if(NOT written EQUAL 0)
    message(FATAL_ERROR "The password store could not be written in ${home}.")
  endif()
endif()

# A staged install (DESTDIR) is not this user's program: no menu entry for it.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()

if(IS_ABSOLUTE "$ENV{XDG_DATA_HOME}")
  set(applications "$ENV{XDG_DATA_HOME}/applications")
else()
  set(applications "$ENV{HOME}/.local/share/applications")
endif()

# The executable as an Exec argument: quoted, with the characters that quoting
# reserves escaped, then every backslash doubled as a desktop-entry string
# requires; a "%" would start a field code.
set(exec "${CMAKE_INSTALL_PREFIX}/motrivo")
string(REPLACE "\\" "\\\\" exec "${exec}")
foreach(reserved "\"" "`" "$")
  string(REPLACE "${reserved}" "\\${reserved}" exec "${exec}")
endforeach()
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
set(icon "${CMAKE_INSTALL_PREFIX}/motrivo.svg")
string(REPLACE "\\" "\\\\" icon "${icon}")

set(entry "${applications}/motrivo.desktop")
message(STATUS "Installing: ${entry}")
file(MAKE_DIRECTORY "${applications}")
file(WRITE "${entry}" "[Desktop Entry]
Type=Application
Name=Motrivo
GenericName=Gestionale per officine
Comment=Gestionale per officine di autoriparazione
Exec=\"${exec}\"
Icon=${icon}
Terminal=false
Categories=Office;
")
