#pragma once
// Whether bytes are well-formed UTF-8, the encoding of every data file.
#include <string_view>

// False for stray continuation bytes, characters cut short, overlong forms, surrogates
// and code points past U+10FFFF.
bool IsUtf8(std::string_view text);
