#pragma once
// The texts of one file being read, each decoded once. A site repeats the same names, kinds and
// device ids of connections across its elements; implicitly shared copies of one QString cost
// neither an allocation nor memory of their own. (Port texts go into the ports' own blocks.)

#include <QString>

#include <cstddef>
#include <string_view>
#include <vector>

class TTextPool {
 public:
  // The QString for UTF-8 bytes, shared with every earlier text of the same bytes. The bytes are
  // kept as keys: they must stay valid and unchanged while the pool lives.
  QString Text(std::string_view utf8);

  // Longer texts (notes, descriptions) seldom repeat and are decoded each time.
  static constexpr std::size_t MaxPooledBytes = 64;
  // Beyond this many distinct texts new ones are no longer kept, which bounds the pool's memory;
  // the ones seen first, which are mostly the ones that repeat, stay shared.
  static constexpr std::size_t MaxEntries = std::size_t{1} << 14;

 private:
  struct TEntry {
    std::size_t Hash = 0;
    std::string_view Key;  // empty in a free slot
    QString Text;
  };
  void Grow();

  std::vector<TEntry> FSlots;  // open addressing, a power of two long, at most half full
  std::size_t FUsed = 0;
};
