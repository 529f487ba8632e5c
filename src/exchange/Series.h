#pragma once
// Continuing a label over a range: the text's last number counted on, its width kept
// ("E.10-1" → "E.10-2", "A07" → "A08", "A09" → "A10", "A99" → "A100").

#include <QString>

// The text `step` places after first; a text without digits stays as it is.
QString SeriesText(const QString& first, int step);
