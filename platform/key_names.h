// The names of the keys components hear (Engine::keyPress, Component::onKey). Each front end
// maps its own key codes onto them; they equal the browser's KeyboardEvent.key values of the
// same keys (but "Space" for the space bar), so a web front end can pass those through once
// isKeyName accepts them.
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
inline constexpr std::string_view kKeySpace = "Space";
inline constexpr std::string_view kKeyArrowUp = "ArrowUp";
inline constexpr std::string_view kKeyArrowDown = "ArrowDown";
inline constexpr std::string_view kKeyArrowLeft = "ArrowLeft";
inline constexpr std::string_view kKeyArrowRight = "ArrowRight";
inline constexpr std::string_view kKeyHome = "Home";
inline constexpr std::string_view kKeyEnd = "End";
inline constexpr std::string_view kKeyTab = "Tab";
inline constexpr std::string_view kKeyShiftTab = "Shift+Tab";
inline constexpr std::string_view kKeyPageUp = "PageUp";
inline constexpr std::string_view kKeyPageDown = "PageDown";
// Shortcuts with modifiers: the modifiers come first, in the order Ctrl, Shift, then the
// browser's key value, which is lower case for a letter even with Shift held.
inline constexpr std::string_view kKeyUndo = "Ctrl+z";
inline constexpr std::string_view kKeyRedo = "Ctrl+y";
inline constexpr std::string_view kKeyRedoShifted = "Ctrl+Shift+z";
inline constexpr std::string_view kKeyU = "u";
// Sudoku's pencil notes on and off.
inline constexpr std::string_view kKeyN = "n";

// "0"…"9": a digit key, on the top row or the keypad alike; nullopt outside 0…9.
std::optional<std::string> digitKeyName(int digit);
// The digit a key name stands for, or nullopt for other keys.
std::optional<int> digitOfKey(std::string_view key);

// Every key name: the ten digits, then Backspace, Delete, Escape and Enter, then u and the
// Ctrl shortcuts, then Space, the arrows, Home, End, Tab, Shift+Tab, PageUp, PageDown and
// the other lower-case letters.
const std::vector<std::string>& keyNames();
bool isKeyName(std::string_view key);
// The name of a key pressed with modifiers: a browser's KeyboardEvent.key (or a desktop
// key already named) with Ctrl and Shift written before it; nullopt for a combination that
// no component hears. Shift alone is part of a printable key's value itself; it is written
// only before a named key (Shift+Tab). The browser's " " is "Space".
std::optional<std::string> keyNameWithModifiers(std::string_view key, bool ctrl, bool shift);

}  // namespace tapgrid
