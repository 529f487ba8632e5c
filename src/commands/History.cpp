/*
 * Keeps the steps on Qt's undo stack and works out each site's Modified flag by comparing the
 * serial of its last applied step with the serial noted when it was saved. Push, Undo and Redo
 * finish by updating that flag for the sites of the step. Obsolete steps may stay on the stack for
 * a while, but the searches for the next or last step skip them.
 */
#include "History.h"

// Qt accepts an undo limit only while the stack is empty, so it is set before the first push.
THistory::THistory(TDocNode& root) : FRoot(root) { FStack.setUndoLimit(MaxSteps); }

const TDocCommand* THistory::StepAt(int index) const { return static_cast<const TDocCommand*>(FStack.command(index)); }

// The stack hands out its steps read-only; they are ours, made without const.
TDocCommand* THistory::MutableStepAt(int index) { return const_cast<TDocCommand*>(StepAt(index)); }

const TDocCommand* THistory::NextUndo() const {
  for (int i = FStack.index() - 1; i >= 0; --i)
    if (!StepAt(i)->isObsolete()) return StepAt(i);
  return nullptr;
}

const TDocCommand* THistory::NextRedo() const {
  for (int i = FStack.index(); i < FStack.count(); ++i)
    if (!StepAt(i)->isObsolete()) return StepAt(i);
  return nullptr;
}

QString THistory::UndoText() const {
  const TDocCommand* step = NextUndo();
  return step ? step->text() : QString();
}

QString THistory::RedoText() const {
  const TDocCommand* step = NextRedo();
  return step ? step->text() : QString();
}

quint64 THistory::LastApplied(const QString& siteId) const {
  for (int i = FStack.index() - 1; i >= 0; --i) {
    const TDocCommand* step = StepAt(i);
    if (!step->isObsolete() && step->Touches(siteId)) return step->Serial();
  }
  return 0;
}

void THistory::UpdateSaved(const QString& siteId) {
  auto* site = ResolveAs<TSite>(FRoot, {siteId, siteId});
  if (!site) return;
  // If a site was saved at serial 7, step 9 makes it modified, and undoing 9 brings back 7 and
  // clears the flag. A site without applied steps compares as 0, and NeverSaved matches no step,
  // so such a site stays modified.
  site->Modified = LastApplied(siteId) != FSavedAt.value(siteId, NeverSaved);
  site->Touch();  // called after every step done, undone or redone
}

const TDocCommand* THistory::Push(TDocCommand* step) {
  const QStringList sites = step->Sites();  // the step may be merged into the one before and go
  for (const QString& siteId : sites)
    if (!FSavedAt.contains(siteId)) {
      // The first step of a site: its state now is saved unless the site says otherwise.
      const auto* site = ResolveAs<TSite>(FRoot, {siteId, siteId});
      // This has to be read before the push, which runs the step's redo and so changes the site.
      FSavedAt.insert(siteId, site && !site->Modified ? LastApplied(siteId) : NeverSaved);
    }
  FStack.push(step);
  for (const QString& siteId : sites) UpdateSaved(siteId);
  // After a merge this is the earlier step that took in the new one, so callers go on with this
  // pointer and not the one they passed.
  return FStack.index() > 0 ? StepAt(FStack.index() - 1) : nullptr;
}

TShownPlace THistory::Undo() {
  const TDocCommand* step = NextUndo();
  if (!step) return {};
  const QStringList sites = step->Sites();
  const TShownPlace shown = step->ShownAfterUndo();
  while (FStack.index() > 0 && StepAt(FStack.index() - 1) != step) FStack.undo();  // obsolete ones go
  FStack.undo();
  SealTyping();
  for (const QString& siteId : sites) UpdateSaved(siteId);
  return shown;
}

TShownPlace THistory::Redo() {
  const TDocCommand* step = NextRedo();
  if (!step) return {};
  const QStringList sites = step->Sites();
  const TShownPlace shown = step->ShownAfterDo();
  while (FStack.index() < FStack.count() && StepAt(FStack.index()) != step) FStack.redo();
  // Qt deletes an obsolete step instead of redoing it and leaves the index where it is, so the
  // loop above advances by shrinking the stack until the wanted step is next.
  FStack.redo();
  SealTyping();
  for (const QString& siteId : sites) UpdateSaved(siteId);
  return shown;
}

void THistory::SealTyping() {
  if (FStack.index() > 0) MutableStepAt(FStack.index() - 1)->Seal();
}

void THistory::MarkSaved(const TSite& site) {
  FSavedAt.insert(site.Id, LastApplied(site.Id));
  SealTyping();  // typing on after saving is a change of its own
}

void THistory::DropSite(const QString& siteId) {
  for (int i = 0; i < FStack.count(); ++i)
    if (StepAt(i)->Touches(siteId)) MutableStepAt(i)->setObsolete(true);
  // The next push for this site starts again from the site's own Modified flag.
  FSavedAt.remove(siteId);
}

void THistory::Clear() {
  FStack.clear();
  FSavedAt.clear();
}
