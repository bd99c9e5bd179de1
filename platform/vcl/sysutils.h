#pragma once

// The framework's errors and its conversions between UTF-8 and String.

#include "vcltypes.h"

#include <stdexcept>
#include <string>
#include <string_view>

// Ill-formed input becomes U+FFFD, one per bad sequence.
String Utf8ToString(std::string_view text);
std::string StringToUtf8(const String &text);

// Equal but for the case of ASCII letters, as names in a stored design are.
bool SameText(std::u16string_view a, std::u16string_view b);

// The framework's own errors, with the message the user sees; what() gives
// it in UTF-8.
class Exception : public std::runtime_error
{
public:
    explicit Exception(const String &message);
    const String &Message() const { return FMessage; }

private:
    String FMessage;
};
