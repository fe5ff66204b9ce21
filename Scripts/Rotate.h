#pragma once

#include "platform/core/Component.h"

// Spins its object about z for ever, one whole turn every two seconds at an even speed.
class Rotate : public engine::Component {
 protected:
  void OnStart() override;
};
