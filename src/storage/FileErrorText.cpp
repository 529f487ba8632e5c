/*
 * Puts system error reasons into the program's language, from either an errno value or a finished
 * message. Both ways use one table: GermanErrnoText looks a number up in it, while GermanFileError
 * searches a message for the system's wording of each entry. GermanErrnoReason tries the number
 * first and falls back to the system's text.
 */
#include "FileErrorText.h"

#include "StorageText.h"

#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace {
// Holds the untranslated source text, which is passed to tr at each use, so the table can be a
// compile-time constant.
struct TErrnoText {
  int Error;
  const char* German;
};

// The reasons a user can act on when a file cannot be read or written; German, translated when given.
constexpr TErrnoText ErrnoTexts[] = {
    {EACCES, QT_TRANSLATE_NOOP("TStorageText", "Zugriff verweigert")},
    {EPERM, QT_TRANSLATE_NOOP("TStorageText", "Vorgang nicht erlaubt")},
    {ENOENT, QT_TRANSLATE_NOOP("TStorageText", "Datei oder Ordner nicht gefunden")},
    {ENOSPC, QT_TRANSLATE_NOOP("TStorageText", "Kein Speicherplatz mehr auf dem Datenträger")},
    {EDQUOT, QT_TRANSLATE_NOOP("TStorageText", "Speicherkontingent überschritten")},
    {EROFS, QT_TRANSLATE_NOOP("TStorageText", "Der Datenträger ist schreibgeschützt")},
    {EISDIR, QT_TRANSLATE_NOOP("TStorageText", "Das ist ein Ordner")},
    {ENOTDIR, QT_TRANSLATE_NOOP("TStorageText", "Ein Teil des Pfads ist kein Ordner")},
    {EEXIST, QT_TRANSLATE_NOOP("TStorageText", "Die Datei existiert bereits")},
    {ENOTEMPTY, QT_TRANSLATE_NOOP("TStorageText", "Der Ordner ist nicht leer")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("TStorageText", "Der Dateiname ist zu lang")},
    // Before EMFILE, whose text starts the same.
    {ENFILE, QT_TRANSLATE_NOOP("TStorageText", "Zu viele geöffnete Dateien im System")},
    {EMFILE, QT_TRANSLATE_NOOP("TStorageText", "Zu viele geöffnete Dateien")},
    {EFBIG, QT_TRANSLATE_NOOP("TStorageText", "Die Datei ist zu groß")},
    {EIO, QT_TRANSLATE_NOOP("TStorageText", "Ein-/Ausgabefehler")},
    {EBUSY, QT_TRANSLATE_NOOP("TStorageText", "Die Datei wird gerade verwendet")},
    {ETXTBSY, QT_TRANSLATE_NOOP("TStorageText", "Die Datei wird gerade verwendet")},
    {EXDEV, QT_TRANSLATE_NOOP("TStorageText", "Verschieben auf einen anderen Datenträger nicht möglich")},
    {ELOOP, QT_TRANSLATE_NOOP("TStorageText", "Zu viele Ebenen symbolischer Verknüpfungen")},
    {ENXIO, QT_TRANSLATE_NOOP("TStorageText", "Gerät nicht erreichbar")},
    {ESTALE, QT_TRANSLATE_NOOP("TStorageText", "Die Netzwerkfreigabe ist nicht mehr gültig")},
};

// The system's own text for an errno value, as strerror gives it in the current locale.
QString SystemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }
}  // namespace

QString GermanErrnoText(int error) {
  for (const TErrnoText& t : ErrnoTexts)
    if (t.Error == error) return TStorageText::tr(t.German);
  return {};
}

// For a number outside the table, the system's text still goes through GermanFileError, which
// leaves it as it is unless it contains the text of a listed error.
QString GermanErrnoReason(int error) {
  const QString german = GermanErrnoText(error);
  return german.isEmpty() ? GermanFileError(QString::fromLocal8Bit(std::strerror(error))) : german;
}

QString GermanFileError(const QString& reason) {
  QString result = reason;
  // Replacements run in table order on the result so far. With EMFILE first, "Too many open files
  // in system" would become "Zu viele geöffnete Dateien in system", and the ENFILE entry would no
  // longer match.
  for (const TErrnoText& t : ErrnoTexts) {
    const QString system = SystemText(t.Error);
    // An empty search text would match everywhere and put the reason between all characters.
    if (!system.isEmpty() && result.contains(system)) result.replace(system, TStorageText::tr(t.German));
  }
  return result;
}

QString GermanFileError(const QFileDevice& file) { return GermanFileError(file.errorString()); }

QString FileNameOf(const QString& path) { return QFileInfo(path).fileName(); }
