#pragma once
// One element's row in the element tree.

#include <QTreeWidgetItem>

class TDocNode;

// Knows its element and answers its text, the tooltip (the whole text, also where the tree is too
// narrow, and a site's file name) and the bold font of sites, buildings and racks itself instead of
// storing them as roles: a large installation has tens of thousands of rows, and every stored role
// costs allocations when the tree is built and freed. The text is computed when it is first asked
// for, so a rebuild only computes the texts of the rows that are painted, and kept until Refresh.
class TTreeItem : public QTreeWidgetItem {
 public:
  explicit TTreeItem(TDocNode* node);

  TDocNode* Node() const { return FNode; }
  QVariant data(int column, int role) const override;
  // Computes the text anew if it was shown, for the element has changed; the view repaints the row
  // only when the text differs.
  void Refresh();

 private:
  const QString& Text() const;

  TDocNode* FNode;
  bool FBold;
  mutable bool FHasText = false;
  mutable QString FText;
};
