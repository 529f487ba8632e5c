// Undo and redo: every change of the document is a step of the data folder's history. The
// "Bearbeiten" menu and its tool bar buttons, and after an undo or redo the element, port row or
// plan marker that changed.
#include "History.h"
#include "uMain.h"

#include <QAction>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>

const TDocCommand* TMainForm::Apply(TDocCommand* step) {
  const TDocCommand* kept = FHistory->Push(step);
  UpdateUndoActions();
  // The far ends of connections are other devices: their rows count their used ports.
  if (const TPortJournal* changes = kept ? kept->PortChanges() : nullptr) {
    TSite* site = kept->Site();
    QSet<QString> devices;
    for (const TPortChange& change : *changes)
      if (site && !devices.contains(change.Device)) {
        devices.insert(change.Device);
        UpdateTreeText(site->FindElement(change.Device));
      }
  }
  return kept;
}

void TMainForm::UndoStep() {
  CommitOpenEditors();
  if (FHistory->CanUndo()) ShowChanged(FHistory->Undo());
}

void TMainForm::RedoStep() {
  CommitOpenEditors();
  if (FHistory->CanRedo()) ShowChanged(FHistory->Redo());
}

void TMainForm::UpdateUndoActions() {
  const QString undo = FHistory->UndoText(), redo = FHistory->RedoText();
  if (FUndoRedoShown && FUndoRedoShown->first == undo && FUndoRedoShown->second == redo) return;
  FUndoRedoShown.emplace(undo, redo);
  FMiUndo->setText(undo.isEmpty() ? tr("&Rückgängig    (Strg+Z)") : tr("&Rückgängig: %1    (Strg+Z)").arg(undo));
  FMiRedo->setText(redo.isEmpty() ? tr("&Wiederholen    (Strg+Y)") : tr("&Wiederholen: %1    (Strg+Y)").arg(redo));
  FMiUndo->setEnabled(!undo.isEmpty());
  FMiRedo->setEnabled(!redo.isEmpty());
  FBtnUndo->setEnabled(!undo.isEmpty());
  FBtnRedo->setEnabled(!redo.isEmpty());
  FBtnUndo->setToolTip(undo.isEmpty() ? tr("Rückgängig (Strg+Z)") : tr("Rückgängig: %1 (Strg+Z)").arg(undo));
  FBtnRedo->setToolTip(redo.isEmpty() ? tr("Wiederholen (Strg+Y)") : tr("Wiederholen: %1 (Strg+Y)").arg(redo));
}

void TMainForm::ShowChanged(const TShownPlace& place) {
  UpdateUndoActions();
  // The step may have taken away what the views point to: elements, ports, the plan's outlets.
  ShowNode(nullptr);
  ForgetPlanState();
  TDocNode* element = Resolve(*FWs->Root(), place.Element);
  RefreshTree(element);
  UpdateTitle();
  ShowPort(dynamic_cast<TPatchPanel*>(element), place.Port, place.OnPlan);
}
