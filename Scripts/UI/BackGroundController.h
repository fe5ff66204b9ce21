#pragma once

#include <any>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

// The picture behind the board. It shows the picture of the saved skin when it starts and
// again whenever UpdateSkinID is posted; a skin id without a picture leaves it as it is.
class BackGroundController : public engine::Component {
 public:
  // The board's background.
  engine::Ref<engine::Image> backgroundImage;
  // Entry k is the picture of the skin with id k.
  std::vector<engine::Sprite> backgroundSprites;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnUpdateBackground(const std::any& data);
};
