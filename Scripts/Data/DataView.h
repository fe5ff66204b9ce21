#pragma once

#include "platform/Component.h"

// A marker the scene carries; it has no fields and does nothing.
class DataView : public engine::Component {};
