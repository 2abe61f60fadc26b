// Outside text (an argument, a file or scene name) quoted inside a message for a person.
#pragma once

#include <string>
#include <string_view>

namespace tapgrid {

// The text in double quotes, control characters shown escaped (\n, \t, \x1b): outside text
// must not break a one-line message or send the terminal commands of its own.
std::string quoteForMessage(std::string_view text);

}  // namespace tapgrid
