#pragma once

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// A sound ready to be played. Short effects are decoded whole into memory (WAV or OGG) the
// first time they play or are measured, so that a scene can name every sound it may make
// without paying for them at start; any number of sources may play one at once, at any pitch. Long
// music is better streamed: LoadStreamed only opens the file, and the mixer decodes it a little at
// a time while it plays, so loading costs next to nothing and the samples never sit in memory
// whole. Whoever loads a clip chooses; the rule of thumb is that music is streamed and effects are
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
  // The clip at `path`, shared after its first load and decoded whole when it first plays or
  // is measured; nullptr (and an error in the log) when there is no such file. A file that
  // cannot be decoded says so in the log when it first plays, and then plays nothing.
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  // The clip at `path`, opened on first use to be decoded while it plays, and shared after
  // that; nullptr (and an error in the log) when the file cannot be read or decoded.
  static std::shared_ptr<AudioClip> LoadStreamed(const std::string& path);

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  [[nodiscard]] const std::string& path() const { return path_; }
  // Length in seconds at normal pitch; 0 for a streamed clip whose format does not say, or a
  // file that cannot be decoded.
  [[nodiscard]] float length() const;
  // False once the mixer that decoded it has closed, or when its file cannot be decoded.
  [[nodiscard]] bool isLoaded() const;
  // Decoded while it plays, on the mixer's one stream, rather than held in memory.
  [[nodiscard]] bool isStreamed() const { return music_ != nullptr; }

 private:
  friend class AudioSystem;
  friend class AudioSource;

  // A clip to decode when first used.
  explicit AudioClip(std::string path);
  AudioClip(std::string path, Mix_Music* music, float length);
  // Decodes the samples of a clip that waits for its first use; whether it can play.
  bool Prepare() const;
  // The samples to play at `pitch`: the clip itself at 1, else a resampled copy made once;
  // nullptr for a streamed clip.
  Mix_Chunk* ChunkFor(float pitch);
  [[nodiscard]] Mix_Music* music() const { return music_; }
  // Frees the samples, or closes the stream; the mixer must not be playing them.
  void Release();

  std::string path_;
  // Decoded on first use: until then `waiting_` is set.
  mutable bool waiting_ = false;
  mutable Mix_Chunk* chunk_ = nullptr;
  Mix_Music* music_ = nullptr;
  mutable float length_ = 0.0f;
  std::map<float, Mix_Chunk*> pitched_;
};

}  // namespace engine
