// The names of the keys components hear (Engine::keyPress, Component::onKey). Each front end
// maps its own key codes onto them; they equal the browser's KeyboardEvent.key values of the
// same keys, so a web front end can pass those through once isKeyName accepts them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tapgrid {

inline constexpr std::string_view kKeyBackspace = "Backspace";
inline constexpr std::string_view kKeyDelete = "Delete";
inline constexpr std::string_view kKeyEscape = "Escape";
inline constexpr std::string_view kKeyEnter = "Enter";

// "0"…"9": a digit key, on the top row or the keypad alike; nullopt outside 0…9.
std::optional<std::string> digitKeyName(int digit);
// The digit a key name stands for, or nullopt for other keys.
std::optional<int> digitOfKey(std::string_view key);

// Every key name: the ten digits, then Backspace, Delete, Escape and Enter.
const std::vector<std::string>& keyNames();
bool isKeyName(std::string_view key);

}  // namespace tapgrid
