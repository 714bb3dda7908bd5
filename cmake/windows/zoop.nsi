; The Windows installer of the folder of programs: for the user who runs it (no
; administrator), into %LOCALAPPDATA%\Programs\Zoop: each program, README.TXT, and each
; program's ROM folder <board>\ with its demo ROM set; a Start menu entry per program
; that starts it in its ROM folder; an uninstaller, also listed in the system's "Apps"
; list, that removes all of this but the ROM files the user added or changed.
;
; Over an earlier installation it goes where that one is and says so. A demo ROM file
; goes into an empty ROM folder, and over a file that is still the demo file an earlier
; installer put there (the time and the CRC-32 it recorded in demo.ini; a record of the
; time alone from an installer that recorded no more); a file the user changed, added
; or took away stays as the user left it.
;
; makensis -DVERSION=<version> -DVERSION4=<a.b.c.d> -DSOURCE=<windows folder>
;          -DFILES=<files.nsh> -DICON=<program.ico> -DOUTFILE=<setup.exe>
;          [-DURL=<the project's page>] zoop.nsi
; files.nsh (written by windows_packages.cmake) defines ZoopPrograms and ZoopDemoSet_<board>,
; which call back the macros below once per program and once per demo ROM file, and
; ZOOP_FIRST_BOARD, ZOOP_FIRST_TITLE and ZOOP_TITLES.
; A 64-bit installer, as the programs are (and as a 64-bit-only Wine runs).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
Name "Zoop ${VERSION}"
BrandingText "Zoop ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Zoop"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION4}"
VIAddVersionKey /LANG=1033 "ProductName" "Zoop"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "Zoop ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "CompanyName" "the Zoop developers"
VIAddVersionKey /LANG=1033 "LegalCopyright" "the Zoop developers"

!include "${FILES}"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zoop"
!define DEMO_RECORD "$INSTDIR\demo.ini"
; An earlier installation is installed over where it is.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "MUI2.nsh"

Var EarlierVersion     ; the installed version, or ""
Var EarlierFolder      ; where it is installed, or ""
Var WelcomeText
Var FolderHeld         ; "1" while the ROM folder being installed held files before
Var Ours               ; "1" when the file at $R8 is a demo file as installed

; --- Pages --------------------------------------------------------------------------
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!define MUI_WELCOMEPAGE_TITLE "Zoop ${VERSION}"
!define MUI_WELCOMEPAGE_TEXT "$WelcomeText"
!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipFolderOverEarlier
!define MUI_DIRECTORYPAGE_TEXT_TOP "Zoop ${VERSION} goes into this folder, and each program's ROM folder with its demo ROM set below it. Nothing needs an administrator."
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "Zoop ${VERSION} is installed"
!define MUI_FINISHPAGE_TEXT_LARGE
!define MUI_FINISHPAGE_TEXT "Zoop ${VERSION} is in $INSTDIR.$\r$\n$\r$\nIts programs are in the Start menu, in the folder Zoop: ${ZOOP_TITLES}. Each starts in its ROM folder, which holds a demo ROM set; README.TXT says how to play the games themselves."
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Start ${ZOOP_FIRST_TITLE}"
!define MUI_FINISHPAGE_RUN_FUNCTION StartFirstProgram
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.TXT"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Show README.TXT"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "Zoop $EarlierVersion goes from this folder and from the Start menu. ROM files you added or changed stay in their ROM folders."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

Function .onInit
  SetShellVarContext current
  ReadRegStr $EarlierVersion HKCU "${UNINSTALL_KEY}" "DisplayVersion"
  ReadRegStr $EarlierFolder HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $EarlierFolder != ""
    ${If} $EarlierVersion == "${VERSION}"
      StrCpy $WelcomeText "Zoop ${VERSION} is installed in $EarlierFolder already: this installs it again, over the one there."
    ${Else}
      StrCpy $WelcomeText "Zoop ${VERSION} replaces Zoop $EarlierVersion, installed in $EarlierFolder."
    ${EndIf}
    StrCpy $WelcomeText "$WelcomeText$\r$\n$\r$\nIts programs and README.TXT are replaced, and so are the demo ROM files that are still as they were installed. ROM files you added or changed stay as they are."
  ${Else}
    StrCpy $WelcomeText "This installs Zoop ${VERSION} for you alone, with no administrator needed: ${ZOOP_TITLES}, small arcade machine emulators, each with an entry in the Start menu and a demo ROM set of its own, so that it plays at once."
  ${EndIf}
  StrCpy $WelcomeText "$WelcomeText$\r$\n$\r$\nClick Next to continue."
FunctionEnd

Function un.onInit
  SetShellVarContext current
  ReadRegStr $EarlierVersion HKCU "${UNINSTALL_KEY}" "DisplayVersion"
FunctionEnd

Function SkipFolderOverEarlier
  ${If} $EarlierFolder != ""
    Abort
  ${EndIf}
