#include "platform/device/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

extern char** environ;

namespace engine {
namespace {

// Starts xdg-open with the link as its one argument; no shell ever sees the text.
bool SpawnBrowser(const std::string& url) {
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    Log::Error("Could not start xdg-open to open " + url);
    return false;
  }
  // Reap the helper without holding up the frame.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace

std::string Application::version() {
  return ENGINE_VERSION;
}

int Application::targetFrameRate() {
  return Engine::Current().App().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
  Engine::Current().App().targetFrameRate = framesPerSecond;
}

RuntimePlatform Application::platform() {
  return Engine::Current().App().platform;
}

void Application::SetPlatform(RuntimePlatform platform) {
  Engine::Current().App().platform = platform;
}

bool Application::IsOpenableLink(const std::string& url) {
  for (const char* scheme : {"http://", "https://", "file://"}) {
    if (url.starts_with(scheme) && url.size() > std::string_view(scheme).size()) {
      return true;
    }
  }
  return false;
}

bool Application::OpenURL(const std::string& url) {
  if (!IsOpenableLink(url)) {
    Log::Error("Refusing to open '" + url + "': only http, https and file links are opened");
    return false;
  }
  const LinkOpener& opener = Engine::Current().App().linkOpener;
  return opener ? opener(url) : SpawnBrowser(url);
}

void Application::SetLinkOpener(LinkOpener opener) {
  Engine::Current().App().linkOpener = std::move(opener);
}

}  // namespace engine
