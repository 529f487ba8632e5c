// "Etiketten drucken…": the label dialog for the selection (every site when none), offering the
// ports marked in the table of a selected device.
#include "LabelDialog.h"
#include "uDialogs.h"
#include "uMain.h"

void TMainForm::PrintLabels() {
  CommitOpenEditors();
  const TDocNode* selection = FCurrent ? static_cast<const TDocNode*>(FCurrent) : FWs->Root();
  std::vector<int> marked;
  if (const TPatchPanel* panel = CurrentPanel())
    for (const int row : SelectedRows()) marked.push_back(panel->Ports()[static_cast<std::size_t>(row)]->Number);
  TLabelDialog dialog(this, *selection, std::move(marked), FDialogs);
  FDialogs.ShowModal(dialog);
}
