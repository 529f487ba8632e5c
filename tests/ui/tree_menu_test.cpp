// The element tree's context menu, by mouse and by keyboard, and the sites' tooltips.
#include "TreeItem.h"
#include "UiFixture.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

// Checks the tree's context menu by sending it the event itself and reading the popup from a timer
// while the menu is open. OpenMenu records the captions and may trigger one; the tests then look
// at the selection and the nodes to see which element the command acted on. The parameterized test
// compares the whole list of entries for four places to click.
class TreeMenuTest : public UiTest {
 protected:
  QTreeWidget* Tree() const { return Control<QTreeWidget>("Tree"); }

  // Opens the menu as the event would, with its entries (captions without access keys and key
  // names) recorded, then triggers the one named `choose` or closes it.
  QStringList OpenMenu(QContextMenuEvent::Reason reason, const QPoint& at, const QString& choose = QString()) {
    QStringList entries;
    // Set before the event is sent: the menu holds up sendEvent in its own event loop, and the
    // timer fires in there. The lambda captures `entries` and `choose` by reference, so it has to
    // run before OpenMenu returns.
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      // Ends just the lambda; OpenMenu then returns an empty list, and an open menu of another
      // kind is not closed.
      ASSERT_NE(menu, nullptr);
      QAction* chosen = nullptr;
      for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        // A text such as "&Löschen\tEntf" becomes "Löschen": the part before the first tab,
        // without the access key's mark.
        const QString caption = action->text().section('\t', 0, 0).remove('&');
        entries << caption;
        if (caption == choose) chosen = action;
      }
      // Closed before the command runs, since a command may open a dialog of its own, as "Löschen"
      // does. A `choose` that matches no caption triggers nothing, so callers have to check the
      // effect.
      menu->close();
      if (chosen) chosen->trigger();
    });
    // The mouse event goes to the viewport, whose coordinates RowOf gives; the keyboard event goes
    // to the tree.
    QWidget* target = reason == QContextMenuEvent::Keyboard ? static_cast<QWidget*>(Tree()) : Tree()->viewport();
    QContextMenuEvent event(reason, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    return entries;
  }
  QPoint RowOf(const QString& name) const { return Tree()->visualItemRect(Window->ItemOf(Node(name))).center(); }
};

struct TreeMenuCase {
  const char* Name;
  QString Element;  // right-clicked; empty: below the last row
  QStringList Entries;
};

class TreeMenuEntriesTest : public TreeMenuTest, public ::testing::WithParamInterface<TreeMenuCase> {};

TEST_P(TreeMenuEntriesTest, OffersTheCommandsThatApply) {
  const TreeMenuCase& c = GetParam();
  Open();
  // Five pixels above the viewport's lower edge; this holds as long as the rows do not reach down
  // there.
  const QPoint at = c.Element.isEmpty() ? QPoint(20, Tree()->viewport()->height() - 5) : RowOf(c.Element);
  EXPECT_EQ(OpenMenu(QContextMenuEvent::Mouse, at), c.Entries);
  if (!c.Element.isEmpty()) {
    EXPECT_EQ(Window->Current(), Node(c.Element)) << "the clicked row is selected";
  }
}

const QStringList ElementCommands = {
    "Umbenennen", "Duplizieren", "Nach oben", "Nach unten", "Portliste exportieren…", "Etiketten drucken…", "Löschen"};

INSTANTIATE_TEST_SUITE_P(
    Rows, TreeMenuEntriesTest,
    ::testing::Values(TreeMenuCase{"Site", "Hauptsitz",
                                   QStringList{"Standort hinzufügen", "Gebäude hinzufügen"} + ElementCommands},
                      TreeMenuCase{"Room", "Technik",
                                   QStringList{"Standort hinzufügen", "Gebäude hinzufügen", "Etage hinzufügen",
                                               "Raum hinzufügen", "Schrank hinzufügen"} +
                                       ElementCommands},
                      TreeMenuCase{"Device", "KM-01",
                                   QStringList{"Standort hinzufügen", "Gebäude hinzufügen", "Etage hinzufügen",
                                               "Raum hinzufügen", "Schrank hinzufügen", "Patchpanel hinzufügen"} +
                                       ElementCommands},
                      TreeMenuCase{"BelowTheRows", "", QStringList{"Standort hinzufügen"}}),
    CaseName());

TEST_F(TreeMenuTest, CommandActsOnTheClickedRow) {
  Open();
  // Another row is current first, so a command that acted on the old selection would ask about
  // PP-A1-01 instead of "Technik".
  Window->SelectNode(Node("PP-A1-01"));
  Dialogs.ExpectConfirm(true, "Raum \"Technik\" wirklich löschen?");
  OpenMenu(QContextMenuEvent::Mouse, RowOf("Technik"), "Löschen");
  // The selection moves up to the parent, which is now empty because "Technik" was its one child.
  EXPECT_EQ(Window->Current(), Node("1. Obergeschoss"));
  EXPECT_TRUE(Node("1. Obergeschoss")->Children().empty());
}

TEST_F(TreeMenuTest, KeyboardOpensItForTheCurrentRow) {
  Open();
  Window->SelectNode(Node("Technik"));
  // The position of a keyboard event lies anywhere; the current row counts.
  OpenMenu(QContextMenuEvent::Keyboard, RowOf("PP-A1-01"), "Schrank hinzufügen");
  ASSERT_NE(Window->Current(), nullptr);
  // The new rack stands under "Technik", although the event's position was on PP-A1-01.
  EXPECT_EQ(Window->Current()->NodeType(), ntRack);
  EXPECT_EQ(Window->Current()->Parent(), Node("Technik"));
}

TEST_F(TreeMenuTest, SitesOfTheSameNameAreToldApartByTheirFiles) {
  Open();
  TDocNode* first = Site();
  Window->SelectNode(first);
  Window->DuplicateElement();
  TDocNode* copy = Window->Current();
  // Made the same by hand, so that nothing but the file can tell the two sites apart.
  copy->Name = first->Name;
  SaveAllClean();
  const QString a = Window->ItemOf(first)->toolTip(0), b = Window->ItemOf(copy)->toolTip(0);
  EXPECT_NE(a, b);
  EXPECT_TRUE(a.startsWith(Window->ItemOf(first)->text(0) + "\nDatei: ")) << a.toStdString();
  EXPECT_TRUE(a.endsWith(".kbsite") && b.endsWith(".kbsite")) << a.toStdString() << " / " << b.toStdString();
  EXPECT_FALSE(a.contains('/')) << "the file's name, not its folder";
}
