#pragma once
// Entry names of one archive being written. libzip overwrites an entry of the same name and the
// readers look names up without regard to case, so two images whose ids differ only in case or map
// to the same safe file name would share one entry and one of them would be lost.

#include <QString>

#include <set>

// Longest file-name part an id gives an entry; longer ones are replaced by a digest of the id.
constexpr int MaxEntryStemBytes = 120;
// Longest extension kept; a longer one is replaced by ".png" (the image decoder looks at the bytes).
constexpr int MaxEntryExtBytes = 16;

class TEntryNames {
 public:
  // folder + SafeFileName(id) + ext, made short and unique (a "-2", "-3", … before the extension
  // when the name is taken) and reserved.
  QString Claim(const QString& folder, const QString& id, const QString& ext);
  // Reserves a fixed name ("site.json").
  void Reserve(const QString& name) { FTaken.insert(name); }

 private:
  struct TCaseless {
    bool operator()(const QString& a, const QString& b) const;
  };
  std::set<QString, TCaseless> FTaken;
};
