#pragma once

#include <optional>

#include "engine/core/Input.h"

union SDL_Event;
struct SDL_Window;

/// Nothing for an event that is not input the game knows. The mouse is finger 0; touches are numbered from 1.
std::optional<InputEvent> toInputEvent(const SDL_Event& event, SDL_Window& window);
