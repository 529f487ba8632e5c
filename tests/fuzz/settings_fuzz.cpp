// The settings file: any bytes are read without a crash; writing one of the program's keys gives a
// text whose reader finds that value, every other value as before, and every line but the key's
// byte for byte (lines may only be added: the key's, its section's header and a blank line).
#include "FuzzSupport.h"
#include "IniText.h"

#define SI_CONVERT_ICU
#include <SimpleIni.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {
using TValues = std::map<std::pair<std::string, std::string>, std::string>;

std::string Lower(std::string_view s) {
  std::string lower(s);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// Every value the INI library reads, by lower-case section and key, without the one written.
TValues ValuesBut(const QByteArray& text, const std::string& section, const std::string& key) {
  CSimpleIniA ini;
  ini.SetUnicode(true);
  if (ini.LoadData(text.constData(), static_cast<size_t>(text.size())) < 0) std::abort();
  TValues values;
  CSimpleIniA::TNamesDepend sections, keys;
  ini.GetAllSections(sections);
  for (const auto& s : sections) {
    ini.GetAllKeys(s.pItem, keys);
    for (const auto& k : keys) {
      if (Lower(s.pItem) == Lower(section) && Lower(k.pItem) == Lower(key)) continue;
      values[{Lower(s.pItem), Lower(k.pItem)}] = ini.GetValue(s.pItem, k.pItem, "");
    }
  }
  return values;
}

bool IsBreak(char c) { return c == '\r' || c == '\n'; }

// The lines with their line breaks ("\r\n", "\r" or "\n"), as the library splits them.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsBreak(text[i])) continue;
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.push_back(text.substr(start, i + 1 - start));
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

bool IsKeyLine(std::string_view line, const std::string& key) {
  std::size_t p = line.find_first_not_of(" \t");
  if (p == std::string_view::npos || Lower(line.substr(p, key.size())) != Lower(key)) return false;
  p = line.find_first_not_of(" \t", p + key.size());
  return p != std::string_view::npos && line[p] == '=';
}

bool IsAddedLine(std::string_view line, const std::string& section, const std::string& key) {
  return IsKeyLine(line, key) || line.find_first_not_of("\r\n") == std::string_view::npos ||
         line.substr(0, section.size() + 2) == '[' + section + ']';
}

// Whether `after` holds the lines of `before` in order, each as it was (the last may have got a
// line break), the key's lines changed, and only lines IsAddedLine accepts added.
bool OnlyKeyLinesChanged(std::string_view before, std::string_view after, const std::string& section,
                         const std::string& key) {
  const std::vector<std::string_view> a = Lines(before), b = Lines(after);
  std::size_t i = 0, j = 0;
  while (j < b.size()) {
    const bool unterminatedLast = i + 1 == a.size() && !IsBreak(a[i].back()) && b[j].substr(0, a[i].size()) == a[i] &&
                                  b[j].find_first_not_of("\r\n", a[i].size()) == std::string_view::npos;
    if (i < a.size() && (a[i] == b[j] || unterminatedLast)) {
      ++i;
    } else if (i < a.size() && IsKeyLine(a[i], key) && IsKeyLine(b[j], key) &&
               !(j + 1 < b.size() && a[i] == b[j + 1])) {
      ++i;  // the key's line with its new value
    } else if (!IsAddedLine(b[j], section, key)) {
      return false;
    }
    ++j;
  }
  return i == a.size();
}

// `after` is `before` with lines changed or added in front of the part the library does not read:
// a byte-order mark before it, anything from a NUL byte on after it.
bool OnlyKeyLinesChangedInText(const QByteArray& before, const QByteArray& after, const std::string& section,
                               const std::string& key) {
  const std::string_view bom = "\xEF\xBB\xBF";
  std::string_view a(before.constData(), before.size()), b(after.constData(), after.size());
  if (a.substr(0, 3) == bom) {
    if (b.substr(0, 3) != bom) return false;
    a.remove_prefix(3);
    b.remove_prefix(3);
  }
  const std::size_t nul = a.find('\0');
  if (nul != std::string_view::npos) {
    const std::string_view unread = a.substr(nul);
    if (b.size() < unread.size() || b.substr(b.size() - unread.size()) != unread) return false;
    a.remove_suffix(unread.size());
    b.remove_suffix(unread.size());
  }
  return OnlyKeyLinesChanged(a, b, section, key);
}

const std::pair<const char*, const char*> ProgramKeys[] = {
    {"Allgemein", "Datenordner"}, {"Darstellung", "Skin"}, {"Fenster", "Breite"}};
const char* const Values[] = {"", "Dunkel-Blau", "/home/ä ö/[x] = ;#<img src=\"/dev/zero\">"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  for (const auto& [section, key] : ProgramKeys) {
    const TValues others = ValuesBut(text, section, key);
    for (const char* value : Values) {
      const std::optional<QByteArray> written = WithIniValue(text, section, key, QString::fromUtf8(value));
      if (!written) RoundTripFailed("a plain value was refused", value, text.toStdString());
      const QString read = IniValue(*written, section, key, QStringLiteral("\1fehlt"));
      if (read != QString::fromUtf8(value)) RoundTripFailed("the value written", value, read.toStdString());
      if (ValuesBut(*written, section, key) != others)
        RoundTripFailed("another value", text.toStdString(), written->toStdString());
      if (!OnlyKeyLinesChangedInText(text, *written, section, key))
        RoundTripFailed("a line that is not the key's", text.toStdString(), written->toStdString());
    }
  }
  return 0;
}
