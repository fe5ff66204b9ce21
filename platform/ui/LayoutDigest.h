#pragma once

#include <bit>
#include <cstdint>

namespace engine {

// A running digest of the values a layout reads. Layout compares digests from frame to frame
// to tell whether anything it depends on changed, without keeping the values themselves.
class LayoutDigest {
 public:
  LayoutDigest& Add(std::uint64_t value) {
    // FNV-1a over the value's bytes.
    for (int i = 0; i < 8; ++i) {
      hash_ = (hash_ ^ ((value >> (8 * i)) & 0xffu)) * 1099511628211ull;
    }
    return *this;
  }
  LayoutDigest& Add(float value) {
    return Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value)));
  }
  LayoutDigest& Add(bool value) { return Add(static_cast<std::uint64_t>(value)); }
  LayoutDigest& Add(int value) {
    return Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
  }

  [[nodiscard]] std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace engine
