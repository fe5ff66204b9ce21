#pragma once

#include "platform/core/Component.h"

// A component of the board with nothing to do yet; nothing refers to it.
class LevelController : public engine::Component {};
