/*
 * Packs the eight texts of a port into a single block and reads them back. No offsets are stored,
 * so each access decodes the lengths at the front again and returns a view into the block. A
 * change builds a new block: Set gathers all eight texts and hands them to SetAll, which does the
 * encoding. While a port is read, the builder collects bytes and lengths in a buffer of the thread
 * and calls SetAll once, from Store.
 */
#include "PortTexts.h"

#include <cstring>

namespace {
// The block starts with each text's length in bytes, seven bits to a byte, lowest first, the top bit
// set on every byte but a length's last; the texts' bytes follow in order.
struct TLayout {
  std::array<std::size_t, PortTextCount> Start{};  // of each text, from the block's start
  std::array<std::size_t, PortTextCount> Length{};
  std::size_t Size = 0;  // of the whole block
};

TLayout LayoutOf(const std::uint8_t* block) {
  TLayout layout;
  const std::uint8_t* p = block;
  for (std::size_t& length : layout.Length) {
    int shift = 0;
    do {
      // The bytes 0x82 0x01 give 2 + (1 << 7) = 130.
      length |= std::size_t{*p & 0x7Fu} << shift;
      shift += 7;
    } while (*p++ & 0x80u);
  }
  std::size_t at = static_cast<std::size_t>(p - block);
  for (int i = 0; i < PortTextCount; ++i) {
    layout.Start[i] = at;
    at += layout.Length[i];
  }
  layout.Size = at;
  return layout;
}

// 127 still fits in one byte, 128 takes two, and a length of 0 takes one as well. SetAll must
// write exactly as many.
std::size_t LengthBytes(std::size_t length) {
  std::size_t n = 1;
  while (length >>= 7) ++n;
  return n;
}
}  // namespace

TPortTexts& TPortTexts::operator=(const TPortTexts& other) {
  if (this == &other) return *this;
  if (!other.FBlock) {
    FBlock.reset();
    return *this;
  }
  const std::size_t size = LayoutOf(other.FBlock.get()).Size;
  FBlock = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  std::memcpy(FBlock.get(), other.FBlock.get(), size);
  return *this;
}

QUtf8StringView TPortTexts::View(TPortText which) const {
  if (!FBlock) return {};
  const TLayout layout = LayoutOf(FBlock.get());
  return {reinterpret_cast<const char*>(FBlock.get()) + layout.Start[which],
          static_cast<qsizetype>(layout.Length[which])};
}

void TPortTexts::Set(TPortText which, const QString& value) {
  const QByteArray utf8 = value.toUtf8();
  // The texts are copied here first, because the views point into the block that SetAll is about
  // to replace.
  std::string bytes;
  std::array<std::size_t, PortTextCount> lengths{};
  for (int i = 0; i < PortTextCount; ++i) {
    const QUtf8StringView text = i == which ? QUtf8StringView(utf8) : View(static_cast<TPortText>(i));
    bytes.append(text.data(), static_cast<std::size_t>(text.size()));
    lengths[i] = static_cast<std::size_t>(text.size());
  }
  SetAll(bytes, lengths);
}

void TPortTexts::SetAll(std::string_view bytes, const std::array<std::size_t, PortTextCount>& lengths) {
  // Without any bytes there is no block; IsEmpty relies on that.
  if (bytes.empty()) {
    FBlock.reset();
    return;
  }
  std::size_t header = 0;
  for (const std::size_t length : lengths) header += LengthBytes(length);
  auto block = std::make_unique_for_overwrite<std::uint8_t[]>(header + bytes.size());
  std::uint8_t* p = block.get();
  for (std::size_t length : lengths) {
    while (length >= 0x80) {
      *p++ = static_cast<std::uint8_t>(length | 0x80);
      length >>= 7;
    }
    *p++ = static_cast<std::uint8_t>(length);
  }
  std::memcpy(p, bytes.data(), bytes.size());
  FBlock = std::move(block);
}

TPortTextsBuilder::TPortTextsBuilder()
    : FBytes([]() -> std::string& {
        thread_local std::string buffer;
        return buffer;
      }()) {
  FBytes.clear();
}

void TPortTextsBuilder::Next() {
  // Calls beyond the last text are ignored, which keeps FLengths within bounds.
  if (FCount == PortTextCount) return;
  FLengths[FCount++] = FBytes.size() - FEnded;
  FEnded = FBytes.size();
}

void TPortTextsBuilder::Store(TPortTexts& texts) {
  FBytes.resize(FEnded);  // bytes of a text not ended belong to none
  texts.SetAll(FBytes, FLengths);
}
