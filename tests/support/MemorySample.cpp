/*
 * Counts what the engine holds at one moment, with the sound manager's sources taken out of the
 * object total, and reads the heap from whichever allocator the build uses. Take gathers the
 * figures and ToString puts them on one line for messages.
 */
#include "support/MemorySample.h"

#include <malloc.h>

#include "Common/EventDispatcher.h"
#include "Common/EventID.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenManager.h"

#if defined(__SANITIZE_ADDRESS__)
#define WORDWHEEL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WORDWHEEL_ASAN 1
#endif
#endif

#ifdef WORDWHEEL_ASAN
// The sanitizer runtime's count of live heap bytes (g++ ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// The bus's events run from 0 up to BlockInput, the last of them.
int ListenersOnTheBus() {
  int listeners = 0;
  // The bound is inclusive and tied to the last event, so one added after BlockInput needs a new
  // bound to be counted.
  for (int id = 0; id <= static_cast<int>(EventID::BlockInput); ++id) {
    listeners += EventDispatcher::ListenerCount(static_cast<EventID>(id));
  }
  return listeners;
}

}  // namespace

MemorySample MemorySample::Take(engine::Engine& engine) {
  int objects = engine::Object::LiveCount();
  int audioSources = 0;
  if (const auto* sound = engine.ActiveScene().FindFirst<engine::SoundManager>()) {
    for (const engine::Ref<engine::AudioSource>& source : sound->sources()) {
      // Takes off the source's whole object with its components and children, so the number of
      // sounds played at once does not shift the object count.
      objects -= ObjectsIn(source->gameObject());
      ++audioSources;
    }
  }
  const engine::TweenManager* tweens = engine.FindSystem<engine::TweenManager>();
  return {.objects = objects,
          .audioSources = audioSources,
          .tweens = tweens != nullptr ? tweens->RunningCount() : 0,
          .routines = engine.Routines().Count(),
          .listeners = ListenersOnTheBus(),
          .heapBytes = HeapInUse()};
}

int MemorySample::ObjectsIn(const engine::GameObject& object) {
  // One for the object itself, then its components, then each child's subtree: an object listing 2
  // components with a child listing 1 gives 3 + 2 = 5.
  int count = 1 + static_cast<int>(object.GetComponents<engine::Component>().size());
  for (const auto& child : object.children()) {
    count += ObjectsIn(*child);
  }
  return count;
}

std::size_t MemorySample::HeapInUse() {
#ifdef WORDWHEEL_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// The heap is given in whole KiB, rounded down: 2047 bytes print as 1.
std::string MemorySample::ToString() const {
  return std::to_string(objects) + " objects, " + std::to_string(audioSources) +
         " audio sources, " + std::to_string(tweens) + " tweens, " + std::to_string(routines) +
         " routines, " + std::to_string(listeners) + " listeners, " +
         std::to_string(heapBytes / 1024) + " KiB of heap";
}
