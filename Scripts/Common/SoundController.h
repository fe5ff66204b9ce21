#pragma once

#include <any>
#include <map>
#include <memory>
#include <vector>

#include "Common/Singleton.h"
#include "Common/SoundElement.h"
#include "Common/SoundType.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"

namespace engine {
class AudioClip;
}  // namespace engine

// The scene's one sound component: the looping background music and the short effects, played
// through the engine's sound manager, which it adds to its own object when missing. The music
// moves between its home and in-game volumes only when events 12 and 13 arrive on the event
// bus; the saved sound switch silences effects at every play, the music switch the music
// track at every volume change.
//
// Because it shares its object with the sound manager, which keeps that object across scene
// loads and destroys the copy a reloaded scene brings, the first controller lives for the
// whole run with its subscriptions, its remembered sources and the running music.
class SoundController : public Tovrin::Singleton<SoundController> {
 public:
  // The clip list, set by the scene.
  std::vector<SoundElement> soundElements;
  // The music track's volume during play (event 13).
  float musicVolumeDefault = 1.0f;
  // The music track's volume on the home panel and over popups (event 12).
  float musicVolumeHome = 0.0f;
  // The source of the latest play of each type; filled as sounds play, not by the scene.
  std::map<SoundType, engine::Ref<engine::AudioSource>> activeSounds;

  // Plays an effect of `type` while the sound switch is on; the source, or none.
  engine::Ref<engine::AudioSource> PlaySound(SoundType type, bool loop);
  // Plays the clip of `type` looping on the music track at source volume `volume`.
  void PlayBackgroundMusic(SoundType type, float volume);
  // Sets the music track to `volume`, or to 0 while the music switch is off.
  void ChangeBackgroundMusicVolume(float volume);
  // Event 12: the music goes to its home volume.
  void OnChangeMusicVolumeInHome(const std::any& data);
  // Event 13: the music goes to its in-game volume.
  void OnChangeMusicVolumeInGame(const std::any& data);
  // The clip of the first entry of `type`, or nullptr.
  [[nodiscard]] std::shared_ptr<engine::AudioClip> GetAudioClipByType(SoundType type) const;
  // Sets the effects track's volume.
  void ChangeSoundVolume(float volume);
  // Sets the own volume of the remembered source of `type`.
  void ChangeSoundVolume(SoundType type, float volume);
  // Stops and forgets the remembered source of `type`.
  void StopSound(SoundType type);
  // Pauses the remembered source of `type`.
  void PauseSound(SoundType type);
  // Plays the remembered source of `type` again; a paused one continues.
  void ResumeSound(SoundType type);
  // Replays every remembered source from its start.
  void RestartAllActiveSounds();

 protected:
  void OnCreate() override;
  void OnStart() override;
  // Replaces the singleton base's destroy step.
  void OnDestroy() override;

 private:
  void InitRegisterEvent();
  void InitBackgroundMusic();
  void RemoveRegisterEvent();
  // The remembered source of `type` while it exists, else nullptr.
  [[nodiscard]] engine::AudioSource* RememberedSource(SoundType type) const;
};
