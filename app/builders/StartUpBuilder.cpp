/*
 * Creates one new object, "StartUp", and returns the component it carries.
 */
#include "builders/StartUpBuilder.h"

#include "Data/StartUp.h"
#include "platform/core/GameObject.h"

StartUpBuilder::Parts StartUpBuilder::Build() {
  return {.startUp = engine::GameObject::Create("StartUp").AddComponent<StartUp>(), .saved = {}};
}
