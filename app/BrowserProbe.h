#pragma once
// What a test driving the page needs to aim real pointer events and to check what it sees: the
// active scene, where an object or a board cell stands on the page (CSS pixels of the canvas), the
// text an object shows. It reads, never acts.

#include <SDL.h>

namespace platform {
class Engine;
}

void ExposeToPage(SDL_Window* pWindow, platform::Engine& pEngine);
