; The Windows installer: per user, without elevation. The program goes to
; the user's own programs folder (%LOCALAPPDATA%\Programs), its shortcut to
; the user's Start menu, its uninstall entry under HKCU. /S installs and
; uninstalls silently; /D=<folder> (last on the command line) installs
; elsewhere.
;
; makensis -DVERSION=1.0.0 "-DCOPYRIGHT=..." -DEXE=ovalora.exe -DLICENSE=LICENSE -DICON=ovalora.ico
;          -DOUTFILE=setup.exe ovalora.nsi

!ifndef VERSION | COPYRIGHT | EXE | LICENSE | ICON | OUTFILE
    !error "VERSION, COPYRIGHT, EXE, LICENSE, ICON and OUTFILE must be defined"
!endif

Unicode true
SetCompressor /SOLID lzma
ManifestSupportedOS all

!define PRODUCT "Ovalora"
!define PUBLISHER "The Ovalora developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\org.ovalora.Ovalora"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
BrandingText "${PRODUCT} ${VERSION}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
; An earlier installation's folder, wherever it was put.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${COPYRIGHT}"

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\ovalora.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section
    SetOutPath "$INSTDIR"
    File "/oname=ovalora.exe" "${EXE}"
    File "/oname=LICENSE.txt" "${LICENSE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\ovalora.exe" "" \
        "$INSTDIR\ovalora.exe" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ovalora.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    ; _?= runs the uninstaller in place, so that whoever starts it can wait
    ; for it to end.
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" \
        '"$INSTDIR\uninstall.exe" _?=$INSTDIR'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" \
        '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ; In KiB, as the list of installed programs shows it.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; Removes what the installer put there, by name: the folder may have been
; one the user chose, with files of their own in it.
Section "Uninstall"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    Delete "$INSTDIR\ovalora.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

; A running program cannot delete its own file: the uninstaller in place,
; or NSIS's copy of it in %TEMP% when started without _?=. A hidden command
; prompt deletes it, and its folder if that is empty, once it has ended.
Function un.onUninstSuccess
    ; Started elsewhere: a folder that a process works in cannot be removed.
    SetOutPath "$TEMP"
    ExecShell "open" "$SYSDIR\cmd.exe" \
        '/D /C for /L %i in (1,1,30) do @(ping -n 2 127.0.0.1 >nul & del /F /Q "$EXEPATH" 2>nul & if not exist "$EXEPATH" (rmdir "$EXEDIR" 2>nul & exit))' \
        SW_HIDE
FunctionEnd
