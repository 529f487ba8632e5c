#include "IniText.h"

#define SI_CONVERT_ICU
#include <SimpleIni.h>

#include <QByteArrayView>

#include <algorithm>
#include <vector>

namespace {
const QByteArrayView Bom("\xEF\xBB\xBF");

// The INI library's character classes: a blank, a line break, and white space as either.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsBreak(char c) { return c == '\r' || c == '\n'; }
bool IsSpace(char c) { return IsBlank(c) || IsBreak(c); }

bool SameName(QByteArrayView a, QByteArrayView b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// A section header or a key line as the library reads it; offsets into the text.
struct TIniEntry {
  QByteArrayView Section;
  bool IsKey = false;
  QByteArrayView Key;
  qsizetype ValueBegin = 0, ValueEnd = 0;  // the value without the blanks the reader trims
  qsizetype Next = 0;                      // where the line after it starts
};

struct TIniScan {
  qsizetype Begin = 0;  // after a byte-order mark
  qsizetype End = 0;    // the library reads up to the first NUL byte
  std::vector<TIniEntry> Entries;
  // A "[" followed by nothing but white space: the library would take the next line that is not
  // blank, wherever it comes from, as the section's name.
  qsizetype OpenBracket = -1;
};

// Follows the library's parser (CSimpleIniTempl::FindEntry with its default options) step by step,
// so the writer knows which lines the reader takes for which key. Comments and lines it skips are
// no entries.
TIniScan ScanIni(QByteArrayView text) {
  TIniScan scan;
  scan.Begin = text.startsWith(Bom) ? Bom.size() : 0;
  const qsizetype nul = text.indexOf('\0');
  const qsizetype end = scan.End = nul < 0 ? text.size() : nul;
  const auto skipBreak = [&](qsizetype p) {
    if (p == end) return p;
    return text[p] == '\r' && p + 1 < end && text[p + 1] == '\n' ? p + 2 : p + 1;
  };
  const auto toBreak = [&](qsizetype p) {
    while (p < end && !IsBreak(text[p])) ++p;
    return p;
  };
  QByteArrayView section;
  qsizetype p = scan.Begin;
  while (p < end) {
    while (p < end && IsSpace(text[p])) ++p;
    if (p == end) break;
    if (text[p] == ';' || text[p] == '#') {
      p = toBreak(p);
      continue;
    }
    if (text[p] == '[') {
      const qsizetype bracket = p++;
      while (p < end && IsSpace(text[p])) ++p;  // line breaks too
      if (p == end) scan.OpenBracket = bracket;
      const qsizetype nameBegin = p;
      while (p < end && text[p] != ']' && !IsBreak(text[p])) ++p;
      if (p == end || text[p] != ']') {
        // No header, but the library has already taken its name, which runs on over the line
        // break: the keys up to the next header belong to a section no plain name matches.
        section = text.sliced(nameBegin, std::min(p + 1, end) - nameBegin);
        continue;
      }
      qsizetype nameEnd = p;
      while (nameEnd > nameBegin && IsSpace(text[nameEnd - 1])) --nameEnd;
      section = text.sliced(nameBegin, nameEnd - nameBegin);
      p = toBreak(p);
      scan.Entries.push_back({section, false, {}, 0, 0, skipBreak(p)});
      continue;
    }
    const qsizetype keyBegin = p;
    while (p < end && text[p] != '=' && !IsBreak(text[p])) ++p;
    if (p == end || text[p] != '=') continue;  // no key: the line is skipped
    if (p == keyBegin) {
      p = toBreak(p);
      continue;
    }
    qsizetype keyEnd = p;
    while (keyEnd > keyBegin && IsSpace(text[keyEnd - 1])) --keyEnd;
    ++p;
    while (p < end && IsBlank(text[p])) ++p;
    const qsizetype valueBegin = p;
    p = toBreak(p);
    qsizetype valueEnd = p;
    while (valueEnd > valueBegin && IsBlank(text[valueEnd - 1])) --valueEnd;
    p = skipBreak(p);
    scan.Entries.push_back({section, true, text.sliced(keyBegin, keyEnd - keyBegin), valueBegin, valueEnd, p});
  }
  return scan;
}

// A name the writer can put on a line of its own that the reader reads back as written.
bool IsPlainName(const QByteArray& name) {
  if (name.isEmpty() || IsSpace(name.front()) || IsSpace(name.back())) return false;
  if (name.front() == ';' || name.front() == '#') return false;
  for (const char c : name)
    if (IsBreak(c) || c == '=' || c == '[' || c == ']' || c == '\0') return false;
  return true;
}

bool IsPlainValue(const QByteArray& value) {
  if (!value.isEmpty() && (IsBlank(value.front()) || IsBlank(value.back()))) return false;
  for (const char c : value)
    if (IsBreak(c) || c == '\0') return false;
  return true;
}

// The line break of the line that ends before `pos`; else the text's first; else "\n".
QByteArray LineBreakBefore(QByteArrayView text, qsizetype pos) {
  if (pos >= 2 && text.sliced(pos - 2, 2) == "\r\n") return "\r\n";
  if (pos >= 1 && IsBreak(text[pos - 1])) return QByteArray(1, text[pos - 1]);
  for (qsizetype i = 0; i < text.size(); ++i)
    if (IsBreak(text[i])) return i + 1 < text.size() && text.sliced(i, 2) == "\r\n" ? "\r\n" : QByteArray(1, text[i]);
  return "\n";
}

// The start of the line that holds `pos`.
qsizetype LineStart(QByteArrayView text, qsizetype pos) {
  while (pos > 0 && !IsBreak(text[pos - 1])) --pos;
  return pos;
}
}  // namespace

QString IniValue(const QByteArray& text, const QString& section, const QString& key, const QString& defaultValue) {
  CSimpleIniA ini;
  ini.SetUnicode(true);
  if (ini.LoadData(text.constData(), static_cast<size_t>(text.size())) < 0) return defaultValue;
  const char* value = ini.GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr);
  return value ? QString::fromUtf8(value) : defaultValue;
}

