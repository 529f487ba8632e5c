// Element editors: typing renews tree, title bar, caption and status line letter by letter; the
// device-type and port-count questions guard port data.
#include "UiFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <nlohmann/json.hpp>

namespace {
// Edits elements through their rows in the editor and checks that tree, title, status line and
// document agree after each change. The typing tests start from a saved site, so the first letter
// alone must mark it as modified. The question tests build a panel with a known number of used
// ports, save it and then change its type or port count. The expected answer is registered before
// the change, because the question appears while the new value is being set. Each case is a row of
// data, with an empty question where none may be asked.
const QString Caption = QStringLiteral("Rackora – Netzwerk-Dokumentation");
}

// ---- Typing into a row ------------------------------------------------------------------------

struct TypingCase {
  const char* Name;
  QString Element;  // name of the element to select
  QString Row;      // caption of the editor row typed into
  // Typed behind the text the row already holds.
  QString Typed;
  // Tree text of the element and of its site, and the title bar, after every letter: %1 stands
  // for the letters typed so far.
  QString ElementText, SiteText, Title;
};

class TypingTest : public UiTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingTest, EveryLetterRenewsTreeTitleCaptionAndStatus) {
  const TypingCase& c = GetParam();
  Open();
  // Changes the document directly, which the window does not notice. Saving then clears the
  // modified mark, and RefreshTree shows the new state with the element selected.
  Site()->ShortName.clear();  // so that typing a short name starts from none
  SaveAllClean();
  Window->RefreshTree(Node(c.Element));
  TDocNode* e = Window->Current();
  ASSERT_EQ(e, Node(c.Element));
  // The status line of the clean state is the base to which the note on unsaved changes is added
  // below.
  const QString status = Control<QLabel>("Status")->text();
  EXPECT_FALSE(status.contains("ungespeichert")) << status.toStdString();

  auto* edit = EditorControl<QLineEdit>(c.Row);
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  QString typed;
  for (const QChar letter : c.Typed) {
    QTest::keyClicks(edit, QString(letter));
    typed += letter;
    SCOPED_TRACE(typed.toStdString());
    // Uses replace and not arg, because some expected texts have no %1 and must stay as they are.
    // For the rack, the text after two letters is "Rack A1-B (19", 42 HE)".
    EXPECT_EQ(TreeTextOf(e), QString(c.ElementText).replace("%1", typed));
    EXPECT_EQ(TreeTextOf(Site()), QString(c.SiteText).replace("%1", typed));
    EXPECT_EQ(Control<QLabel>("EditorTitle")->text(), QString(c.Title).replace("%1", typed));
    EXPECT_EQ(Window->windowTitle(), Caption + " *");
    // The count stays 1 however many letters are typed, since it counts the changed site and not
    // the changes.
    EXPECT_EQ(Control<QLabel>("Status")->text(), status + "   |   1 mit ungespeicherten Änderungen");
  }
  EXPECT_TRUE(Site()->Modified);
}

// The short name is the one case in which the element is the site itself, so both tree texts are
// equal and both carry the star.
INSTANTIATE_TEST_SUITE_P(
    Rows, TypingTest,
    ::testing::Values(TypingCase{"RackName", "Rack A1", "Name", "-B2", "Rack A1%1 (19\", 42 HE)", "Hauptsitz *",
                                 "Netzwerkschrank: Rack A1%1"},
                      TypingCase{"SiteShortName", "Hauptsitz", "Kürzel", "HS", "Hauptsitz [%1] *", "Hauptsitz [%1] *",
                                 "Standort: Hauptsitz"},
                      TypingCase{"RoomNumber", "Technik", "Raumnummer", "ab", "Technik (1.05%1)", "Hauptsitz *",
                                 "Raum: Technik"},
                      TypingCase{"FloorLevel", "Erdgeschoss", "Kürzel / Ebene", "x", "Erdgeschoss [EG%1]  – Grundriss",
                                 "Hauptsitz *", "Etage: Erdgeschoss"},
                      TypingCase{"PanelName", "PP-A1-01", "Name", "z", "HE 42: PP-A1-01%1 (16/24 Ports)", "Hauptsitz *",
                                 "Patchpanel Kupfer (RJ45): PP-A1-01%1"}),
    CaseName());

