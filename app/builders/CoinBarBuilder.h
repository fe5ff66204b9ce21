#pragma once

class CoinBox;

namespace engine {
class Button;
class Transform;
}  // namespace engine

// The right of the top bar, shown over the home panel too: the coin box with its coin, which
// the won coins fly into, and the shop button (the settings button sits right of it).
class CoinBarBuilder {
 public:
  struct Parts {
    CoinBox& coinBox;
    // Where the won coins land.
    engine::Transform& coinIcon;
    engine::Button& shopButton;
  };

  static Parts Build(engine::Transform& safeArea);
};
