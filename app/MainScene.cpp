#include "MainScene.h"

#include "platform/GameObject.h"

void BuildMainScene() { engine::GameObject::Create("Main Camera"); }
