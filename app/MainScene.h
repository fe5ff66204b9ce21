#pragma once

// Builds the game's one scene from its panels. Loading the scene again calls it again.
void BuildMainScene();
