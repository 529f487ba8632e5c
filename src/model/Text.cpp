// Text helpers, constant tables and identifiers.
#include "uModel.h"

#include "ModelText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QRandomGenerator>
#include <QUuid>

#include <algorithm>
#include <array>
#include <span>

// Compares, trims, cuts and formats the model's texts, and maps between stored German values and
// what the user sees. Stored values stay German in the tables below; ShownText turns them into the
// interface language only for display, and ListValueKey leads back from a shown text to the stored
// one. Comparing and searching share one ASCII-only case fold, so they agree on what counts as
// equal. Apart from the random generator that each thread keeps for new ids, the helpers hold no
// state of their own, and they return new strings instead of changing their arguments.
ERackoraError::ERackoraError(const QString& message) : std::runtime_error(message.toStdString()), FMessage(message) {}

namespace {
// Only a–z are folded, to upper case: "ä" and "Ä" stay different. The direction matters for
// sorting, as "_" (0x5F) comes after "Z" (0x5A) and so after every letter.
char16_t FoldAsciiCase(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }
}  // namespace

// Orders by UTF-16 unit, without regard to locale. When one text is the start of the other, the
// shorter comes first: "Rack" before "rack 2".
int CompareText(const QString& a, const QString& b) {
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t ca = FoldAsciiCase(a[i].unicode());
    const char16_t cb = FoldAsciiCase(b[i].unicode());
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The sizes are compared first, as the fold never changes a length; texts of different length are
// settled without reading them.
bool SameText(const QString& a, const QString& b) { return a.size() == b.size() && CompareText(a, b) == 0; }

qsizetype IndexOfText(const QString& text, const QString& part) {
  const auto same = [](QChar a, QChar b) { return FoldAsciiCase(a.unicode()) == FoldAsciiCase(b.unicode()); };
  const auto at = std::search(text.begin(), text.end(), part.begin(), part.end(), same);
  // An empty part is found at 0, even in an empty text, where begin and end are the same; hence
  // the extra test before -1 is returned.
  return at == text.end() && !part.isEmpty() ? -1 : at - text.begin();
}

bool ContainsText(const QString& text, const QString& part) { return IndexOfText(text, part) >= 0; }

// The sign is not counted in digits: -5 with 3 digits gives "-005". Widening to long long before
// abs keeps the smallest int from overflowing.
QString ZeroPad(int value, int digits) {
  const QString number = QString::number(std::abs(static_cast<long long>(value)));
  return (value < 0 ? QStringLiteral("-") : QString()) + number.rightJustified(digits, u'0');
}

// Indexed by node type, in the same order as NodeTypeCaptions; a new type needs its entry at the
// same place in both.
const std::array<QString, 7> NodeTypeTags = {"project", "site", "building", "floor", "room", "rack", "panel"};
// The German texts, as stored values and the source of their translations (context TModelText).
const std::array<QString, 7> NodeTypeCaptions = {
    QT_TRANSLATE_NOOP("TModelText", "Projekt"),   QT_TRANSLATE_NOOP("TModelText", "Standort"),
    QT_TRANSLATE_NOOP("TModelText", "Gebäude"),   QT_TRANSLATE_NOOP("TModelText", "Etage"),
    QT_TRANSLATE_NOOP("TModelText", "Raum"),      QT_TRANSLATE_NOOP("TModelText", "Netzwerkschrank"),
    QT_TRANSLATE_NOOP("TModelText", "Patchpanel")};
const std::array<QString, 2> RackWidthTexts = {"19\"", "10\""};
const std::array<QString, 6> PanelKindCaptions = {QT_TRANSLATE_NOOP("TModelText", "Patchpanel Kupfer (RJ45)"),
                                                  QT_TRANSLATE_NOOP("TModelText", "Patchpanel LWL"),
                                                  QT_TRANSLATE_NOOP("TModelText", "Switch"),
                                                  QT_TRANSLATE_NOOP("TModelText", "Kabelmanagement"),
                                                  QT_TRANSLATE_NOOP("TModelText", "Blindblende"),
                                                  QT_TRANSLATE_NOOP("TModelText", "Sonstiges")};
const std::array<QString, 6> PanelKindShort = {
    QT_TRANSLATE_NOOP("TModelText", "Kupfer"), QT_TRANSLATE_NOOP("TModelText", "LWL"),
    QT_TRANSLATE_NOOP("TModelText", "Switch"), QT_TRANSLATE_NOOP("TModelText", "Kabelmgmt."),
    QT_TRANSLATE_NOOP("TModelText", "Blende"), QT_TRANSLATE_NOOP("TModelText", "Sonstiges")};
const std::array<QString, 11> CableTypes = {"",
                                            "Cat5e",
                                            "Cat6",
                                            "Cat6A",
                                            "Cat7",
                                            "Cat7A",
                                            "Cat8",
                                            QT_TRANSLATE_NOOP("TModelText", "LWL OM3"),
                                            QT_TRANSLATE_NOOP("TModelText", "LWL OM4"),
                                            QT_TRANSLATE_NOOP("TModelText", "LWL OS2"),
                                            QT_TRANSLATE_NOOP("TModelText", "Telefon")};
// QT_TRANSLATE_NOOP only marks a text for translation, so the entries themselves remain German.
// The empty first entry stands for no colour.
const std::array<QString, 12> PortColorNames = {"",
                                                QT_TRANSLATE_NOOP("TModelText", "Grau"),
                                                QT_TRANSLATE_NOOP("TModelText", "Blau"),
                                                QT_TRANSLATE_NOOP("TModelText", "Gelb"),
                                                QT_TRANSLATE_NOOP("TModelText", "Grün"),
                                                QT_TRANSLATE_NOOP("TModelText", "Rot"),
                                                QT_TRANSLATE_NOOP("TModelText", "Orange"),
                                                QT_TRANSLATE_NOOP("TModelText", "Weiß"),
                                                QT_TRANSLATE_NOOP("TModelText", "Schwarz"),
                                                QT_TRANSLATE_NOOP("TModelText", "Violett"),
                                                QT_TRANSLATE_NOOP("TModelText", "Pink"),
                                                QT_TRANSLATE_NOOP("TModelText", "Türkis")};
// Runs parallel to PortColorNames: index 2 is "Blau" and 0xFF1E63D6. Entry 0 has alpha 0 and is
// therefore fully transparent.
const std::array<TArgb, 12> PortColorValues = {0x00000000, 0xFF9E9E9E, 0xFF1E63D6, 0xFFF2D21B, 0xFF2E9E3E, 0xFFD62828,
                                               0xFFF08A1C, 0xFFF5F5F5, 0xFF202020, 0xFF7B3FB5, 0xFFE86FB0, 0xFF1FB5B5};

bool KindHasPorts(TPanelKind kind) { return kind == pkCopper || kind == pkFiber || kind == pkSwitch; }
// Differs from KindHasPorts in the switch alone, which has ports but is no outlet panel.
bool KindIsOutletPanel(TPanelKind kind) { return kind == pkCopper || kind == pkFiber; }

// Any text other than the exact 10-inch one, an empty one included, gives rw19.
TRackWidth RackWidthFromText(const QString& text) { return text == RackWidthTexts[rw10] ? rw10 : rw19; }

// The range is checked before the cast, so an unknown number becomes pkOther and not an enum value
// without a table entry.
TPanelKind PanelKindFromInt(int value) {
  return (value >= pkCopper && value <= pkOther) ? static_cast<TPanelKind>(value) : pkOther;
}

// Gives 38 characters: upper-case hex digits with hyphens, in braces. Since the generator belongs
// to the thread, no lock is needed.
QString NewId() {
  // Random version-4 ids from a generator of the thread, seeded once from the system's source:
  // asking the system for each id costs a slow instruction or call, and reading a large folder
  // makes an id for every element it creates.
  thread_local QRandomGenerator64 random = [] {
    std::array<quint32, 16> seed;
    QRandomGenerator::system()->fillRange(seed.data(), seed.size());
    return QRandomGenerator64(seed.data(), static_cast<qsizetype>(seed.size()));
  }();
  std::array<quint64, 2> bits;
  random.fillRange(bits.data(), bits.size());
  // Copies the 16 bytes, which are then changed in place to carry the fixed bits; the other 122
  // stay random.
  QByteArray bytes(reinterpret_cast<const char*>(bits.data()), sizeof bits);
  // Keeps the low four bits: 0xAB becomes 0x4B.
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // version 4
  // Keeps the low six bits: 0xFF becomes 0xBF.
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // the variant of RFC 4122
  return QUuid::fromRfc4122(bytes).toString(QUuid::WithBraces).toUpper();
}

// Strips control characters as well as spaces, up to code 32; a no-break space stays. For a text
// of blanks alone both ends meet and the result is empty.
QString TrimBlanks(const QString& s) {
  qsizetype first = 0, last = s.size();
  while (first < last && s[first].unicode() <= 32) ++first;
  while (last > first && s[last - 1].unicode() <= 32) --last;
  return s.mid(first, last - first);
}

// True for an empty text too.
bool IsBlank(const QString& s) {
  return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() <= 32; });
}

