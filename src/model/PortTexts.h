#pragma once
// A port's texts in one allocation of UTF-8 bytes. A large installation has about a million ports
// and most of their texts are short: eight QStrings would take 192 bytes of handles per port and
// another allocation of UTF-16 for every text not shared. Here a port with texts takes one block
// (a length byte or two per text, then the bytes), a port without any takes none.

#include <QString>
#include <QUtf8StringView>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The texts in the order the block keeps them; the first seven are the port table's text columns.
enum TPortText : std::uint8_t {
  ptCaption,
  ptTarget,
  ptRemote,
  ptCableType,
  ptColor,
  ptVLAN,
  ptNotes,
  ptPlanFloor,
  PortTextCount
};

class TPortTexts {
 public:
  TPortTexts() = default;
  TPortTexts(const TPortTexts& other) { *this = other; }
  TPortTexts& operator=(const TPortTexts& other);
  TPortTexts(TPortTexts&&) noexcept = default;
  TPortTexts& operator=(TPortTexts&&) noexcept = default;

  QString Get(TPortText which) const { return QString::fromUtf8(View(which)); }
  // The bytes as kept; valid until the texts change.
  QUtf8StringView View(TPortText which) const;
  void Set(TPortText which, const QString& value);
  // All at once, from UTF-8 bytes: one text after the other, with each one's length.
  void SetAll(std::string_view bytes, const std::array<std::size_t, PortTextCount>& lengths);
  bool IsEmpty() const { return !FBlock; }

 private:
  std::unique_ptr<std::uint8_t[]> FBlock;  // nullptr when every text is empty
};

// Collects a port's texts in order while it is read, so the block is allocated once at the end.
// The bytes are gathered in a buffer of the reading thread, which keeps its size for the next port;
// so one builder at a time per thread.
class TPortTextsBuilder {
 public:
  TPortTextsBuilder();
  // The next text's bytes are appended to Bytes() by the caller, then Next() ends it.
  std::string& Bytes() { return FBytes; }
  void Next();
  // Texts not ended count as empty.
  void Store(TPortTexts& texts);

 private:
  std::string& FBytes;
  std::array<std::size_t, PortTextCount> FLengths{};
  std::size_t FEnded = 0;  // bytes of the texts ended so far
  int FCount = 0;
};
