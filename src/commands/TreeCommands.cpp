/*
 * Inserts, deletes and moves nodes of the tree as undoable steps. An inserted or deleted node
 * passes with its whole subtree between the tree and FDetached, so one of the two owns it at a
 * time. Positions are plain child indexes, which fit only when steps are undone and redone in the
 * order of the stack.
 */
#include "TreeCommands.h"

namespace {
// The project root has no reference of its own.
TDocNode* ParentNode(TDocNode& root, const TElementRef& parent) {
  return parent.IsEmpty() ? &root : Resolve(root, parent);
}

// A node not yet in the tree belongs to its parent's site, or is a site itself.
TElementRef RefInside(const TDocNode& parent, const TDocNode& node) {
  if (node.NodeType() == ntSite) return {node.Id, node.Id};
  return {RefOf(parent).SiteId, node.Id};
}
}  // namespace

// Members are initialised in the order of their declaration, so FDetached has to be declared after
// FNode, whose initialiser still reads node.
TInsertNodeCommand::TInsertNodeCommand(TDocNode& root, TDocNode& parent, TNodePtr node, int index, const QString& text)
    : TDocCommand(root, RefInside(parent, *node), text),
      FParent(RefOf(parent)),
      FNode(RefInside(parent, *node)),
      FIndex(index < 0 ? static_cast<int>(parent.Children().size()) : index),
      FDetached(std::move(node)) {
  SetShownAfterUndo({FParent, 0});
}

void TInsertNodeCommand::redo() {
  TDocNode* parent = ParentNode(Root(), FParent);
  // FDetached is empty while the node is in the tree, so nothing is inserted twice.
  if (parent && FDetached) parent->InsertChild(FIndex, std::move(FDetached));
}

void TInsertNodeCommand::undo() {
  TDocNode* node = Resolve(Root(), FNode);
  if (node && node->Parent()) FDetached = node->Parent()->ExtractChild(node);
}

TDeleteNodeCommand::TDeleteNodeCommand(TDocNode& root, TDocNode& node, const QString& text)
    : TDocCommand(root, RefOf(node), text),
      FParent(node.Parent() ? RefOf(*node.Parent()) : TElementRef()),
      FNode(RefOf(node)),
      FIndex(node.Parent() ? node.Parent()->IndexOfChild(&node) : 0) {
  SetShownAfterDo({FParent, 0});
}

void TDeleteNodeCommand::redo() {
  TDocNode* node = Resolve(Root(), FNode);
  if (!node || !node->Parent()) return;
  // Links are cut while the node is still in the site's tree. The first run finds and journals
  // them, later runs replay the journal; a deleted site goes as a whole, without any cutting.
  if (TSite* site = Site(); site && node != site) {
    if (FDone)
      RestoreAfter(*site, FCut);
    else
      CutLinksLeaving(*site, *node, &FCut);
  }
  FDone = true;
  FDetached = node->Parent()->ExtractChild(node);
}

void TDeleteNodeCommand::undo() {
  TDocNode* parent = ParentNode(Root(), FParent);
  if (!parent || !FDetached) return;
  parent->InsertChild(FIndex, std::move(FDetached));
  // The node goes back first, so the journal is replayed on a site that holds both ends of the cut
  // links again.
  if (TSite* site = Site()) RestoreBefore(*site, FCut);
}

TMoveNodeCommand::TMoveNodeCommand(TDocNode& root, TDocNode& node, int to, const QString& text)
    : TDocCommand(root, RefOf(node), text),
      FParent(node.Parent() ? RefOf(*node.Parent()) : TElementRef()),
      FFrom(node.Parent() ? node.Parent()->IndexOfChild(&node) : 0),
      FTo(to) {}

// Undo is the same move with the ends swapped: a child moved from 1 to 4 goes back from 4 to 1.
void TMoveNodeCommand::Move(int from, int to) {
  if (TDocNode* parent = ParentNode(Root(), FParent)) parent->MoveChild(from, to);
}

void TMoveNodeCommand::redo() { Move(FFrom, FTo); }
void TMoveNodeCommand::undo() { Move(FTo, FFrom); }
