; The Windows installer: per user, without elevation. The program goes to
; the user's own programs folder (%LOCALAPPDATA%\Programs), its shortcut to
; the user's Start menu, its uninstall entry under HKCU. /S installs and
; uninstalls silently; /D=<folder> (last on the command line, unquoted even
; with spaces) installs elsewhere. The installer and the uninstaller change
; nothing while Ovalora runs from the folder: interactively they ask to close
; it first, silently they fail with exit code 2. Both end with exit code 2 on
; a file they could not write or remove, and the uninstall entry stays for as
; long as the uninstaller is there.
;
; makensis -DVERSION=1.0.0 "-DCOPYRIGHT=..." -DEXE=ovalora.exe -DLICENSE=LICENSE -DICON=ovalora.ico
;          -DOUTFILE=setup.exe ovalora.nsi

!ifndef VERSION | COPYRIGHT | EXE | LICENSE | ICON | OUTFILE
    !error "VERSION, COPYRIGHT, EXE, LICENSE, ICON and OUTFILE must be defined"
!endif

Unicode true
SetCompressor /SOLID lzma
; A file that cannot be written offers Retry and Cancel, never Ignore.
AllowSkipFiles off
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
!include "LogicLib.nsh"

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

; The topmost folder that the installer made on the way to $INSTDIR (the
; user's programs folder in a new profile, the parent of a /D= folder), or
; "" where $INSTDIR was there already: the uninstaller removes what it made.
Var CreatedFolder

; Stops here, with exit code 2, after saying why (silently: to no one).
!macro FAIL text
    MessageBox MB_OK|MB_ICONSTOP "${text}" /SD IDOK
    SetErrorLevel 2
    Abort
!macroend

; A file of the installation that is in use cannot be replaced or removed:
; Windows, and Wine as well, keep a running program's file from being
; opened for writing. Asks to close Ovalora until the file is free, or stops
; before anything has changed.
!macro WAIT_UNTIL_FREE un
Function ${un}WaitUntilFree
    Exch $0
    ${Do}
        ${IfNot} ${FileExists} "$INSTDIR\$0"
            ${Break}
        ${EndIf}
        ClearErrors
        FileOpen $1 "$INSTDIR\$0" a
        ${IfNot} ${Errors}
            FileClose $1
            ${Break}
        ${EndIf}
        ${If} ${Silent}
            !insertmacro FAIL "$INSTDIR\$0 is in use: Ovalora is running."
        ${EndIf}
        ${If} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Ovalora is running, or $INSTDIR\$0 is in use.$\r$\n$\r$\nClose Ovalora, then choose Retry. Cancel changes nothing." IDCANCEL`
            SetErrorLevel 2
            Abort
        ${EndIf}
    ${Loop}
    Pop $0
FunctionEnd
!macroend
!insertmacro WAIT_UNTIL_FREE ""
!insertmacro WAIT_UNTIL_FREE "un."

!macro ENSURE_FREE name
    Push "${name}"
    Call ${__UN}WaitUntilFree
!macroend

Section
    !define __UN ""
    !insertmacro ENSURE_FREE "ovalora.exe"
    !insertmacro ENSURE_FREE "LICENSE.txt"
    !insertmacro ENSURE_FREE "uninstall.exe"
    !undef __UN

    ; A reinstall into the same folder keeps what the first install made.
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ReadRegStr $CreatedFolder HKCU "${UNINSTALL_KEY}" "CreatedFolder"
    ${If} $0 != $INSTDIR
        StrCpy $CreatedFolder ""
        StrCpy $0 "$INSTDIR"
        ${DoUntil} ${FileExists} "$0\*.*"
            StrCpy $CreatedFolder "$0"
            ${GetParent} "$0" $0
            ${IfThen} $0 == "" ${|} ${ExitDo} ${|}
        ${Loop}
    ${EndIf}

    ClearErrors
    SetOutPath "$INSTDIR"
    ${If} ${Errors}
        !insertmacro FAIL "Could not make the folder $INSTDIR."
    ${EndIf}
    File "/oname=ovalora.exe" "${EXE}"
    File "/oname=LICENSE.txt" "${LICENSE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ${If} ${Errors}
        !insertmacro FAIL "Could not write $INSTDIR\uninstall.exe."
    ${EndIf}
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\ovalora.exe" "" \
        "$INSTDIR\ovalora.exe" 0
    ${If} ${Errors}
        !insertmacro FAIL "Could not make the shortcut $SMPROGRAMS\${PRODUCT}.lnk."
    ${EndIf}

    ; Last, once every file is in place: the entry describes what is there.
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ovalora.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    ${If} $CreatedFolder != ""
        WriteRegStr HKCU "${UNINSTALL_KEY}" "CreatedFolder" "$CreatedFolder"
    ${Else}
        DeleteRegValue HKCU "${UNINSTALL_KEY}" "CreatedFolder"
        ClearErrors
    ${EndIf}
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
    ${If} ${Errors}
        !insertmacro FAIL "Could not write the uninstall entry HKCU\${UNINSTALL_KEY}."
    ${EndIf}
SectionEnd

; Removes a file of the installation, or stops with the entry still there.
!macro REMOVE path
    ${If} ${FileExists} "${path}"
        ClearErrors
        Delete "${path}"
        ${If} ${Errors}
            !insertmacro FAIL "Could not remove ${path}."
        ${EndIf}
    ${EndIf}
!macroend

; Removes what the installer put there, by name: the folder may have been
; one the user chose, with files of their own in it. The uninstall entry
; goes last, so that it stays for as long as something of the program is
; left to uninstall.
Section "Uninstall"
    !define __UN "un."
    !insertmacro ENSURE_FREE "ovalora.exe"
    !insertmacro ENSURE_FREE "LICENSE.txt"
    !undef __UN

    !insertmacro REMOVE "$INSTDIR\ovalora.exe"
    !insertmacro REMOVE "$INSTDIR\LICENSE.txt"
    !insertmacro REMOVE "$SMPROGRAMS\${PRODUCT}.lnk"
    ; The uninstaller in place cannot remove itself (un.onUninstSuccess
    ; does, once it has ended); a copy in %TEMP% removes it, once the copy's
    ; starter has ended.
    ${If} "$INSTDIR\uninstall.exe" != $EXEPATH
        StrCpy $0 0
        ${DoWhile} ${FileExists} "$INSTDIR\uninstall.exe"
            ClearErrors
            Delete "$INSTDIR\uninstall.exe"
            ${IfThen} ${Errors} ${|} Sleep 100 ${|}
            IntOp $0 $0 + 1
            ${If} $0 > 50
                !insertmacro FAIL "Could not remove $INSTDIR\uninstall.exe."
            ${EndIf}
        ${Loop}
    ${EndIf}

    ; Only a folder that $INSTDIR lies in: the value is the registry's.
    ReadRegStr $CreatedFolder HKCU "${UNINSTALL_KEY}" "CreatedFolder"
    StrLen $0 "$CreatedFolder"
    StrCpy $1 "$INSTDIR" $0
    StrCpy $2 "$INSTDIR" 1 $0
    ${If} $1 != $CreatedFolder
        StrCpy $CreatedFolder ""
    ${ElseIf} $2 != ""
    ${AndIf} $2 != "\"
        StrCpy $CreatedFolder ""
    ${EndIf}

    ClearErrors
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ${If} ${Errors}
        !insertmacro FAIL "Could not remove the uninstall entry HKCU\${UNINSTALL_KEY}."
    ${EndIf}
SectionEnd

; A running program cannot delete its own file: the uninstaller in place,
; or NSIS's copy of it in %TEMP% when started without _?=. A hidden command
; prompt deletes it once it has ended, and its folder if that is empty;
; after an uninstall, also $INSTDIR and the folders above it that the
; installer made, each only if it is empty.
!macro REMOVE_WHEN_ENDED folders
    ; Started elsewhere: a folder that a process works in cannot be removed.
    SetOutPath "$TEMP"
    ExecShell "open" "$SYSDIR\cmd.exe" \
        '/D /C for /L %i in (1,1,30) do @(ping -n 2 127.0.0.1 >nul & del /F /Q "$EXEPATH" 2>nul & if not exist "$EXEPATH" (rmdir "$EXEDIR" 2>nul${folders} & exit))' \
        SW_HIDE
!macroend

Function un.onUninstSuccess
    StrCpy $0 ""
    ${If} $CreatedFolder != ""
        StrCpy $1 "$INSTDIR"
        ${Do}
            StrCpy $0 '$0 & rmdir "$1" 2>nul'
            ${IfThen} $1 == $CreatedFolder ${|} ${ExitDo} ${|}
            ${GetParent} "$1" $1
        ${LoopUntil} $1 == ""
    ${EndIf}
    !insertmacro REMOVE_WHEN_ENDED "$0"
FunctionEnd

; The uninstaller in place stays, to be run again; a copy goes.
Function un.onUninstFailed
    ${If} "$INSTDIR\uninstall.exe" != $EXEPATH
        !insertmacro REMOVE_WHEN_ENDED ""
    ${EndIf}
FunctionEnd