std::optional<QByteArray> WithIniValue(const QByteArray& text, const QString& section, const QString& key,
                                       const QString& value) {
  const QByteArray sectionName = section.toUtf8(), keyName = key.toUtf8(), newValue = value.toUtf8();
  if (!IsPlainName(sectionName) || !IsPlainName(keyName) || !IsPlainValue(newValue)) return std::nullopt;
  const TIniScan scan = ScanIni(text);

  // Each line of the key gets the value, so the reader finds it whichever of them it takes.
  QByteArray result = text;
  bool found = false;
  qsizetype sectionEnd = -1;  // after the section's last line
  for (auto entry = scan.Entries.rbegin(); entry != scan.Entries.rend(); ++entry) {
    if (!SameName(entry->Section, sectionName)) continue;
    if (sectionEnd < 0) sectionEnd = entry->Next;
    if (entry->IsKey && SameName(entry->Key, keyName)) {
      result.replace(entry->ValueBegin, entry->ValueEnd - entry->ValueBegin, newValue);
      found = true;
    }
  }
  if (found) return result;

  qsizetype at = sectionEnd;
  const bool newSection = at < 0;
  // A new section goes where the reader stops, or before a "[" that would take its header as a name.
  if (newSection) at = scan.OpenBracket >= 0 ? std::max(LineStart(text, scan.OpenBracket), scan.Begin) : scan.End;
  const QByteArray lineBreak = LineBreakBefore(text, at);
  QByteArray lines;
  if (at > scan.Begin && !IsBreak(text[at - 1])) lines += lineBreak;  // the last line had none
  if (newSection) {
    if (at > scan.Begin) lines += lineBreak;  // a blank line between sections
    lines += '[' + sectionName + ']' + lineBreak;
  }
  lines += keyName + '=' + newValue + lineBreak;
  return result.insert(at, lines);
}
