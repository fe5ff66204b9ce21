#pragma once

class TextConnected;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The strip of connected letters above the wheel: a white pill that grows with the letters of
// the drag, hidden between drags. The strip's own object is the one shown and hidden.
class StripBuilder {
 public:
  struct Parts {
    TextConnected& strip;
    engine::GameObject& holder;
  };

  static Parts Build(engine::Transform& safeArea);
};
