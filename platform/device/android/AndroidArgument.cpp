#include "platform/device/android/AndroidArgument.h"

#include "platform/core/Text.h"
#include "platform/device/android/AndroidJavaObject.h"

namespace engine {

AndroidArgument::AndroidArgument(bool value) : text_(value ? "true" : "false") {}

AndroidArgument::AndroidArgument(float value) : text_(Text::Of(value)) {}

AndroidArgument::AndroidArgument(double value) : text_(Text::Of(value)) {}

AndroidArgument::AndroidArgument(const char* value) : AndroidArgument(std::string(value)) {}

AndroidArgument::AndroidArgument(const std::string& value)
    : text_("\"" + value + "\""), string_(value), isString_(true) {}

AndroidArgument::AndroidArgument(const AndroidJavaObject& object)
    : text_(object ? object.name() : "null") {}

std::string AndroidArgument::Join(std::span<const AndroidArgument> arguments) {
  std::string joined;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    joined += (i == 0 ? "" : ", ") + arguments[i].text();
  }
  return joined;
}

}  // namespace engine
