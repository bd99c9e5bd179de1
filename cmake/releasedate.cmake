# OVALORA_RELEASE_DATE (YYYY-MM-DD): the date of the top entry of
# debian/changelog, the one record of when each version was released. The
# entry's trailer line ends in an RFC 5322 date:
#  -- Name <address>  Mon, 21 Dec 2026 12:00:00 +0000
function(ovalora_release_date out)
    set(changelog "${PROJECT_SOURCE_DIR}/debian/changelog")
    set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        "${changelog}")
    file(STRINGS "${changelog}" trailer REGEX "^ -- " LIMIT_COUNT 1)
    if(NOT trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        message(FATAL_ERROR "debian/changelog: no date in the top entry's trailer '${trailer}'")
    endif()
    set(day "${CMAKE_MATCH_1}")
    set(year "${CMAKE_MATCH_3}")
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months "${CMAKE_MATCH_2}" month)
    if(month LESS 0)
        message(FATAL_ERROR "debian/changelog: no month '${CMAKE_MATCH_2}' in '${trailer}'")
    endif()
    math(EXPR month "${month} + 1")
    foreach(part day month)
        string(LENGTH "${${part}}" length)
        if(length EQUAL 1)
            set(${part} "0${${part}}")
        endif()
    endforeach()
    set(${out} "${year}-${month}-${day}" PARENT_SCOPE)
endfunction()
ovalora_release_date(OVALORA_RELEASE_DATE)
