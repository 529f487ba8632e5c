// "Etiketten drucken…": the label dialog for the selection (every site when none), offering the
// ports marked in the table of a selected device.
#include "LabelDialog.h"
#include "uDialogs.h"
#include "uMain.h"

#include <set>

void TMainForm::PrintLabels() {
  CommitOpenEditors();
  const TDocNode* selection = FCurrent ? static_cast<const TDocNode*>(FCurrent) : FWs->Root();
  std::vector<int> marked;
  if (const TPatchPanel* panel = CurrentPanel()) {
    std::set<int> rows;
    for (const auto& cell : SelectedCells()) rows.insert(cell.first);
    for (const int row : rows)
      if (row >= 0 && row < panel->PortCount()) marked.push_back(panel->Ports()[row]->Number);
  }
  TLabelDialog dialog(this, *selection, std::move(marked), FDialogs);
  FDialogs.ShowModal(dialog);
}
