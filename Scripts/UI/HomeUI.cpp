#include "UI/HomeUI.h"

#include "Common/EventDispatcher.h"
#include "platform/core/GameObject.h"

void HomeUI::OnCreate() {
  playButton->onClick.AddListener(engine::Bind(this, &HomeUI::OnClickPlayButton));
}

// The music event comes last, after every event of the load and after the panel is hidden.
void HomeUI::OnClickPlayButton() {
  levelLoader->LoadLevelAgain();
  gameObject().SetActive(false);
  EventDispatcher::PostEvent(EventID::OnChangeMusicVolumeInGame);
}
