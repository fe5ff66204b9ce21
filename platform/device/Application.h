#pragma once

#include <functional>
#include <string>

namespace engine {

enum class RuntimePlatform { Desktop, Android };

// Facts about the running application and what it may ask of the system.
class Application {
 public:
  using LinkOpener = std::function<bool(const std::string& url)>;

  // The version text of the build ("0.1.0").
  static std::string version();

  // Frames per second the frame loop paces to; 0 or less leaves the engine's default.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // Reported as the desktop on this build; tests may pretend otherwise.
  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform platform);

  // Opens an http, https or file link in the system browser without a shell. Returns false
  // (and logs) for any other text or when the browser cannot be started.
  static bool OpenURL(const std::string& url);
  // Replaces how links are opened; tests record them instead of starting a browser.
  static void SetLinkOpener(LinkOpener opener);

  // Whether a link is one the engine will pass to the browser.
  static bool IsOpenableLink(const std::string& url);
};

}  // namespace engine
