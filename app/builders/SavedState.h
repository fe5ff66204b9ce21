#pragma once

class StartUpBuilder;

// Proof that the saved player state has been read. Only the start-up builder makes one, after
// it has put the start-up object first in the scene; a builder whose components read the
// saved state when they are created takes one, so it cannot be called before.
class SavedState {
 private:
  friend class StartUpBuilder;
  SavedState() = default;
};
