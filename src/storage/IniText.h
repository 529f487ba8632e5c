#pragma once
// The text of an INI file such as the settings file: values as the INI library reads them, and a
// writer that changes only the lines of the key it sets, so comments, unknown sections and keys,
// lines the reader skips and the line endings stay byte for byte.

#include <QByteArray>
#include <QString>

#include <optional>

// The value of `key` in `section` (names compared without regard to the case of a to z; of a key
// written twice, the last); `defaultValue` when there is none.
QString IniValue(const QByteArray& text, const QString& section, const QString& key, const QString& defaultValue);

// `text` with `key` of `section` set to `value`: every line of that key gets the new value; without
// one, a line is added after the section's last line, or the section at the end of what the reader
// reads. New lines end as the line before them does. No value when the value cannot be read back
// from one line as written (a line break or NUL in it, blanks at either end) or a name cannot be
// written (a plain name: no line break, "=", "]" or NUL, no blanks at either end).
std::optional<QByteArray> WithIniValue(const QByteArray& text, const QString& section, const QString& key,
                                       const QString& value);