// Trailing dots and spaces go last, because Windows does not keep them in file names: " a:b. "
// becomes "a_b". If nothing is left, as with "...", the shown word for a site is used.
QString SafeFileName(const QString& s) {
  QString result = TrimBlanks(s);
  static const QString forbidden = QStringLiteral("\"*/:<>?\\|");
  for (QChar& c : result)
    if (c.unicode() < 32 || forbidden.contains(c)) c = u'_';
  while (!result.isEmpty() && (result.back() == u' ' || result.back() == u'.')) result.chop(1);
  return result.isEmpty() ? ShownText(NodeTypeCaptions[ntSite]) : result;
}

QString LowerExtension(const QString& name) {
  const qsizetype slash = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
  const qsizetype dot = name.lastIndexOf(u'.');
  // A dot counts only after the last separator, so "v1.2/plan" has no extension. With neither dot
  // nor separator both are -1 and the result is empty.
  return dot > slash ? name.mid(dot).toLower() : QString();
}

// Stops before the first character that would exceed the limit, so none is cut in half: "aä€"
// needs 1 + 2 + 3 bytes, and a limit of 5 leaves "aä".
QString CutToUtf8Bytes(const QString& s, int maxBytes) {
  int bytes = 0;
  qsizetype end = 0;
  while (end < s.size()) {
    // A surrogate pair is one character of 4 bytes and is taken or left whole.
    const bool pair = s[end].isHighSurrogate() && end + 1 < s.size() && s[end + 1].isLowSurrogate();
    const char16_t c = s[end].unicode();
    const int size = pair ? 4 : c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
    if (bytes + size > maxBytes) break;
    bytes += size;
    end += pair ? 2 : 1;
  }
  return s.left(end);
}