FunctionEnd

; The entry's way: the program started in its ROM folder (Exec starts it in $OUTDIR).
Function StartFirstProgram
  SetOutPath "$INSTDIR\${ZOOP_FIRST_BOARD}"
  Exec '"$INSTDIR\zoop-${ZOOP_FIRST_BOARD}.exe"'
FunctionEnd

; --- Demo ROM files -------------------------------------------------------------------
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

!macro ZoopDemoFileFunctions UN
  ; $R9 = the record of the file $R8: "<time high> <time low> <CRC-32 in hex>", or ""
  ; when it cannot be read whole; $R5 $R6 its time ("" when it has none). A file of
  ; more than a megabyte is no demo file and is not read.
  Function ${UN}ZoopFileRecord
    StrCpy $R9 ""
    StrCpy $R5 ""
    StrCpy $R6 ""
    ClearErrors
    GetFileTime $R8 $R5 $R6
    ${If} ${Errors}
      StrCpy $R5 ""
      StrCpy $R6 ""
      ClearErrors
      Return
    ${EndIf}
    System::Call 'kernel32::CreateFileW(w R8, i 0x80000000, i 1, p 0, i 3, i 0, p 0) p.R0'
    ${If} $R0 P= -1
      Return
    ${EndIf}
    System::Call 'kernel32::GetFileSize(p R0, p 0) i.R1'
    ${If} $R1 >= 0
    ${AndIf} $R1 <= 1048576
      IntOp $R2 $R1 + 1
      System::Alloc $R2
      Pop $R2
      System::Call 'kernel32::ReadFile(p R0, p R2, i R1, *i 0 R3, p 0) i.R4'
      ${If} $R4 <> 0
      ${AndIf} $R3 = $R1
        System::Call 'ntdll::RtlComputeCrc32(i 0, p R2, i R1) i.R4'
        IntFmt $R4 "%08x" $R4
        StrCpy $R9 "$R5 $R6 $R4"
      ${EndIf}
      System::Free $R2
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p R0)'
  FunctionEnd

  ; $Ours = "1" when the file $R8 is as its record $R7 says it was installed.
  Function ${UN}ZoopIsDemoFile
    StrCpy $Ours "0"
    ${If} $R7 != ""
      Call ${UN}ZoopFileRecord
      ${If} $R7 == $R9
      ${AndIf} $R9 != ""
        StrCpy $Ours "1"
      ${ElseIf} $R7 == "$R5 $R6"
      ${AndIf} $R5 != ""
        StrCpy $Ours "1"
      ${EndIf}
    ${EndIf}
  FunctionEnd
!macroend
!insertmacro ZoopDemoFileFunctions ""
!insertmacro ZoopDemoFileFunctions "un."

; One demo ROM file: put down in a folder that held no files, or over the demo file an
; earlier installer put down, and recorded; any other file of its name is the user's.
!macro ZoopInstallDemoFile BOARD TITLE NAME
  StrCpy $R8 "$INSTDIR\${BOARD}\${NAME}"
  ReadINIStr $R7 "${DEMO_RECORD}" "${BOARD}" "${NAME}"
  ${If} $FolderHeld == "1"
    Call ZoopIsDemoFile
  ${Else}
    StrCpy $Ours "1"
  ${EndIf}
  ${If} $Ours == "1"
    File "${SOURCE}/${TITLE}/${NAME}"
    Call ZoopFileRecord
    WriteINIStr "${DEMO_RECORD}" "${BOARD}" "${NAME}" "$R9"
  ${Else}
    DeleteINIStr "${DEMO_RECORD}" "${BOARD}" "${NAME}"
  ${EndIf}
  ClearErrors
!macroend

!macro ZoopRemoveDemoFile BOARD TITLE NAME
  StrCpy $R8 "$INSTDIR\${BOARD}\${NAME}"
  ReadINIStr $R7 "${DEMO_RECORD}" "${BOARD}" "${NAME}"
  Call un.ZoopIsDemoFile
  ${If} $Ours == "1"
    Delete $R8
  ${EndIf}
  ClearErrors
!macroend

; --- Programs -------------------------------------------------------------------------
!macro ZoopInstallProgram BOARD TITLE
  SetOutPath "$INSTDIR"
  File "${SOURCE}/${TITLE}/zoop-${BOARD}.exe"
  CreateDirectory "$INSTDIR\${BOARD}"
  StrCpy $1 "$INSTDIR\${BOARD}"
  !insertmacro ZoopFolderHolds
  StrCpy $FolderHeld $0
  SetOutPath "$INSTDIR\${BOARD}"
  Call DemoSet_${BOARD}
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
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zoop-${ZOOP_FIRST_BOARD}.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "the Zoop developers"
  !ifdef URL
    WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${URL}"
  !endif
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; In kilobytes: everything in the folder, the user's ROM files too.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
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
