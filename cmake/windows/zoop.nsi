; The Windows installer of the folder of programs: for the user who runs it (no
; administrator), into %LOCALAPPDATA%\Programs\Zoop: each program, README.TXT, and each
; program's ROM folder <board>\ with its demo ROM set, given while the folder holds no
; files; a Start menu entry per program that starts it in its ROM folder; an uninstaller,
; also listed in the system's "Apps" list, that removes all of this but the ROM files
; the user added or changed.
;
; makensis -DVERSION=<version> -DSOURCE=<windows folder> -DFILES=<files.nsh>
;          -DOUTFILE=<setup.exe> zoop.nsi
; files.nsh (written by windows_packages.cmake) defines ZoopPrograms and ZoopDemoSet_<board>,
; which call back the macros below once per program and once per demo ROM file.
; A 64-bit installer, as the programs are (and as a 64-bit-only Wine runs).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
Name "Zoop"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Zoop"
ShowInstDetails nevershow
ShowUninstDetails nevershow

!include "${FILES}"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zoop"
!define DEMO_RECORD "$INSTDIR\demo.ini"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

!include "LogicLib.nsh"

; $0 = "1" when the folder $1 holds a file or folder, else "0".
!macro ZoopFolderHolds
  StrCpy $0 "0"
  FindFirst $2 $3 "$1\*"
  ${DoWhile} $3 != ""
    ${If} $3 != "."
    ${AndIf} $3 != ".."
      StrCpy $0 "1"
    ${EndIf}
    FindNext $2 $3
  ${Loop}
  FindClose $2
  ClearErrors
!macroend

; One demo ROM file: installed, and its time recorded, so that uninstalling removes it
; only while it is still the file installed (a user's own file of that name stays).
!macro ZoopInstallDemoFile BOARD NAME
  File "${SOURCE}/${BOARD}/${NAME}"
  GetFileTime "$INSTDIR\${BOARD}\${NAME}" $2 $3
  WriteINIStr "${DEMO_RECORD}" "${BOARD}" "${NAME}" "$2 $3"
!macroend

!macro ZoopRemoveDemoFile BOARD NAME
  ReadINIStr $4 "${DEMO_RECORD}" "${BOARD}" "${NAME}"
  ${If} $4 != ""
    ClearErrors
    GetFileTime "$INSTDIR\${BOARD}\${NAME}" $2 $3
    ${IfNot} ${Errors}
    ${AndIf} "$2 $3" == $4
      Delete "$INSTDIR\${BOARD}\${NAME}"
    ${EndIf}
  ${EndIf}
  ClearErrors
!macroend

!macro ZoopInstallProgram BOARD TITLE
  SetOutPath "$INSTDIR"
  File "${SOURCE}/zoop-${BOARD}.exe"
  CreateDirectory "$INSTDIR\${BOARD}"
  StrCpy $1 "$INSTDIR\${BOARD}"
  !insertmacro ZoopFolderHolds
  SetOutPath "$INSTDIR\${BOARD}"
  ${If} $0 == "0"
    Call DemoSet_${BOARD}
  ${EndIf}
  ; The entry's working folder is $OUTDIR: the ROM folder.
  CreateShortCut "$SMPROGRAMS\Zoop\${TITLE}.lnk" "$INSTDIR\zoop-${BOARD}.exe"
!macroend

!macro ZoopRemoveProgram BOARD TITLE
  Delete "$SMPROGRAMS\Zoop\${TITLE}.lnk"
  Delete "$INSTDIR\zoop-${BOARD}.exe"
  !insertmacro ZoopDemoSet_${BOARD} ZoopRemoveDemoFile
  RMDir "$INSTDIR\${BOARD}"
!macroend

!macro ZoopDemoSetFunction BOARD TITLE
  Function DemoSet_${BOARD}
    !insertmacro ZoopDemoSet_${BOARD} ZoopInstallDemoFile
  FunctionEnd
!macroend
!insertmacro ZoopPrograms ZoopDemoSetFunction

Section "Zoop"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${SOURCE}/README.TXT"
  CreateDirectory "$SMPROGRAMS\Zoop"
  !insertmacro ZoopPrograms ZoopInstallProgram
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Zoop"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "the Zoop developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  !insertmacro ZoopPrograms ZoopRemoveProgram
  RMDir "$SMPROGRAMS\Zoop"
  Delete "$INSTDIR\README.TXT"
  Delete "${DEMO_RECORD}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