// ---- Device type and port count questions ------------------------------------------------------

namespace {
// Hands the new type over to the library, which owns it from then on.
TDeviceType* AddType(const QString& name, TPanelKind kind, int ports) {
  auto t = std::make_unique<TDeviceType>();
  t->Name = name;
  t->Kind = kind;
  t->PortCount = ports;
  return TypeLibrary().Add(std::move(t));
}
}  // namespace

class PanelQuestionTest : public UiTest {
 protected:
  // A fresh 24-port copper panel in the sample rack with `used` used ports, everything saved.
  TPatchPanel* PreparePanel(int used, int typeIndex = 0) {
    Open();
    // The order fixes the entries of the combo box: 0 is no type, 1 has 16 ports, 2 has 24, 3 has
    // none and 4 has 48. The cases below refer to these numbers.
    AddType("Kupfer 16", pkCopper, 16);
    AddType("Kupfer 24", pkCopper, 24);
    AddType("Kabelführung", pkCableMgmt, 0);
    AddType("Kupfer 48", pkCopper, 48);
    Window->SelectNode(Node("Rack A1"));
    TPatchPanel* p = Window->AddPanel(static_cast<TRack*>(Node("Rack A1")), 0);
    // Fills the first ports, so used ports are 1 to `used`, which must not exceed 24.
    for (int i = 0; i < used; ++i) p->Ports()[i]->SetTarget(QStringLiteral("Dose %1").arg(i + 1));
    // The combo index is one ahead of the library's index, because entry 0 stands for no type.
    if (typeIndex > 0) p->ApplyType(TypeLibrary().Items()[typeIndex - 1].get());
    // Everything so far is saved, so a modified mark seen later comes from the change under test.
    EXPECT_TRUE(Window->SaveChanges());
    Window->RefreshTree(p);  // the ports were filled behind the window's back
    EXPECT_EQ(Window->Current(), p);
    EXPECT_EQ(Window->windowTitle(), Caption);
    return p;
  }
};

struct TypeCase {
  const char* Name;
  int Used;
  int InitialType;   // combo index the panel starts with
  int Chosen;        // combo index picked
  QString Question;  // empty: no question
  bool Yes;
  int Ports;      // port count afterwards
  int ShownType;  // combo index after the deferred re-show
  // Whether the site counts as changed afterwards; a refused question must leave it clean.
  bool Modified;
};

class DeviceTypeTest : public PanelQuestionTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(DeviceTypeTest, QuestionOnlyWhenUsedPortsWouldGo) {
  const TypeCase& c = GetParam();
  TPatchPanel* p = PreparePanel(c.Used, c.InitialType);
  // Kept to prove that a refusal leaves the panel exactly as it was.
  const std::string before = p->ToJSON().dump();
  const QString kindBefore = PanelKindCaptions[p->Kind];
  if (!c.Question.isEmpty()) Dialogs.ExpectConfirm(c.Yes, c.Question);

  auto* combo = EditorControl<QComboBox>("Gerätetyp");
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->count(), 5);
  ASSERT_EQ(combo->currentIndex(), c.InitialType);
  combo->setCurrentIndex(c.Chosen);
  QApplication::processEvents();  // the deferred re-show

  if (!c.Question.isEmpty()) {
    // value(0) gives an empty text when no question was shown, so a missing one fails the
    // comparison and not the access.
    EXPECT_EQ(Dialogs.Shown().value(0), c.Question);
  }
  EXPECT_EQ(Window->Current(), p);
  EXPECT_EQ(p->PortCount(), c.Ports);
  // The rows are built anew after the change, so the controls are fetched again. The old pointer
  // is only compared and no longer used to reach the combo box.
  auto* shown = EditorControl<QComboBox>("Gerätetyp");
  ASSERT_NE(shown, nullptr);
  EXPECT_NE(shown, combo) << "the rows were not shown again";
  EXPECT_EQ(shown->currentIndex(), c.ShownType);
  EXPECT_EQ(EditorControl<QSpinBox>("Anzahl Ports")->value(), c.Ports);
  EXPECT_EQ(Site()->Modified, c.Modified);
  EXPECT_EQ(Window->windowTitle().endsWith(" *"), c.Modified);
  if (!c.Modified) {
    EXPECT_EQ(p->ToJSON().dump(), before);
  }
  if (c.Chosen == 0) {  // the link goes, kind and ports stay
    // Choosing no type only cuts the tie to the library entry.
    EXPECT_TRUE(p->TypeId.isEmpty());
    EXPECT_EQ(PanelKindCaptions[p->Kind], kindBefore);
  }
}

