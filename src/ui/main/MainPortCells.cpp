// Many cells of the port table at once: copy and paste as spreadsheet programs do, clearing,
// continuing a series down a column and "Felder setzen…", each one step of the history, and the
// table's context menu. "Gegenstelle" is written as plain text: a connection it named goes.
#include "Connections.h"
#include "PortCommands.h"
#include "Series.h"
#include "SetFieldsDialog.h"
#include "TabText.h"
#include "uDialogs.h"
#include "uMain.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>

#include <set>

namespace {
// SelectedCells clips to these columns: a whole selected row yields columns 1 to 7, without column
// 0.
constexpr int FirstTextColumn = 1, LastTextColumn = 7;
// How many changed cells a question lists before "… und N weitere".
constexpr int ListedCells = 10;

QString Quoted(const QString& text) { return QStringLiteral("„%1“").arg(ElideMiddle(text, 40)); }
}  // namespace

// The set drops duplicates from overlapping ranges and sorts by row, then column. Callers rely on
// that order: front() is the leftmost cell of the topmost selected row.
std::vector<std::pair<int, int>> TMainForm::SelectedCells() const {
  const TPatchPanel* p = CurrentPanel();
  std::set<std::pair<int, int>> cells;
  for (const QTableWidgetSelectionRange& range : FGrid->selectedRanges())
    for (int row = range.topRow(); row <= range.bottomRow(); ++row)
      for (int col = std::max(range.leftColumn(), FirstTextColumn);
           col <= std::min(range.rightColumn(), LastTextColumn); ++col)
        if (p && row < p->PortCount()) cells.emplace(row, col);
  // When the ranges yield no usable cell, the current cell stands in, provided it is a text cell
  // of an existing port.
  if (cells.empty() && p && FGrid->currentRow() >= 0 && FGrid->currentRow() < p->PortCount() &&
      FGrid->currentColumn() >= FirstTextColumn && FGrid->currentColumn() <= LastTextColumn)
    cells.emplace(FGrid->currentRow(), FGrid->currentColumn());
  return {cells.begin(), cells.end()};
}

std::set<int> TMainForm::SelectedRows() const {
  std::set<int> rows;
  for (const auto& cell : SelectedCells()) rows.insert(cell.first);
  return rows;
}

QString TMainForm::ColumnCaption(int col) const {
  const QTableWidgetItem* heading = FGrid->horizontalHeaderItem(col);
  return heading ? heading->text() : QString();
}

// Common path for paste, clear, series and field setting. Returns false if no text differs or the
// user declines, and the document is then untouched. Rows index Ports() without a check here, so
// callers must pass only rows below PortCount().
bool TMainForm::ChangeCells(TPatchPanel* p, const std::vector<TCellText>& cells, const QString& description,
                            bool askAboutLinks) {
  std::vector<TCellText> changed;
  int cut = 0;
  for (const TCellText& cell : cells) {
    const TPort& port = *p->Ports()[static_cast<std::size_t>(cell.Row)];
    // Unchanged cells drop out before anything else: writing the same text over a connected port
    // neither cuts its connection nor adds a step to the history.
    if (CellText(*p, port, cell.Col) == cell.Text) continue;
    // Column 3 stands for the patch link and column 2 for the trunk link; only links that exist
    // count towards the question.
    if ((cell.Col == 3 && !port.Link(lsPatch).IsEmpty()) || (cell.Col == 2 && !port.Link(lsTrunk).IsEmpty())) ++cut;
    changed.push_back(cell);
  }
  if (changed.empty()) return false;
  if (askAboutLinks && cut > 0 &&
      !Confirm(tr("Die neuen Texte ersetzen Verbindungen. Fortfahren?") + ConnectionsLostText(cut)))
    return false;
  // The lambda keeps its own copy of the list and gets the device as a parameter, so it depends on
  // neither this call's locals nor p.
  Apply(new TChangeDeviceCommand(*FWs->Root(), *p, description, [changed](TPatchPanel& device) {
    for (const TCellText& cell : changed) {
      TPort& port = *device.Ports()[static_cast<std::size_t>(cell.Row)];
      if (cell.Col == 3) port.SetLink(lsPatch, {});  // the step releases the far end
      if (cell.Col == 2) port.SetLink(lsTrunk, {});
      port.SetText(cell.Col, StoredCellText(cell.Col, cell.Text));
    }
  }));
  FillPortGrid(p);
  EditorChanged(p);
  return true;
}

void TMainForm::CopyCells() {
  const auto cells = SelectedCells();
  if (cells.empty()) return;
  // The cells are sorted, so the first gives the top row. The column bounds start reversed, so
  // that the first cell sets both. Cells (2,3) and (4,1) give rows 2 to 4 and columns 1 to 3, a
  // block of 3 by 3.
  int top = cells.front().first, bottom = top, left = LastTextColumn, right = FirstTextColumn;
  for (const auto& [row, col] : cells) {
    bottom = std::max(bottom, row);
    left = std::min(left, col);
    right = std::max(right, col);
  }
  // The block spans the selection; cells inside it that are not selected stay empty.
  TCellBlock block(static_cast<std::size_t>(bottom - top + 1), QStringList(right - left + 1, QString()));
  for (const auto& [row, col] : cells)
    if (const QTableWidgetItem* item = FGrid->item(row, col))
      block[static_cast<std::size_t>(row - top)][col - left] = item->text();
  FDialogs.SetClipboardText(TabText(block));
  FStatus->setText(tr("%1 Zelle(n) kopiert.").arg(cells.size()));
}

