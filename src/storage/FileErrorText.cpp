/*
 * Puts system error reasons into German from one table, read in two directions: by errno number,
 * or by looking inside a finished message for the text strerror gives for each listed number.
 * GermanErrnoReason tries the number first and hands strerror's text to the search when the table
 * has no entry.
 */
#include "FileErrorText.h"

#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace {
struct TErrnoText {
  int Error;
  const char* German;
};

// The reasons a user can act on when a file cannot be read or written.
constexpr TErrnoText ErrnoTexts[] = {
    {EACCES, "Zugriff verweigert"},
    {EPERM, "Vorgang nicht erlaubt"},
    {ENOENT, "Datei oder Ordner nicht gefunden"},
    {ENOSPC, "Kein Speicherplatz mehr auf dem Datenträger"},
    {EDQUOT, "Speicherkontingent überschritten"},
    {EROFS, "Der Datenträger ist schreibgeschützt"},
    {EISDIR, "Das ist ein Ordner"},
    {ENOTDIR, "Ein Teil des Pfads ist kein Ordner"},
    {EEXIST, "Die Datei existiert bereits"},
    {ENOTEMPTY, "Der Ordner ist nicht leer"},
    {ENAMETOOLONG, "Der Dateiname ist zu lang"},
    // Before EMFILE, whose text starts the same.
    {ENFILE, "Zu viele geöffnete Dateien im System"},
    {EMFILE, "Zu viele geöffnete Dateien"},
    {EFBIG, "Die Datei ist zu groß"},
    {EIO, "Ein-/Ausgabefehler"},
    {EBUSY, "Die Datei wird gerade verwendet"},
    {ETXTBSY, "Die Datei wird gerade verwendet"},
    {EXDEV, "Verschieben auf einen anderen Datenträger nicht möglich"},
    {ELOOP, "Zu viele Ebenen symbolischer Verknüpfungen"},
    {ENXIO, "Gerät nicht erreichbar"},
    {ESTALE, "Die Netzwerkfreigabe ist nicht mehr gültig"},
};

// The system's own text for an errno value, as strerror gives it in the current locale.
QString SystemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }
}  // namespace

QString GermanErrnoText(int error) {
  for (const TErrnoText& t : ErrnoTexts)
    if (t.Error == error) return QString::fromUtf8(t.German);
  return {};
}

QString GermanErrnoReason(int error) {
  const QString german = GermanErrnoText(error);
  // An unlisted number such as EINVAL normally comes out as strerror's own text, because the
  // search finds nothing to replace.
  return german.isEmpty() ? GermanFileError(QString::fromLocal8Bit(std::strerror(error))) : german;
}

QString GermanFileError(const QString& reason) {
  QString result = reason;
  // Each entry works on the result of the ones before it, so order counts: with EMFILE first, "Too
  // many open files in system" would become "Zu viele geöffnete Dateien in system".
  for (const TErrnoText& t : ErrnoTexts) {
    const QString system = SystemText(t.Error);
    // Every string contains the empty one, so without the first test an empty system text would
    // push German words into any reason.
    if (!system.isEmpty() && result.contains(system)) result.replace(system, QString::fromUtf8(t.German));
  }
  return result;
}

QString GermanFileError(const QFileDevice& file) { return GermanFileError(file.errorString()); }

QString FileNameOf(const QString& path) { return QFileInfo(path).fileName(); }
