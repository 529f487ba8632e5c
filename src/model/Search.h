#pragma once
// Finding elements, ports and device types by their texts, across every site. Each site's texts
// are kept folded in one buffer, made again only when the site changed since (by its Version), so
// a query scans flat memory instead of walking the tree.

#include "uModel.h"

#include <unordered_map>
#include <vector>

struct TSearchHit {
  const TDocNode* Element = nullptr;  // the element, or the device of a port; nullptr for a type
  int Port = 0;                       // from 1 for a port hit
  const TDeviceType* Type = nullptr;  // for a device-type hit
  QString Field;                      // the caption of the field the longest word matched in, as shown
  QString Text;                       // that field's text
  int MatchStart = 0;                 // where the word is in Text (UTF-16 units)
  int MatchLength = 0;
};

struct TSearchFilter {
  bool PortsOnly = false;
  const TSite* Site = nullptr;  // when set, only this site's elements and ports
};

struct TSearchResult {
  std::vector<TSearchHit> Hits;  // the first ones in tree order, at most the limit asked for
  int Total = 0;                 // all hits
};

// The words of a query: split at blanks and control characters, each at most 256 characters.
QStringList SearchWords(const QString& query);

class TSearchIndex {
 public:
  // Every word must occur in some field of the same element or port (a–z without regard to case,
  // anywhere inside the field). Sites in the order of the root's children, elements depth-first,
  // ports by number; device types after the sites. The pointers of the hits are valid until the
  // documentation changes.
  TSearchResult Find(const TProject& root, const QString& query, const TSearchFilter& filter, int limit);

  // How many bytes the kept texts take (for the benchmarks).
  std::size_t TextBytes() const;

 private:
  struct TRecord {
    const TDocNode* Element;
    int Port;
    std::size_t Start;  // in Text
  };
  struct TSiteTexts {
    QString Id;
    quint64 Version = 0;
    std::string Text;  // folded UTF-8; a record is a kind byte, fields ending in '\x1f', then '\x1e'
    std::vector<TRecord> Records;
  };
  const TSiteTexts& TextsOf(const TSite& site);
  // words[0] is scanned for; shown is the word whose field a hit shows.
  void FindIn(const TSiteTexts& texts, const std::vector<std::string>& words, const std::string& shown,
              const TSearchFilter& filter, int limit, TSearchResult& result) const;
  // Puts the word to scan for first: the rarest in a sample of the texts.
  static void ChooseScannedWord(std::vector<std::string>& words, const std::vector<const TSiteTexts*>& sites);

  std::unordered_map<const TSite*, TSiteTexts> FSites;
};

// The searched fields of an element (port 0) or of a device's port, as caption (as shown) and
// text, in the order the index keeps them. A port's first two are its device's name and its number.
std::vector<std::pair<QString, QString>> SearchFields(const TDocNode& element, int port);
