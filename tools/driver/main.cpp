// wordwheel-driver: runs a scene of the game headless from a script and prints its log.
//
//   wordwheel-driver [--size 540x960] [--scene Main] [SCRIPT]
//
// The script (a file, or standard input without one) holds one step a line; see
// platform/driver/HeadlessDriver.h for the steps. Each log line goes to standard output as
// "info: TEXT", "warning: TEXT" or "error: TEXT". The exit code is 0 when every step ran, 1
// when a step failed (an unknown step, a bad argument, a name that matches no active object,
// an expectation that does not hold) and 2 for a bad command line. Saved data goes where the game
// keeps it, or to $WORDWHEEL_DATA_DIR.

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "Scenes.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/driver/HeadlessDriver.h"
#include "platform/core/Log.h"

namespace {

struct Arguments {
  int width = 540;
  int height = 960;
  std::string scene = "Main";
  std::string script;
};

int Usage(const std::string& problem) {
  std::cerr << "wordwheel-driver: " << problem << "\n"
            << "usage: wordwheel-driver [--size WxH] [--scene NAME] [SCRIPT]\n";
  return 2;
}

bool Parse(int argc, char* argv[], Arguments& out, std::string& problem) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--size" && hasValue) {
      const auto size = engine::HeadlessDriver::ParseSize(argv[++i]);
      if (!size) {
        problem = std::string("bad size '") + argv[i] + "', expected WIDTHxHEIGHT";
        return false;
      }
      out.width = size->first;
      out.height = size->second;
    } else if (arg == "--scene" && hasValue) {
      out.scene = argv[++i];
    } else if (arg.starts_with("--") || !out.script.empty()) {
      problem = "unexpected argument '" + arg + "'";
      return false;
    } else {
      out.script = arg;
    }
  }
  return true;
}

int Run(const Arguments& args) {
  engine::Log::SetEchoToStderr(false);
  const int sink = engine::Log::AddSink([](engine::LogLevel level, std::string_view text) {
    std::cout << engine::Log::LevelName(level) << ": " << text << std::endl;
  });
  int status = 0;
  {
    engine::Engine engine({.appName = "wordwheel", .dataDirectory = {}});
    engine::HeadlessDriver driver(engine);
    RegisterScenes(engine);
    std::ifstream file;
    if (!args.script.empty()) {
      file.open(args.script);
    }
    if (!args.script.empty() && !file) {
      std::cerr << "wordwheel-driver: cannot read the script " << args.script << "\n";
      status = 2;
    } else if (!driver.Open(args.width, args.height) || !driver.LoadScene(args.scene) ||
               !driver.RunScript(args.script.empty() ? std::cin : file)) {
      std::cerr << "wordwheel-driver: " << driver.error() << "\n";
      status = 1;
    }
    // Every save reached the disk as it was made: the exit ends the audio device, which would
    // wait to drain if it were closed (so no SDL_Quit either).
    engine.System<engine::AudioSystem>().LeaveOpenForExit();
  }
  engine::Log::RemoveSink(sink);
  return status;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Headless runs are silent unless the caller picks an audio driver.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Arguments args;
  std::string problem;
  if (!Parse(argc, argv, args, problem)) {
    return Usage(problem);
  }
  return Run(args);
}
