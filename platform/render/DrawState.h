#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace engine {

// A fingerprint of what a frame shows, made of every value its drawing reads (positions,
// colours, pictures, texts...): two frames with equal fingerprints look alike, so the second
// need not be drawn. A 64-bit FNV-1a hash.
class DrawState {
 public:
  void Add(const void* bytes, std::size_t size) {
    const auto* byte = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) {
      hash_ = (hash_ ^ byte[i]) * kPrime;
    }
  }
  // A value of a plain type (numbers, pointers, vectors, colours): its bytes.
  template <class T>
  requires std::is_trivially_copyable_v<T>
  void Add(const T& value) { Add(&value, sizeof value); }
  void Add(std::string_view text) {
    Add(text.size());
    Add(text.data(), text.size());
  }

  [[nodiscard]] std::uint64_t value() const { return hash_; }

 private:
  static constexpr std::uint64_t kPrime = 1099511628211ull;
  std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace engine
