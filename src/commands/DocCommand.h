#pragma once
// One undoable step of the document. A step finds its elements by reference each time it is done
// or undone, so it never holds a pointer into the tree, and does nothing where its element is gone.
// The history makes the steps of a site that is gone obsolete, and Qt's stack passes over them.

#include "Connections.h"
#include "ElementRef.h"

#include <QUndoCommand>

// What the window shows after a step was done or undone: an element and, when not 0, its port;
// with OnPlan the port's marker on the floor plan.
struct TShownPlace {
  TElementRef Element;
  int Port = 0;
  bool OnPlan = false;
};

class TDocCommand : public QUndoCommand {
 public:
  // root: the project the steps of one history act on. text: the German description of the step.
  TDocCommand(TDocNode& root, const TElementRef& changed, const QString& text);

  // The site this step changes, and the site itself (nullptr when it is gone).
  const QString& SiteId() const { return FSiteId; }
  // Every site the step changes: its own, and more for a step such as an import of many sites.
  QStringList Sites() const { return QStringList{FSiteId} + FMoreSites; }
  // Whether Sites() holds the site; asked for every step on every push, so without making the list.
  bool Touches(const QString& siteId) const { return siteId == FSiteId || FMoreSites.contains(siteId); }
  TSite* Site() const { return ResolveAs<TSite>(FRoot, {FSiteId, FSiteId}); }
  // Unique for the program's run, in the order the steps were made; never 0.
  quint64 Serial() const { return FSerial; }
  // The ports of other devices the step changed as well (the far ends of connections), or nullptr.
  virtual const TPortJournal* PortChanges() const { return nullptr; }
  const TShownPlace& ShownAfterDo() const { return FAfterDo; }
  const TShownPlace& ShownAfterUndo() const { return FAfterUndo; }

  // A step that merges typing stops taking more once sealed (the field lost the focus, or the
  // user undid or redid).
  void Seal() { FSealed = true; }
  bool IsSealed() const { return FSealed; }

 protected:
  TDocNode& Root() const { return FRoot; }
  void SetShownAfterDo(const TShownPlace& place) { FAfterDo = place; }
  void SetShownAfterUndo(const TShownPlace& place) { FAfterUndo = place; }
  // Another site the step changes, after its own; each is taken once.
  void AddSite(const QString& siteId) {
    if (siteId != FSiteId && !FMoreSites.contains(siteId)) FMoreSites << siteId;
  }

 private:
  TDocNode& FRoot;
  QString FSiteId;
  QStringList FMoreSites;
  quint64 FSerial;
  TShownPlace FAfterDo;
  TShownPlace FAfterUndo;
  bool FSealed = false;
};
