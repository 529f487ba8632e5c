#pragma once
// The one history of the open data folder: every change of the document is pushed here as a step.
// Besides Qt's stack it keeps, per site, which step was the last one applied to it when it was
// saved, so undoing back to that state shows the site as saved again.

#include "DocCommand.h"

#include <QHash>
#include <QUndoStack>

class THistory {
 public:
  static constexpr int MaxSteps = 500;

  // root: the project whose sites the steps change; the history must be cleared before it goes.
  explicit THistory(TDocNode& root);

  // Does the step and keeps it (or merges it into the step before); returns the step as kept.
  const TDocCommand* Push(TDocCommand* step);
  // Undo and redo return what the window should show of the change; nothing when there was none.
  TShownPlace Undo();
  TShownPlace Redo();
  bool CanUndo() const { return NextUndo() != nullptr; }
  bool CanRedo() const { return NextRedo() != nullptr; }
  // The description of the step Undo or Redo would act on; empty when there is none.
  QString UndoText() const;
  QString RedoText() const;

  // The last step takes no more typing.
  void SealTyping();
  // The site's present state is the one on disk.
  void MarkSaved(const TSite& site);
  // The site was changed or removed outside the history: its steps are passed over from now on.
  void DropSite(const QString& siteId);
  void Clear();

  const QUndoStack& Stack() const { return FStack; }

 private:
  const TDocCommand* StepAt(int index) const;
  TDocCommand* MutableStepAt(int index);
  const TDocCommand* NextUndo() const;
  const TDocCommand* NextRedo() const;
  // The serial of the last applied step of the site, or 0.
  quint64 LastApplied(const QString& siteId) const;
  void UpdateSaved(const QString& siteId);

  static constexpr quint64 NeverSaved = ~quint64{0};
  TDocNode& FRoot;
  QUndoStack FStack;
  QHash<QString, quint64> FSavedAt;  // per site id: LastApplied when it was last saved
};
