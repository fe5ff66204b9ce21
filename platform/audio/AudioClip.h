#pragma once

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

// A sound decoded into memory (WAV or OGG), ready to be played by any number of sources at
// once. Clips are loaded once per path and shared; the engine's audio system owns the cache
// and frees every clip's samples before it closes the mixer, so a clip held past the end of
// the engine simply plays nothing.
class AudioClip {
 public:
  // The clip at `path`, loaded on first use and shared after that; nullptr (and an error in
  // the log) when the file cannot be read or decoded.
  static std::shared_ptr<AudioClip> Load(const std::string& path);

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  [[nodiscard]] const std::string& path() const { return path_; }
  // Length in seconds at normal pitch.
  [[nodiscard]] float length() const { return length_; }
  // False once the mixer that decoded it has closed.
  [[nodiscard]] bool isLoaded() const { return chunk_ != nullptr; }

 private:
  friend class AudioSystem;
  friend class AudioSource;

  AudioClip(std::string path, Mix_Chunk* chunk, float length);
  // The samples to play at `pitch`: the clip itself at 1, else a resampled copy made once.
  Mix_Chunk* ChunkFor(float pitch);
  // Frees the samples; the mixer must not be playing them.
  void Release();

  std::string path_;
  Mix_Chunk* chunk_ = nullptr;
  float length_ = 0.0f;
  std::map<float, Mix_Chunk*> pitched_;
};

}  // namespace engine
