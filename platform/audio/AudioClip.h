#pragma once

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// A sound ready to be played. Short effects are decoded whole into memory when they load (WAV
// or OGG), and any number of sources may play one at once, at any pitch. Long music is better
// streamed: LoadStreamed only opens the file, and the mixer decodes it a little at a time
// while it plays, so loading costs next to nothing and the samples never sit in memory whole.
// Whoever loads a clip chooses; the rule of thumb is that music is streamed and effects are
// not. What a streamed clip gives up:
// - the mixer has one stream, so one streamed clip sounds at a time: a source that starts one
//   takes the stream from the source playing another, which then counts as stopped;
// - it always plays at pitch 1 (the stream cannot be resampled).
//
// Clips are loaded once per path (and way of loading) and shared; the engine's audio system
// owns the cache and frees every clip's samples before it closes the mixer, so a clip held
// past the end of the engine simply plays nothing.
class AudioClip {
 public:
  // The clip at `path`, decoded whole on first use and shared after that; nullptr (and an
  // error in the log) when the file cannot be read or decoded.
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  // The clip at `path`, opened on first use to be decoded while it plays, and shared after
  // that; nullptr (and an error in the log) when the file cannot be read or decoded.
  static std::shared_ptr<AudioClip> LoadStreamed(const std::string& path);

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  [[nodiscard]] const std::string& path() const { return path_; }
  // Length in seconds at normal pitch; 0 for a streamed clip whose format does not say.
  [[nodiscard]] float length() const { return length_; }
  // False once the mixer that decoded it has closed.
  [[nodiscard]] bool isLoaded() const { return chunk_ != nullptr || music_ != nullptr; }
  // Decoded while it plays, on the mixer's one stream, rather than held in memory.
  [[nodiscard]] bool isStreamed() const { return music_ != nullptr; }

 private:
  friend class AudioSystem;
  friend class AudioSource;

  AudioClip(std::string path, Mix_Chunk* chunk, float length);
  AudioClip(std::string path, Mix_Music* music, float length);
  // The samples to play at `pitch`: the clip itself at 1, else a resampled copy made once;
  // nullptr for a streamed clip.
  Mix_Chunk* ChunkFor(float pitch);
  [[nodiscard]] Mix_Music* music() const { return music_; }
  // Frees the samples, or closes the stream; the mixer must not be playing them.
  void Release();

  std::string path_;
  Mix_Chunk* chunk_ = nullptr;
  Mix_Music* music_ = nullptr;
  float length_ = 0.0f;
  std::map<float, Mix_Chunk*> pitched_;
};

}  // namespace engine
