#pragma once

#include "platform/core/Component.h"

// A marker the scene carries; it has no fields and does nothing.
class DataView : public engine::Component {};