const QString Ask16 =
    QStringLiteral("Der Typ hat 16 Ports, das Gerät hat 24. Ports 17 bis 24 werden entfernt. Fortfahren?");

// In both cases with a question the used ports are 1 to 3 while ports 17 to 24 go. One used port
// anywhere is thus enough to ask, even if the removed ones are empty.
INSTANTIATE_TEST_SUITE_P(Cases, DeviceTypeTest,
                         ::testing::Values(TypeCase{"FewerPortsNo", 3, 0, 1, Ask16, false, 24, 0, false},
                                           TypeCase{"FewerPortsYes", 3, 0, 1, Ask16, true, 16, 1, true},
                                           TypeCase{"FewerPortsNoneUsed", 0, 0, 1, {}, false, 16, 1, true},
                                           TypeCase{"SameCount", 3, 0, 2, {}, false, 24, 2, true},
                                           TypeCase{"MorePorts", 3, 0, 4, {}, false, 48, 4, true},
                                           TypeCase{"NoPortKind", 3, 0, 3, {}, false, 0, 3, true},
                                           TypeCase{"NoTypeKeepsPorts", 3, 2, 0, {}, false, 24, 0, true}),
                         CaseName());

struct PortCountCase {
  const char* Name;
  int Used;
  // Port count before the change and the value entered.
  int From, To;
  QString Question;
  bool Yes;
  int Ports;
};

class PortCountTest : public PanelQuestionTest, public ::testing::WithParamInterface<PortCountCase> {};

TEST_P(PortCountTest, LoweringAsksWhenAnyPortIsUsed) {
  const PortCountCase& c = GetParam();
  TPatchPanel* p = PreparePanel(c.Used);
  // A fresh panel has 24 ports. For another start value the count is set directly, then saved and
  // shown again, so that the test begins clean.
  if (c.From != p->PortCount()) {
    p->SetPortCount(c.From);
    ASSERT_TRUE(Window->SaveChanges());
    Window->RefreshTree(p);
  }
  if (!c.Question.isEmpty()) Dialogs.ExpectConfirm(c.Yes, c.Question);
  auto* spin = EditorControl<QSpinBox>("Anzahl Ports");
  ASSERT_NE(spin, nullptr);
  ASSERT_EQ(spin->value(), c.From);
  // Setting the value raises the question at once, so its answer must already be registered.
  spin->setValue(c.To);
  QApplication::processEvents();
  if (!c.Question.isEmpty()) {
    EXPECT_EQ(Dialogs.Shown().value(0), c.Question);
  }
  EXPECT_EQ(p->PortCount(), c.Ports);
  // The star appears only if the count really changed; after a refusal it must be missing.
  EXPECT_EQ(Window->windowTitle().endsWith(" *"), c.Ports != c.From);
  // Used ports cannot outnumber the ports left, hence the minimum. With 1 used port and 20 left
  // the tree shows (1/20 Ports).
  EXPECT_EQ(TreeTextOf(p), QStringLiteral("HE 39: PP-04 (%1/%2 Ports)")
                               .arg(QString::number(std::min(c.Used, c.Ports)), QString::number(c.Ports)));
}

// The two lowering cases with a question use only port 1, while ports 21 to 24 go. Raising the
// count removes nothing and so never asks, although 3 ports are used.
INSTANTIATE_TEST_SUITE_P(Cases, PortCountTest,
                         ::testing::Values(PortCountCase{"LowerUsedNo", 1, 24, 20,
                                                         "Ports 21 bis 24 werden entfernt. Fortfahren?", false, 24},
                                           PortCountCase{"LowerUsedYes", 1, 24, 20,
                                                         "Ports 21 bis 24 werden entfernt. Fortfahren?", true, 20},
                                           PortCountCase{"LowerNoneUsed", 0, 24, 20, {}, false, 20},
                                           PortCountCase{"RaiseUsed", 3, 20, 24, {}, false, 24}),
                         CaseName());
