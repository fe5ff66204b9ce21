/*
 * Creates the objects for the level data, the sound, the scene manager and full-screen mode, each
 * at the top of the scene and not under the canvas. Data files and clips come from the assets
 * directory fixed at build time. The first three services are returned for other builders to link
 * to; the full-screen one is not, so nothing can reach it through Parts.
 */
#include "builders/ServicesBuilder.h"

#include <memory>
#include <string>

#include "Common/ImmersiveModeFix.h"
#include "Common/SceneManager.h"
#include "Common/SoundController.h"
#include "Common/SoundElement.h"
#include "Common/SoundType.h"
#include "GamePlay/LevelDataManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/storage/TextAsset.h"

using engine::GameObject;

namespace {

// The macro is a string literal that the compiler joins with "/Sounds/"; just the file name is
// added at run time.
std::shared_ptr<engine::AudioClip> LoadClip(const std::string& file) {
  return engine::AudioClip::Load(WORDWHEEL_ASSETS_DIR "/Sounds/" + file);
}

LevelDataManager& BuildLevelData() {
  auto& levels = GameObject::Create("LevelDataManager").AddComponent<LevelDataManager>();
  levels.jsonFile = engine::TextAsset::LoadOnce(WORDWHEEL_ASSETS_DIR "/levels.json");
  return levels;
}

// The sound manager keeps this object across reloads, the controller and its music with it.
SoundController& BuildSound() {
  // Both sound components share this object, so keeping it across a reload keeps the two together.
  GameObject& object = GameObject::Create("SoundController");
  object.AddComponent<engine::SoundManager>();
  auto& sound = object.AddComponent<SoundController>();
  sound.soundElements = {
      // Streamed: decoding the whole music up front would hold up the first frame.
      SoundElement(engine::AudioClip::LoadStreamed(WORDWHEEL_ASSETS_DIR "/Sounds/background.ogg"),
                   SoundType::Background),
      SoundElement(LoadClip("ui_click.wav"), SoundType::UI_Click),
      SoundElement(LoadClip("found_word.wav"), SoundType::Found_Word),
      SoundElement(LoadClip("get_coin.wav"), SoundType::GetCoin),
      SoundElement(LoadClip("level_complete.wav"), SoundType::Level_Complete),
  };
  // The settings panel's builder sets the same two volumes, 1.0 and 0.6, on its own component, so
  // a change here has to be made there too.
  sound.musicVolumeDefault = 1.0f;
  sound.musicVolumeHome = 0.6f;
  return sound;
}

}  // namespace

// The unused argument shows that the saved state has been read, which must happen before the sound
// component is created.
ServicesBuilder::Parts ServicesBuilder::Build(const SavedState& /*saved*/) {
  LevelDataManager& levels = BuildLevelData();
  SoundController& sound = BuildSound();
  auto& sceneManager = GameObject::Create("SceneManager").AddComponent<SceneManager>();
  GameObject::Create("ImmersiveModeFix").AddComponent<ImmersiveModeFix>();
  return {.levels = levels, .sound = sound, .sceneManager = sceneManager};
}
