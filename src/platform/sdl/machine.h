#pragma once

#include <SDL.h>

#include "platform/core/host.h"

// The real machine's facts and services. Message boxes belong to `window`.
HostSetup realMachine(SDL_Window* window, const std::string& maker, const std::string& product);
