#pragma once
// The reasons for failed file operations in the program's language (German unless a translation
// is installed; the names say German as that is the source of every text). The C library,
// std::filesystem, libzip and QFileDevice::errorString() give the system's reason in English
// ("Permission denied"), or in the language of the C library's locale.

#include <QString>

class QFileDevice;

// How messages name a file: its name without the folder.
QString FileNameOf(const QString& path);

// Our reason for an errno value; empty when there is none of our own.
QString GermanErrnoText(int error);
// Our reason for an errno value, the system's own text where there is none of our own.
QString GermanErrnoReason(int error);
// The reason with every English system text in it ("Can't open file: No space left on device")
// replaced by our own; other texts come back unchanged.
QString GermanFileError(const QString& reason);
QString GermanFileError(const QFileDevice& file);
