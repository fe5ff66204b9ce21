#pragma once

namespace engine {

// Flags that say how an object is kept; the engine itself stores them and reads none.
enum HideFlags : int {
  kHideNone = 0,
  kHideInHierarchy = 1,
  kHideInInspector = 2,
  kDontSaveInEditor = 4,
  kNotEditable = 8,
  kDontSaveInBuild = 16,
  kDontUnloadUnusedAsset = 32,
  kDontSave = 52,
};

}  // namespace engine
