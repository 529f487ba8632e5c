#pragma once
// Labels as CSV for label-printer programs: one row per label with its texts and the QR code's
// text, under a heading row, in the port list's CSV form (UTF-8 with byte-order mark, ";", CR LF).

#include "Labels.h"

#include <vector>

// "Nr.", "Text", "Zeile 2", "Zeile 3", "QR-Code", in the program's language.
QStringList LabelCsvHeadings();

// Writes the labels through a temporary file that replaces the target only when complete. Raises
// ERackoraError naming the file; the file is then as it was before.
void WriteLabelCsv(const std::vector<TLabel>& labels, const QString& path);