QString WithLineFeeds(const QString& s) {
  // The pairs must be replaced first; otherwise "\r\n" would turn into two line feeds.
  return QString(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

QLocale TextLocale() {
  //: The locale (language_COUNTRY) whose digit grouping and decimal point the texts use.
  return QLocale(TModelText::tr("de_DE", "locale of the texts"));
}

// With de_DE, 1234567 is shown as "1.234.567".
QString ShownCount(qint64 n) { return TextLocale().toString(n); }

QString ShownDate(const QDate& date) {
  //: The date format of pages and messages (QDate::toString).
  return date.toString(TModelText::tr("dd.MM.yyyy", "date format"));
}

QString ShownDateTime(const QDateTime& time) {
  //: The format of a date with its time (QDateTime::toString).
  return time.toString(TModelText::tr("dd.MM.yyyy HH:mm", "date and time format"));
}

QString ElideMiddle(const QString& s, int maxChars) {
  if (s.size() <= maxChars) return s;
  // One character is reserved for the ellipsis, and the tail gets the odd one: a limit of 10 gives
  // 4 + 1 + 5. Dropping half a pair makes the result shorter, never longer.
  const int head = (maxChars - 1) / 2;
  const int tail = maxChars - 1 - head;
  QString start = s.left(head);
  QString end = s.right(tail);
  // Never split a surrogate pair.
  if (!start.isEmpty() && start.back().isHighSurrogate()) start.chop(1);
  if (!end.isEmpty() && end.front().isLowSurrogate()) end.remove(0, 1);
  return start + QChar(0x2026) + end;
}

QString ShownText(const QString& german) {
  // The German text is itself the lookup key and comes back unchanged if there is no translation.
  return german.isEmpty() ? german : QCoreApplication::translate("TModelText", german.toUtf8().constData());
}

namespace {

// The texts of both lists that are stored as values.
std::span<const QString> ListValues(int list) {
  return list == 0 ? std::span<const QString>(CableTypes) : std::span<const QString>(PortColorNames);
}

}  // namespace

// Only an exact match with a list entry is translated; a text the user typed freely passes through
// as it is.
QString ListValueText(const QString& stored) {
  for (int list : {0, 1})
    for (const QString& key : ListValues(list))
      if (key == stored) return ShownText(stored);
  return stored;
}

// Reverses ListValueText, ignoring case: where "Blau" is translated as "Blue", "blue" gives
// "Blau". Entries whose translation equals the key are skipped, so in German the input is returned
// as typed, as is any unknown text.
QString ListValueKey(const QString& shown) {
  for (int list : {0, 1})
    for (const QString& key : ListValues(list))
      if (!key.isEmpty() && ShownText(key) != key && ShownText(key).compare(shown, Qt::CaseInsensitive) == 0)
        return key;
  return shown;
}
