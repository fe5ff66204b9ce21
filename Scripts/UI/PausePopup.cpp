#include "UI/PausePopup.h"

#include "Common/EventDispatcher.h"
#include "GamePlay/LevelLoader.h"
#include "UI/UIController.h"
#include "platform/core/GameObject.h"

void PausePopup::OnCreate() {
  HomeBtn->onClick.AddListener(engine::Bind(this, &PausePopup::OnClickHomeBtn));
  ReplayBtn->onClick.AddListener(engine::Bind(this, &PausePopup::OnClickReplayBtn));
}

void PausePopup::OnClickHomeBtn() {
  // Hidden while the home panel is still hidden, so the music first goes to its in-game
  // volume and then, with the home panel, to its home volume.
  gameObject().SetActive(false);
  UIController::Instance()->homePanel->SetActive(true);
  EventDispatcher::PostEvent(EventID::OnChangeMusicVolumeInHome);
}

void PausePopup::OnClickReplayBtn() {
  gameObject().SetActive(false);
  LevelLoader::Instance()->LoadLevelAgain();
}

void PausePopup::OnClickResumeBtn() {
  CloseBtn();
}
