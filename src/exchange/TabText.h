#pragma once
// Blocks of cells as spreadsheet programs put them on the clipboard: one line per row, a tab
// between cells; a cell that holds a tab, a quote or a line break is quoted ("…", with "" for a
// quote inside). Line ends may be CR LF, LF or CR.

#include <QString>
#include <QStringList>

#include <vector>

using TCellBlock = std::vector<QStringList>;

// The rows of the text; a line end at the very end ends the last row instead of starting another.
// A block wider or longer than the limits is cut there (the reader never holds more).
TCellBlock ParseTabText(const QString& text, int maxRows = 100000, int maxColumns = 256);
// The text of the block as spreadsheet programs read it: CR LF after every row.
QString TabText(const TCellBlock& block);
