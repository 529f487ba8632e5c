#pragma once
// A port list as an XLSX workbook: one sheet "Ports", the heading row bold and frozen, an auto
// filter over the columns, each column as wide as its longest text (up to a limit); every cell a
// text, so "01" and "1/0/14" stay as typed.

#include "PortList.h"

// The rows a sheet holds below its heading row.
constexpr qint64 XlsxMaxDataRows = 1'048'575;
// The characters a cell holds.
constexpr int XlsxMaxCellChars = 32'767;

// Writes the workbook through a temporary file that replaces the file only when complete.
// Returns the number of rows below the heading. Raises ERackoraError naming the file, also when
// the list has more than maxRows rows or a text is too long for a cell; the file is then as it
// was before.
qint64 WritePortListXlsx(const TDocNode& element, const QString& path, qint64 maxRows = XlsxMaxDataRows);
