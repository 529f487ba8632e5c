/*
 * Turns the maker's contact values, the build data and the host system into display strings and
 * link targets. Contact values come from the INI file through MakerValue, with a built-in table
 * behind it, and then pass through the small formatters. ProgramVersion feeds both the information
 * text and MailSubject. MailSubject in turn serves to build a mail link and to check one, so a
 * change there affects both sides at once. No text is kept between calls, so an edited settings
 * file shows at the next call.
 */
#include "AboutInfo.h"

#include "AppTheme.h"
#include "uModel.h"
#include "uSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QSysInfo>
#include <QUrl>
#include <QUrlQuery>

#include <utility>

#ifndef RACKORA_VERSION
#define RACKORA_VERSION ""
#endif

// The context of the about dialog's texts that are made outside the dialog.
struct TAboutText {
  Q_DECLARE_TR_FUNCTIONS(TAboutText)
};

namespace {
// The values are UTF-8, but the keys are compared as Latin-1, so a key has to stay plain ASCII to
// be found.
const std::pair<const char*, const char*> MakerDefaults[] = {
    {"Name", "Rackora-Team"},
    {"Kurzname", "Rackora"},
    {"Anschrift", "Musterstraße 1|12345 Musterstadt"},
    {"Telefon", "+49 123 456789-0"},
    {"Fax", "+49 123 456789-9"},
    {"Web", "www.rackora.example"},
    {"EMail", "support@rackora.example"},
};
}  // namespace

// The padding never cuts: "Betriebssystem" fills the 14 characters exactly, and a longer
// translated label pushes its colon to the right.
QString InfoLine(const QString& label, const QString& value) { return label.leftJustified(14) + ": " + value; }

// The comparison is case-sensitive, and an unknown key gives an empty string.
QString DefaultMakerValue(const QString& key) {
  for (const auto& [name, value] : MakerDefaults)
    if (key == QLatin1String(name)) return QString::fromUtf8(value);
  return {};
}

QString MakerValue(const QString& iniFileName, const QString& key) {
  return ReadIniValue(iniFileName, QStringLiteral("Hersteller"), key, DefaultMakerValue(key));
}

QString AddressLine(const QString& address) {
  // A copy, because replace() changes the string in place.
  QString line = address;
  return line.replace('|', QStringLiteral("  ·  "));
}

QString PhoneLine(const QString& phone, const QString& fax) {
  const QString phoneText = TAboutText::tr("Telefon %1").arg(phone), faxText = TAboutText::tr("Fax %1").arg(fax);
  if (!phone.isEmpty() && !fax.isEmpty()) return phoneText + "  ·  " + faxText;
  if (!phone.isEmpty()) return phoneText;
  if (!fax.isEmpty()) return faxText;
  return {};
}

QString WebTarget(const QString& web) { return SameText(web.left(4), QStringLiteral("http")) ? web : "https://" + web; }

QString MailSubject() { return "Rackora " + ProgramVersion(); }

QString MailTarget(const QString& email) {
  // Only the subject is encoded: its space becomes %20, and the result is pure ASCII, so
  // fromLatin1 loses nothing. The address goes in as written, so a "?" inside it would start the
  // query early.
  return "mailto:" + email + "?subject=" + QString::fromLatin1(QUrl::toPercentEncoding(MailSubject()));
}

bool IsSafeLinkTarget(const QString& target) {
  const QUrl url(target, QUrl::StrictMode);
  if (!url.isValid()) return false;
  const QString scheme = url.scheme();
  if (SameText(scheme, "http") || SameText(scheme, "https")) return !url.host().isEmpty();
  if (SameText(scheme, "mailto")) {
    // A mail program may take "attach=" and other fields as orders; only the program's own subject
    // goes with the address.
    const QList<QPair<QString, QString>> fields = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    // The whole list is compared after decoding, so a second field, a repeated subject or a
    // different subject text is refused. A plain address without fields passes.
    return fields.isEmpty() || fields == QList<QPair<QString, QString>>{{"subject", MailSubject()}};
  }
  return SameText(scheme, "tel");
}

QString FourPartVersion(const QString& dotted) {
  static const QRegularExpression pattern(QStringLiteral(R"(^\d+(\.\d+){0,3}$)"));
  // Empty text, letters or a fifth number give "?", so the padding below only ever sees one to
  // four parts.
  if (!pattern.match(dotted).hasMatch()) return QStringLiteral("?");
  QStringList parts = dotted.split('.');
  while (parts.size() < 4) parts << QStringLiteral("0");
  return parts.join('.');
}

QString ProgramVersion() { return FourPartVersion(QStringLiteral(RACKORA_VERSION)); }

QDateTime DateTimeOrigin() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0)); }

QDateTime ProgramFileDate() {
  const QDateTime modified = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
  return modified.isValid() ? modified : DateTimeOrigin();
}

// Clang is tested first because it also defines __GNUC__ and would otherwise be reported as GCC.
QString CompilerText() {
#if defined(__clang__)
  const QString compiler =
      QStringLiteral("Clang %1.%2.%3").arg(__clang_major__).arg(__clang_minor__).arg(__clang_patchlevel__);
#elif defined(__GNUC__)
  const QString compiler = QStringLiteral("GCC %1.%2.%3").arg(__GNUC__).arg(__GNUC_MINOR__).arg(__GNUC_PATCHLEVEL__);
#elif defined(_MSC_VER)
  const QString compiler = QStringLiteral("MSVC %1").arg(_MSC_FULL_VER);
#else
  const QString compiler = TAboutText::tr("unbekannter Compiler");
#endif
  return compiler + ", Qt " + QT_VERSION_STR + " (" + QSysInfo::buildCpuArchitecture() + "-" + QSysInfo::kernelType() +
         ")";
}

QString OperatingSystemText() {
  return QSysInfo::prettyProductName() + ", " + QSysInfo::kernelType() + " " + QSysInfo::kernelVersion();
}

QString SystemInfoText(const QString& iniFileName, const QString& summary) {
  const QStringList lines = {
      InfoLine(TAboutText::tr("Programm"),
               "Rackora " + ProgramVersion() + "  (" + ShownDateTime(ProgramFileDate()) + ")"),
      InfoLine(TAboutText::tr("Programmdatei"), QCoreApplication::applicationFilePath()),
      InfoLine(TAboutText::tr("Compiler"), CompilerText()),
      InfoLine(TAboutText::tr("Betriebssystem"), OperatingSystemText()),
      InfoLine(TAboutText::tr("Darstellung"), ThemeCaption(CurrentTheme())),
      InfoLine(TAboutText::tr("Einstellungen"), iniFileName),
  };
  // Only the end is trimmed; leading spaces may be indentation of the summary's first line.
  QString trimmed = summary;
  while (!trimmed.isEmpty() && trimmed.back().isSpace()) trimmed.chop(1);
  return lines.join(QStringLiteral("\r\n")) + "\r\n" + trimmed;
}
