/*
 * Finds texts in a hash table with linear probing and decodes only those not yet stored. Empty
 * texts bypass it because an empty key marks a free slot.
 */
#include "TextPool.h"

#include <functional>

namespace {
constexpr std::size_t InitialSlots = 256;
QString Decode(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
}  // namespace

QString TTextPool::Text(std::string_view utf8) {
  if (utf8.empty() || utf8.size() > MaxPooledBytes) return Decode(utf8);
  if (FSlots.empty()) FSlots.resize(InitialSlots);
  const std::size_t hash = std::hash<std::string_view>{}(utf8);
  const std::size_t mask = FSlots.size() - 1;
  // A free slot always ends the search: 256 slots become 512 at the 129th entry.
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    TEntry& slot = FSlots[i];
    if (slot.Key.empty()) {
      QString text = Decode(utf8);
      if (FUsed < MaxEntries) {
        slot = {hash, utf8, text};
        // Grow leaves slot dangling, hence the separate text to return.
        if (++FUsed * 2 > FSlots.size()) Grow();
      }
      return text;
    }
    if (slot.Hash == hash && slot.Key == utf8) return slot.Text;
  }
}

void TTextPool::Grow() {
  std::vector<TEntry> old(FSlots.size() * 2);
  old.swap(FSlots);
  const std::size_t mask = FSlots.size() - 1;
  for (TEntry& e : old) {
    if (e.Key.empty()) continue;
    // Hash 300 moves from slot 44 of 256 to slot 300 of 512.
    std::size_t i = e.Hash & mask;
    while (!FSlots[i].Key.empty()) i = (i + 1) & mask;
    FSlots[i] = std::move(e);
  }
}
