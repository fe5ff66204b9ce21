#pragma once

#include "platform/core/Component.h"

// Puts the Android window into sticky immersive full-screen mode whenever the app gains
// focus, since the system brings its bars back while the app is away. Elsewhere there is no
// Android window and it does nothing.
class ImmersiveModeFix : public engine::Component {
 protected:
  void OnFocus(bool hasFocus) override;

 private:
  void SetImmersiveMode();
};
