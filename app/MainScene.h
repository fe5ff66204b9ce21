#pragma once

// Builds the game's one scene.
void BuildMainScene();
