#pragma once
// The texts of the about dialog: the maker's contact values, the program's version and date, and
// the system information a support request needs.

#include <QDateTime>
#include <QString>

// Key of section "Hersteller" in the settings file, used as written there; the built-in value when
// the file, the section or the key is missing.
QString MakerValue(const QString& iniFileName, const QString& key);
// The built-in value of a maker key (Name, Kurzname, Anschrift, Telefon, Fax, Web, EMail).
QString DefaultMakerValue(const QString& key);

// The address in one line: every "|" shown as "  ·  ".
QString AddressLine(const QString& address);
// "Telefon …  ·  Fax …", or the one of them that is set; empty when neither is.
QString PhoneLine(const QString& phone, const QString& fax);
// A line of the system information: the label padded to one width, ": ", the value.
QString InfoLine(const QString& label, const QString& value);
// The web value as a link: as written when it starts with "http" (any case), else "https://" + it.
QString WebTarget(const QString& web);
// "Rackora " and the version: the subject of mails from the about dialog.
QString MailSubject();
// "mailto:" + the address + "?subject=" + MailSubject().
QString MailTarget(const QString& email);
// Only web, mail and phone links are handed to the desktop: a value from the settings file must not
// be able to start a program, open a local file or attach one to a mail (a mail link may carry no
// field but MailSubject()).
bool IsSafeLinkTarget(const QString& target);

// "a.b.c.d" from a dotted version of one to four numbers; "?" when it is none.
QString FourPartVersion(const QString& dotted);
QString ProgramVersion();
// The program file's modification time; the date-time origin (30.12.1899 00:00) when unreadable.
QDateTime ProgramFileDate();
QDateTime DateTimeOrigin();
// "GCC 12.2.0, Qt 6.4.2 (x86_64-linux)": compiler, its version, and the target.
QString CompilerText();
QString OperatingSystemText();
// The system information lines (labels padded to 14 characters), CR LF between lines, ending with
// `summary` without its trailing white space.
QString SystemInfoText(const QString& iniFileName, const QString& summary);
