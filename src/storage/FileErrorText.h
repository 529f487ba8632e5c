#pragma once
// German reasons for failed file operations. The C library, std::filesystem, libzip and
// QFileDevice::errorString() give the system's reason in English ("Permission denied").

#include <QString>

class QFileDevice;

// How messages name a file: its name without the folder.
QString FileNameOf(const QString& path);

// The German reason for an errno value; empty when there is none of our own.
QString GermanErrnoText(int error);
// The German reason for an errno value, the system's own text where there is none of our own.
QString GermanErrnoReason(int error);
// The reason with every English system text in it ("Can't open file: No space left on device")
// replaced by its German one; other texts come back unchanged.
QString GermanFileError(const QString& reason);
QString GermanFileError(const QFileDevice& file);
