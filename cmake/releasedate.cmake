# OVALORA_RELEASE_DATE (YYYY-MM-DD) and OVALORA_RELEASE_EPOCH (seconds since
# 1970, UTC): when the top entry of debian/changelog, the one record of when
# each version was released, was made. The entry's trailer line ends in an
# RFC 5322 date:
#  -- Name <address>  Mon, 21 Dec 2026 12:00:00 +0000
# The epoch is what SOURCE_DATE_EPOCH is in a Debian build: the time the
# packages' files are dated with, so that the same sources give the same bytes.
function(ovalora_release_date date_out epoch_out)
    set(changelog "${PROJECT_SOURCE_DIR}/debian/changelog")
    set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        "${changelog}")
    file(STRINGS "${changelog}" trailer REGEX "^ -- " LIMIT_COUNT 1)
    if(NOT trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([-+])([0-9][0-9])([0-9][0-9])$")
        message(FATAL_ERROR "debian/changelog: no date in the top entry's trailer '${trailer}'")
    endif()
    set(day "${CMAKE_MATCH_1}")
    set(year "${CMAKE_MATCH_3}")
    set(clock "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
    set(offset "${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60")
    if(CMAKE_MATCH_7 STREQUAL "-")
        set(offset "-(${offset})")
    endif()
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months "${CMAKE_MATCH_2}" month)
    if(month LESS 0)
        message(FATAL_ERROR "debian/changelog: no month '${CMAKE_MATCH_2}' in '${trailer}'")
    endif()
    math(EXPR month "${month} + 1")

    # Days since 1970-01-01 of a proleptic Gregorian date, counted in years
    # that begin in March, so that the leap day ends a year.
    set(y "${year}")
    if(month LESS_EQUAL 2)
        math(EXPR y "${year} - 1")
    endif()
    math(EXPR era "${y} / 400")
    math(EXPR year_of_era "${y} - ${era} * 400")
    math(EXPR shifted_month "(${month} + 9) % 12")
    math(EXPR day_of_year "(153 * ${shifted_month} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era
        "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
    math(EXPR epoch "${days} * 86400 + ${clock} - (${offset})")

    foreach(part day month)
        string(LENGTH "${${part}}" length)
        if(length EQUAL 1)
            set(${part} "0${${part}}")
        endif()
    endforeach()
    set(${date_out} "${year}-${month}-${day}" PARENT_SCOPE)
    set(${epoch_out} "${epoch}" PARENT_SCOPE)
endfunction()
ovalora_release_date(OVALORA_RELEASE_DATE OVALORA_RELEASE_EPOCH)
