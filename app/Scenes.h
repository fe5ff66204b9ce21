#pragma once

namespace engine {
class Engine;
}

// Registers every scene of the game with the engine; "Main" is the one the game starts.
void RegisterScenes(engine::Engine& engine);