void TMainForm::PasteCells() {
  CommitOpenEditors();
  TPatchPanel* p = CurrentPanel();
  if (!p || !p->HasPorts()) return;
  const TCellBlock block = ParseTabText(FDialogs.ClipboardText(), MaxPorts + 1, LastTextColumn + 1);
  if (block.empty()) {
    FStatus->setText(tr("Die Zwischenablage enthält keinen Text zum Einfügen."));
    return;
  }
  const auto selected = SelectedCells();
  if (selected.empty()) {
    FDialogs.ShowMessage(tr("Bitte zuerst eine Zelle in der Tabelle auswählen."));
    return;
  }
  std::vector<TCellText> cells;
  int rowsLeftOut = 0;
  bool columnsLeftOut = false;
  if (block.size() == 1 && block.front().size() == 1 && selected.size() > 1) {
    // One value over several cells: each takes it, as in a spreadsheet.
    for (const auto& [row, col] : selected) cells.push_back({row, col, block.front().front()});
  } else {
    const int top = selected.front().first;
    // Only the top row decides the left edge: with (2,5) and (3,1) selected, the block starts at
    // row 2, column 5.
    int left = LastTextColumn;
    for (const auto& cell : selected)
      if (cell.first == top) left = std::min(left, cell.second);
    for (std::size_t r = 0; r < block.size(); ++r) {
      const int row = top + static_cast<int>(r);
      // Rows past the last port are counted for the note at the end. With 24 ports and the top at
      // row 22, a block of four rows fills rows 22 and 23 and leaves out two.
      if (row >= p->PortCount()) {
        ++rowsLeftOut;
        continue;
      }
      for (qsizetype c = 0; c < block[r].size(); ++c) {
        const int col = left + static_cast<int>(c);
        // Starting at column 6, a block three columns wide fills 6 and 7 and drops the third.
        if (col > LastTextColumn) {
          columnsLeftOut = true;
          continue;
        }
        cells.push_back({row, col, block[r][c]});
      }
    }
  }
  QStringList overwritten;
  for (const TCellText& cell : cells) {
    const QString now = CellText(*p, *p->Ports()[static_cast<std::size_t>(cell.Row)], cell.Col);
    // Filling a blank cell or repeating its text needs no question, but pasting an empty text over
    // a filled cell does.
    if (!IsBlank(now) && now != cell.Text)
      overwritten
          << tr("Port %1, %2: %3 → %4").arg(cell.Row + 1).arg(ColumnCaption(cell.Col), Quoted(now), Quoted(cell.Text));
  }
  if (!overwritten.isEmpty()) {
    QString question = tr("Das Einfügen überschreibt %1 Zelle(n) mit Text:").arg(overwritten.size());
    for (qsizetype i = 0; i < std::min<qsizetype>(overwritten.size(), ListedCells); ++i)
      question += QStringLiteral("\r\n") + overwritten[i];
    // With 13 overwritten cells the question lists ten and then names 3 more.
    if (overwritten.size() > ListedCells)
      question += "\r\n" + tr("… und %1 weitere").arg(overwritten.size() - ListedCells);
    question += "\r\n\r\n" + tr("Überschreiben?");
    if (!Confirm(question)) return;
  }
  // The overwritten texts were confirmed just above, so ChangeCells is told not to ask a second
  // time about connections.
  ChangeCells(p, cells, tr("%1 Zellen in %2 einfügen").arg(cells.size()).arg(p->Name), false);
  if (rowsLeftOut > 0 || columnsLeftOut) {
    QStringList notes;
    if (rowsLeftOut > 0)
      notes << tr("%1 Zeile(n) reichen über den letzten Port (%2) hinaus und wurden ausgelassen.")
                   .arg(rowsLeftOut)
                   .arg(p->PortCount());
    if (columnsLeftOut) notes << tr("Spalten rechts von \"%1\" wurden ausgelassen.").arg(ColumnCaption(LastTextColumn));
    FDialogs.ShowMessage(notes.join(QStringLiteral("\r\n")));
  }
}

// Clearing writes empty texts through ChangeCells, so cells already empty are ignored and the user
// is asked before connections go.
void TMainForm::ClearCells() {
  CommitOpenEditors();
  TPatchPanel* p = CurrentPanel();
  const auto selected = SelectedCells();
  if (!p || selected.empty()) return;
  std::vector<TCellText> cells;
  for (const auto& [row, col] : selected) cells.push_back({row, col, QString()});
  ChangeCells(p, cells, tr("%1 Zellen von %2 leeren").arg(cells.size()).arg(p->Name), true);
}

