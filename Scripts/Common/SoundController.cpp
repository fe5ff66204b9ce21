/*
 * Plays effects and the looping music through the engine's sound manager and remembers the latest
 * source of each type in activeSounds. OnCreate sees to the manager before OnStart subscribes to
 * the two volume events and starts the music, and OnDestroy takes the subscriptions back. The
 * music switch acts through the volume of the music track, while the sound switch is read before
 * an effect starts. Stopping, pausing, resuming and per-type volume look their source up through
 * RememberedSource.
 */
#include "Common/SoundController.h"

#include "Common/EventDispatcher.h"
#include "Data/SessionPref.h"
#include "Data/SettingType.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/audio/PlayOptions.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/Text.h"

using engine::AudioSource;
using engine::AudioTrack;
using engine::Log;
using engine::PlayOptions;
using engine::Ref;
using engine::SoundManager;
using engine::Text;

namespace {

constexpr float kBackgroundSourceVolume = 0.5f;

}  // namespace

void SoundController::OnCreate() {
  if (gameObject().GetComponent<SoundManager>() != nullptr) {
    return;
  }
  // Must stay the last thing done here: when the run already has a sound manager, the one
  // added now destroys this object, this controller with it, before it returns.
  gameObject().AddComponent<SoundManager>();
}

void SoundController::OnStart() {
  InitRegisterEvent();
  InitBackgroundMusic();
}

void SoundController::OnDestroy() {
  RemoveRegisterEvent();
}

void SoundController::InitRegisterEvent() {
  EventDispatcher::RegisterListener(
      EventID::OnChangeMusicVolumeInHome,
      engine::Bind(this, &SoundController::OnChangeMusicVolumeInHome));
  EventDispatcher::RegisterListener(
      EventID::OnChangeMusicVolumeInGame,
      engine::Bind(this, &SoundController::OnChangeMusicVolumeInGame));
}

void SoundController::InitBackgroundMusic() {
  // The music starts silent and stays so until the first event 12 or 13.
  PlayBackgroundMusic(SoundType::Background, kBackgroundSourceVolume);
  ChangeBackgroundMusicVolume(0.0f);
}

void SoundController::RemoveRegisterEvent() {
  // The same object and method pairs as in InitRegisterEvent; an event added there needs its
  // removal here, or the bus keeps a callback into a destroyed controller.
  EventDispatcher::RemoveListener(EventID::OnChangeMusicVolumeInHome,
                                  engine::Bind(this, &SoundController::OnChangeMusicVolumeInHome));
  EventDispatcher::RemoveListener(EventID::OnChangeMusicVolumeInGame,
                                  engine::Bind(this, &SoundController::OnChangeMusicVolumeInGame));
}

Ref<AudioSource> SoundController::PlaySound(SoundType type, bool loop) {
  if (!SessionPref::GetSettingType(SettingType::Sound)) {
    return nullptr;
  }
  std::shared_ptr<engine::AudioClip> clip = GetAudioClipByType(type);
  // A type with no entry, or whose first entry has no clip, plays nothing and leaves the earlier
  // remembered source in place.
  if (!clip) {
    return nullptr;
  }
  PlayOptions options;
  options.loop = loop;
  Ref<AudioSource> source = SoundManager::Instance().Play(clip, options);
  // Replaces the source of an earlier play of this type: after two quick GetCoin plays,
  // StopSound(GetCoin) reaches only the second.
  activeSounds[type] = source;
  return source;
}

// Starts the music whatever the music switch says; the switch only brings the track to 0, so
// turning it on again needs a volume change and no new play.
void SoundController::PlayBackgroundMusic(SoundType type, float volume) {
  PlayOptions options;
  options.track = AudioTrack::Music;
  options.loop = true;
  options.volume = volume;
  activeSounds[type] = SoundManager::Instance().Play(GetAudioClipByType(type), options);
}

void SoundController::ChangeBackgroundMusicVolume(float volume) {
  Log::Info("change background music volume: " +
            Text::Of(SessionPref::GetSettingType(SettingType::Music)));
  if (SessionPref::GetSettingType(SettingType::Music)) {
    Log::Info("volume: " + Text::Of(volume));
    SoundManager::Instance().SetTrackVolume(AudioTrack::Music, volume);
    return;
  }
  Log::Info("turn off music");
  SoundManager::Instance().SetTrackVolume(AudioTrack::Music, 0.0f);
}

void SoundController::OnChangeMusicVolumeInHome(const std::any& /*data*/) {
  Log::Info("turn to home music volume");
  ChangeBackgroundMusicVolume(musicVolumeHome);
}

void SoundController::OnChangeMusicVolumeInGame(const std::any& /*data*/) {
  Log::Info("music " + Text::Of(SessionPref::GetSettingType(SettingType::Music)));
  float volume = musicVolumeDefault;
  // With the switch off, the volume picked here only reaches the log, since
  // ChangeBackgroundMusicVolume then sets the track to 0 anyway.
  if (!SessionPref::GetStateSetting(SettingType::Music)) {
    volume = musicVolumeHome;
    Log::Info("turn off music: " + Text::Of(volume));
  }
  ChangeBackgroundMusicVolume(volume);
}

std::shared_ptr<engine::AudioClip> SoundController::GetAudioClipByType(SoundType type) const {
  // The search ends at the first entry of the type even when its clip is empty, so a later entry
  // of the same type is not tried.
  for (const SoundElement& element : soundElements) {
    if (element.soundType == type) {
      return element.audioClip;
    }
  }
  return nullptr;
}

void SoundController::ChangeSoundVolume(float volume) {
  SoundManager::Instance().SetTrackVolume(AudioTrack::Effects, volume);
  Log::Info("change sound volume: " + Text::Of(volume));
}

void SoundController::ChangeSoundVolume(SoundType type, float volume) {
  if (AudioSource* source = RememberedSource(type)) {
    source->SetVolume(volume);
  }
}

void SoundController::StopSound(SoundType type) {
  AudioSource* source = RememberedSource(type);
  if (source == nullptr) {
    return;
  }
  source->Stop();
  source->gameObject().SetActive(false);
  // From here on the type counts as never played: pausing, resuming or restarting skips it until
  // the next play.
  activeSounds.erase(type);
}

void SoundController::PauseSound(SoundType type) {
  if (AudioSource* source = RememberedSource(type)) {
    source->Pause();
  }
}

void SoundController::ResumeSound(SoundType type) {
  if (AudioSource* source = RememberedSource(type)) {
    source->Play();
  }
}

void SoundController::RestartAllActiveSounds() {
  // The music is among these, since PlayBackgroundMusic records its source here too; entries whose
  // source is gone are skipped.
  for (const auto& [type, remembered] : activeSounds) {
    if (AudioSource* source = remembered.Get()) {
      source->Stop();
      source->Play();
    }
  }
}

AudioSource* SoundController::RememberedSource(SoundType type) const {
  auto found = activeSounds.find(type);
  return found != activeSounds.end() ? found->second.Get() : nullptr;
}
