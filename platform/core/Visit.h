#pragma once

namespace engine {

// What a walk of the hierarchy does after visiting an object (see GameObject::Walk).
enum class Visit {
  Continue,      // go on into the object's children, then on to its siblings
  SkipChildren,  // leave the object's children out, go on with its siblings
  Stop,          // end the whole walk
};

}  // namespace engine
