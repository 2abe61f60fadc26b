// Offscreen rendering of the current scene, with no display and no video subsystem.
#pragma once

#include <filesystem>
#include <string>

#include "app/command_line.h"
#include "app/sdl_handles.h"
#include "platform/engine.h"
#include "platform/script_runner.h"

namespace tapgrid {

// Paints a draw list into a new surface; needs SDL_ttf started, but no video.
// Null (and `error` set) when a surface or renderer cannot be made.
SurfacePtr renderOffscreen(const DrawList& list, const LookBook& looks, PixelSize size,
                           std::string& error, Theme theme = Theme::light);

// The --screenshot run after start-up: "" once the PNG is written, else why not.
std::string writeScreenshot(const Engine& engine, PixelSize size,
                            const std::filesystem::path& file);

// The script command `screenshot FILE.png [WxH]`: renders the scene as it is now.
CommandResult screenshotCommand(Engine& engine, std::string_view arguments);

}  // namespace tapgrid
