# Makes an installer of the staged program folder STAGE:
#
#   cmake -DSETTINGS=<build>/packaging/windows/installer-settings.cmake
#         -DSTAGE=folder -DVERSION=x.y.z -DOUTFILE=setup.exe -P make-installer.cmake
#
# It writes the installer's two lists of the folder: the macro
# VelarionInstallFiles puts every file in place, the macro
# VelarionUninstallFiles removes exactly those files and then their folders,
# deepest first, so that the uninstaller never removes anything it did not
# install. Then makensis makes the installer, signed when sign.sh can.
include("${SETTINGS}")
set(list_file "${OUTFILE}.files.nsh")

file(GLOB_RECURSE files RELATIVE "${STAGE}" "${STAGE}/*")
list(SORT files)
set(install_lines "")
set(uninstall_lines "")
set(dirs "")
foreach(file IN LISTS files)
  get_filename_component(dir "${file}" DIRECTORY)
  string(REPLACE "/" "\\" win_file "${file}")
  if(dir STREQUAL "")
    set(out "$INSTDIR")
  else()
    string(REPLACE "/" "\\" win_dir "${dir}")
    set(out "$INSTDIR\\${win_dir}")
    list(APPEND dirs "${win_dir}")
  endif()
  string(APPEND install_lines "  SetOutPath \"${out}\"\n  File \"${STAGE}/${file}\"\n")
  string(APPEND uninstall_lines "  Delete \"$INSTDIR\\${win_file}\"\n")
endforeach()
list(REMOVE_DUPLICATES dirs)
list(SORT dirs ORDER DESCENDING)
foreach(dir IN LISTS dirs)
  string(APPEND uninstall_lines "  RMDir \"$INSTDIR\\${dir}\"\n")
endforeach()
file(WRITE "${list_file}"
  "!macro VelarionInstallFiles\n${install_lines}  SetOutPath \"$INSTDIR\"\n!macroend\n"
  "!macro VelarionUninstallFiles\n${uninstall_lines}!macroend\n")

# The installer and its uninstaller are signed as makensis writes them when
# a certificate is given (sign.sh tells).
set(sign_define "")
execute_process(COMMAND "${SIGN}" --can-sign RESULT_VARIABLE cannot_sign OUTPUT_QUIET)
if(cannot_sign EQUAL 0)
  set(sign_define "-DSIGN=${SIGN}")
else()
  get_filename_component(installer_name "${OUTFILE}" NAME)
  message(STATUS "unsigned (no VELARION_SIGN_CERT and VELARION_SIGN_KEY): ${installer_name} and its uninstaller")
endif()
execute_process(
  COMMAND "${MAKENSIS}" -V2 -INPUTCHARSET UTF8 "-DVERSION=${VERSION}" "-DFILES=${list_file}"
          "-DICON=${ICON}" "-DLICENSE=${LICENSE}" "-DOUTFILE=${OUTFILE}" ${sign_define} "${SCRIPT}"
  COMMAND_ERROR_IS_FATAL ANY)
