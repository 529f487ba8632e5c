#pragma once
// A port list as CSV, as German spreadsheet programs open it: UTF-8 with byte-order mark, ";"
// between cells, CR LF after each row, cells quoted as RFC 4180 has it. A cell a spreadsheet
// would take for a formula gets one leading "'", which the import takes off again.

#include "PortList.h"

// The cell as the file holds it: with "'" before a leading "=", "+", "-", "@", tab, CR or "'",
// then in quotes, its quotes doubled, when it holds ";", a quote, CR or LF.
QString CsvCellText(const QString& text);

// Writes the heading row and the element's rows to the file through a temporary file that
// replaces it only when complete. Returns the number of rows below the heading. Raises
// ERackoraError naming the file; the file is then as it was before.
qint64 WritePortListCsv(const TDocNode& element, const QString& path);
