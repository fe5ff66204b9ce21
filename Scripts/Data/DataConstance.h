#pragma once

#include <string_view>

// The preference keys of the two saved entries. Note that the settings record, not the
// account record, is stored under the account key.
class DataConstance {
 public:
  DataConstance() = delete;

  static constexpr std::string_view GAMEPLAY_DRAW_DATA_KEY = "GAMEPLAY_DATA_KEY";
  static constexpr std::string_view ACCOUNT_DRAW_DATA_KEY = "ACCOUNT_DATA_KEY";
};
