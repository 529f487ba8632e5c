#pragma once
// One element's row in the element tree.

#include <QTreeWidgetItem>

class TDocNode;

// Knows its element and answers the tooltip (the whole text, also where the tree is too narrow)
// and the bold font of sites, buildings and racks itself instead of storing them as roles: a large
// installation has tens of thousands of rows, and every stored role costs allocations when the
// tree is built and freed.
class TTreeItem : public QTreeWidgetItem {
 public:
  TTreeItem(TDocNode* node, const QString& text);

  TDocNode* Node() const { return FNode; }
  QVariant data(int column, int role) const override;

 private:
  TDocNode* FNode;
  bool FBold;
};
