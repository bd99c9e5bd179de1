/*
 * Writes points, sizes, rectangles and colours to a stream and turns UTF-16 strings into quoted
 * UTF-8, so that a failed check prints the values it compared.
 */
#pragma once

// How doctest shows the framework's values in a failure.

#include "graphics.h"
#include "sysutils.h"
#include "vcltypes.h"

#include <doctest/doctest.h>
#include <ostream>

inline std::ostream &operator<<(std::ostream &out, const TPoint &p)
{
    return out << '(' << p.X << ", " << p.Y << ')';
}

inline std::ostream &operator<<(std::ostream &out, const TSize &s)
{
    return out << s.cx << 'x' << s.cy;
}

inline std::ostream &operator<<(std::ostream &out, const TRect &r)
{
    return out << '[' << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ')';
}

inline std::ostream &operator<<(std::ostream &out, const TRgb &rgb)
{
    // The casts make a channel print as a number even if its type is a character type.
    return out << '(' << int(rgb.Red) << ", " << int(rgb.Green) << ", " << int(rgb.Blue) << ')';
}

template <> struct doctest::StringMaker<std::u16string>
{
    static doctest::String convert(const std::u16string &text)
    {
        return ('"' + StringToUtf8(text) + '"').c_str();
    }
};