void TMainForm::FillSeries() {
  CommitOpenEditors();
  TPatchPanel* p = CurrentPanel();
  const auto selected = SelectedCells();
  if (!p || selected.empty()) return;
  // The topmost selected row's leftmost cell gives both the start text and the column; selected
  // cells in other columns are ignored.
  const auto [firstRow, col] = selected.front();
  std::vector<int> rows;
  for (const auto& cell : selected)
    if (cell.second == col) rows.push_back(cell.first);
  // The first cell is only the source, so a single row would leave nothing to fill.
  if (rows.size() < 2) {
    FStatus->setText(tr("Für \"Reihe ausfüllen\" mehrere Zellen einer Spalte auswählen."));
    return;
  }
  const QString first = CellText(*p, *p->Ports()[static_cast<std::size_t>(firstRow)], col);
  std::vector<TCellText> cells;
  QString preview = tr("Reihe ausfüllen in \"%1\":").arg(ColumnCaption(col));
  // The step is the position among the selected rows, not the distance between them: with rows 2,
  // 5 and 9 selected, row 5 gets step 1 and row 9 step 2.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    cells.push_back({rows[i], col, SeriesText(first, static_cast<int>(i))});
    if (i <= ListedCells) preview += "\r\n" + tr("Port %1: %2").arg(rows[i] + 1).arg(cells.back().Text);
  }
  if (cells.size() > ListedCells) preview += "\r\n" + tr("… und %1 weitere").arg(cells.size() - ListedCells);
  if (!Confirm(preview + "\r\n\r\n" + tr("Übernehmen?"))) return;
  // This may still ask about lost connections after the preview was accepted, as the preview shows
  // only the new texts.
  ChangeCells(p, cells, tr("Reihe in %1 Zellen von %2 ausfüllen").arg(cells.size()).arg(p->Name), true);
}

void TMainForm::SetPortFields() {
  CommitOpenEditors();
  TPatchPanel* p = CurrentPanel();
  const std::set<int> rows = SelectedRows();
  if (!p || rows.empty()) {
    FDialogs.ShowMessage(tr("Bitte zuerst Ports in der Tabelle auswählen."));
    return;
  }
  TSetFieldsDialog dialog(this, static_cast<int>(rows.size()));
  if (FDialogs.ShowModal(dialog) != QDialog::Accepted) return;
  // Each selected row gets every chosen field: five rows and two fields make ten cells. If no
  // field was chosen the list is empty and ChangeCells does nothing.
  std::vector<TCellText> cells;
  for (const int row : rows)
    for (const auto& [col, value] : dialog.Chosen()) cells.push_back({row, col, value});
  ChangeCells(p, cells, tr("Felder von %1 Ports (%2) setzen").arg(rows.size()).arg(p->Name), true);
}

// True means the key was taken, even if the command then found nothing to do, such as a paste
// without text. False leaves the key to the caller.
bool TMainForm::PortGridKeyDown(int key, Qt::KeyboardModifiers modifiers) {
  const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
  if (ctrl && key == Qt::Key_C) {
    CopyCells();
  } else if (ctrl && key == Qt::Key_V) {
    PasteCells();
  } else if (ctrl && key == Qt::Key_D) {
    // Without selected cells, Delete and Backspace are not taken.
    FillSeries();
  } else if (!ctrl && (key == Qt::Key_Delete || key == Qt::Key_Backspace) && SelectedCells().size() > 0) {
    ClearCells();
  } else {
    return false;
  }
  return true;
}

void TMainForm::PortGridContextMenu(const QPoint& at) {
  if (!CurrentPanel()) return;
  QMenu menu(this);
  // The key names after the tab are only shown; the keys themselves are handled in
  // PortGridKeyDown.
  menu.addAction(tr("&Kopieren\tStrg+C"), this, [this] { CopyCells(); });
  menu.addAction(tr("&Einfügen\tStrg+V"), this, [this] { PasteCells(); });
  menu.addAction(tr("Zellen &leeren\tEntf"), this, [this] { ClearCells(); });
  menu.addAction(tr("&Reihe ausfüllen…\tStrg+D"), this, [this] { FillSeries(); });
  menu.addAction(tr("&Felder setzen…"), this, [this] { SetPortFields(); });
  menu.addSeparator();
  menu.addAction(tr("&Verbinden…"), this, [this] { ConnectPorts(); });
  menu.addAction(tr("Verbindung l&ösen"), this, [this] { DisconnectPorts(); });
  menu.addAction(tr("Ver&lauf"), this, [this] { ShowTrace(); });
  menu.addSeparator();
  menu.addAction(tr("E&tiketten drucken…"), this, [this] { PrintLabels(); });
  // exec() returns once the menu closes, so the menu can live on the stack. The point is relative
  // to the viewport, not to the grid with its headers.
  menu.exec(FGrid->viewport()->mapToGlobal(at));
}
