# Installs the build into an empty prefix and checks that the program and its
# desktop files land where the freedesktop specifications look for them:
# applications/ for the desktop entry, metainfo/ for AppStream, the hicolor
# theme for the icon, one image per size directory.
set(errors "")
macro(fail text)
    string(APPEND errors "  ${text}\n")
endmacro()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(data "${PREFIX}/${DATADIR}")
set(desktop "${data}/applications/${APP_ID}.desktop")
set(metainfo "${data}/metainfo/${APP_ID}.metainfo.xml")
foreach(path "${PREFIX}/${BINDIR}/ovalora" "${desktop}" "${metainfo}" "${PREFIX}/${MANDIR}/man1/ovalora.1"
        "${data}/icons/hicolor/scalable/apps/${APP_ID}.svg")
    if(NOT EXISTS "${path}")
        fail("missing ${path}")
    endif()
endforeach()

# Each hicolor image is an 8-bit RGBA PNG of its directory's size: the PNG
# signature, then the IHDR chunk with width, height, bit depth, colour type.
foreach(size IN LISTS ICON_SIZES)
    set(png "${data}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
    if(NOT EXISTS "${png}")
        fail("missing ${png}")
        continue()
    endif()
    file(READ "${png}" head LIMIT 26 HEX)
    string(SUBSTRING "${head}" 0 16 signature)
    string(SUBSTRING "${head}" 32 8 width)
    string(SUBSTRING "${head}" 40 8 height)
    string(SUBSTRING "${head}" 48 4 depth_and_type)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size
            OR NOT height EQUAL size OR NOT depth_and_type STREQUAL "0806")
        fail("${png}: not a ${size}x${size} RGBA PNG (${width}x${height}, ${depth_and_type})")
    endif()
endforeach()

# The files name each other: the desktop entry runs the installed binary and
# names the installed icon; the metadata launches the installed entry.
if(EXISTS "${desktop}")
    file(STRINGS "${desktop}" exec REGEX "^Exec=")
    file(STRINGS "${desktop}" icon REGEX "^Icon=")
    if(NOT exec STREQUAL "Exec=ovalora")
        fail("desktop entry runs '${exec}', not the installed ovalora")
    endif()
    if(NOT icon STREQUAL "Icon=${APP_ID}")
        fail("desktop entry names '${icon}', not the installed icon ${APP_ID}")
    endif()
endif()
if(EXISTS "${metainfo}")
    file(READ "${metainfo}" xml)
    string(REPLACE "." "\\." id_pattern "${APP_ID}")
    if(NOT xml MATCHES "<launchable type=\"desktop-id\">${id_pattern}\\.desktop</launchable>")
        fail("metadata does not launch ${APP_ID}.desktop")
    endif()
    if(NOT xml MATCHES "<id>${id_pattern}</id>")
        fail("metadata id is not ${APP_ID}")
    endif()
endif()

if(errors)
    message(FATAL_ERROR "install layout under ${PREFIX}:\n${errors}")
endif()
