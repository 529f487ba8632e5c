#pragma once
// Steps that change the tree: adding (or duplicating) an element, deleting one, and moving one
// among its siblings. A deleted element is kept detached with its whole subtree, ids and
// connections included, and goes back to where it was; the ports it was connected to let go of it
// meanwhile.

#include "Connections.h"
#include "DocCommand.h"

class TInsertNodeCommand : public TDocCommand {
 public:
  // Inserts node as the parent's child at index (at the end when -1). The project root as parent
  // adds a site.
  TInsertNodeCommand(TDocNode& root, TDocNode& parent, TNodePtr node, int index, const QString& text);
  void redo() override;
  void undo() override;

 private:
  TElementRef FParent;  // empty for the project root
  TElementRef FNode;
  int FIndex;
  TNodePtr FDetached;  // the element while it is out of the tree
};

class TDeleteNodeCommand : public TDocCommand {
 public:
  TDeleteNodeCommand(TDocNode& root, TDocNode& node, const QString& text);
  void redo() override;
  void undo() override;
  const TPortJournal* PortChanges() const override { return &FCut; }

 private:
  TElementRef FParent;
  TElementRef FNode;
  int FIndex;
  TNodePtr FDetached;
  // The far ends of the connections that left the subtree: they let go while it is deleted.
  TPortJournal FCut;
  bool FDone = false;
};

class TMoveNodeCommand : public TDocCommand {
 public:
  // Moves the element from its place among its siblings to index to.
  TMoveNodeCommand(TDocNode& root, TDocNode& node, int to, const QString& text);
  void redo() override;
  void undo() override;

 private:
  void Move(int from, int to);
  TElementRef FParent;
  int FFrom;
  int FTo;
};
