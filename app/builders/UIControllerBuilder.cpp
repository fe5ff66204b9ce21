/*
 * Creates the UIController object and stores the three references it is given, so the win screen,
 * the notice and the home panel must be built before it.
 */
#include "builders/UIControllerBuilder.h"

#include "UI/UIController.h"
#include "platform/core/GameObject.h"

UIControllerBuilder::Parts UIControllerBuilder::Build(engine::GameObject& winScreen,
                                                      NotEnoughNotiController& notice,
                                                      engine::GameObject& homePanel) {
  auto& ui = engine::GameObject::Create("UIController").AddComponent<UIController>();
  ui.winScreen = winScreen;
  ui.NotEnoughNoti = notice;
  ui.homePanel = homePanel;
  return {.ui = ui};
}
