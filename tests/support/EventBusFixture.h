#pragma once

#include "Common/EventDispatcher.h"
#include "support/EngineFixture.h"

// EngineFixture with the event bus's table emptied before and after each test: the table
// lives for the whole process, so a listener left behind by one test must not hear the next.
class EventBusFixture : public EngineFixture {
 protected:
  EventBusFixture() { EventDispatcher::ClearForTesting(); }
  ~EventBusFixture() override { EventDispatcher::ClearForTesting(); }
};
