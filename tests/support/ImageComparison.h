#pragma once

#include <string>

// Compares a saved frame with a committed reference picture, pixel by pixel, allowing each
// colour channel to differ by a small tolerance (the software renderer is deterministic, but
// a library update may round an edge differently).
//
// Set WORDWHEEL_UPDATE_REFERENCES=1 to copy the frame over the reference instead, after
// looking at it: that is how a reference is made or renewed.
class ImageComparison {
 public:
  struct Result {
    bool comparable = false;  // both pictures could be read and have the same size
    std::string problem;      // why not, when they are not comparable
    int largestDifference = 0;
    int pixelsOverTolerance = 0;
  };

  // Compares the PNG at `actualPath` with the one at `referencePath`.
  static Result Compare(const std::string& actualPath, const std::string& referencePath,
                        int tolerance);
  // Whether references are being renewed in this run.
  static bool UpdatingReferences();
};
