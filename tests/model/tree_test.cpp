// The element tree: ownership operations, lookup, paths, modification marks, file-name parts,
// display texts and node creation.
#include "ModelTestUtil.h"

#include <QImage>

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>
#include <utility>

namespace {

// Project "Standorte" > site Hauptsitz > building Hauptgebäude > floor Erdgeschoss > room > rack > panel.
class TreeTest : public ::testing::Test {
 protected:
  // Builds one branch, each node being the sole child of the one above. gtest makes a fresh
  // fixture for every test, so a test may delete or detach parts without affecting the next.
  void SetUp() override {
    root.Name = "Standorte";
    site = AddNew<TSite>(root, "Hauptsitz");
    building = AddNew<TBuilding>(*site, "Hauptgebäude");
    floor = AddNew<TFloor>(*building, "Erdgeschoss");
    room = AddNew<TRoom>(*floor, "Technik");
    rack = AddNew<TRack>(*room, "Schrank");
    panel = AddPanel(*rack, 1, 1, pkCopper, 24, "PP");
  }

  // Held by value, so the tree goes away with the fixture. The pointers below just borrow nodes,
  // and one dangles as soon as a test deletes its node or an ancestor of it.
  TProject root;
  TSite* site = nullptr;
  TBuilding* building = nullptr;
  TFloor* floor = nullptr;
  TRoom* room = nullptr;
  TRack* rack = nullptr;
  TPatchPanel* panel = nullptr;
};

TEST_F(TreeTest, FindNodeSearchesDepthFirst) {
  // The cast picks the overload: a bare nullptr would fit both the const and the non-const
  // FindNode.
  EXPECT_EQ(FindNode(static_cast<TDocNode*>(nullptr), site->Id), nullptr);
  EXPECT_EQ(FindNode(&root, root.Id), &root);
  EXPECT_EQ(FindNode(&root, panel->Id), panel);
  EXPECT_EQ(FindNode(building, floor->Id), floor);
  EXPECT_EQ(FindNode(floor, building->Id), nullptr);  // only downwards
  EXPECT_EQ(FindNode(&root, "{NOPE}"), nullptr);
  EXPECT_EQ(FindNode(&root, panel->Id.toLower()), nullptr);  // ids compare exactly
}

TEST_F(TreeTest, FindNodeOnAConstTreeFindsTheSameNodes) {
  const TDocNode* constRoot = &root;
  EXPECT_EQ(FindNode(static_cast<const TDocNode*>(nullptr), site->Id), nullptr);
  // One node from each level, so the const overload is checked from the root down to the deepest
  // leaf.
  for (const TDocNode* n : std::vector<const TDocNode*>{&root, site, building, floor, room, rack, panel})
    EXPECT_EQ(FindNode(constRoot, n->Id), n) << n->Name.toStdString();
  EXPECT_EQ(FindNode(static_cast<const TDocNode*>(floor), building->Id), nullptr);
  EXPECT_EQ(FindNode(constRoot, "{NOPE}"), nullptr);
}

// The second floor lies one level higher than the new room, so a breadth-first search would return
// the floor. Depth-first finishes the first floor's subtree before it reaches the second floor.
TEST_F(TreeTest, FindNodeReturnsFirstHitInChildOrder) {
  auto* second = AddNew<TFloor>(*building);
  auto* deepRoom = AddNew<TRoom>(*floor);
  second->Id = "{DUP}";
  deepRoom->Id = "{DUP}";  // found first: inside the first floor's subtree
  EXPECT_EQ(FindNode(&root, "{DUP}"), deepRoom);
}

// The site's and the project's indexes answer as a walk would, after every kind of change.
TEST_F(TreeTest, IndexedLookupsFollowTheTreesChanges) {
  // These first lookups also matter for what follows: an index built here has to notice the later
  // changes instead of answering from its old state.
  EXPECT_EQ(root.FindSite(site->Id), site);
  EXPECT_EQ(site->FindElement(site->Id), site);
  EXPECT_EQ(site->FindElement(panel->Id), panel);
  EXPECT_EQ(site->FindElement("{NOPE}"), nullptr);

  auto* added = AddPanel(*rack, 5, 1, pkSwitch, 24, "SW");  // added after the index was built
  EXPECT_EQ(site->FindElement(added->Id), added);

  // The extracted panel stays alive in taken, so its id can still be read while the site no longer
  // finds it. Putting it back must make it findable again.
  TNodePtr taken = rack->ExtractChild(panel);
  EXPECT_EQ(site->FindElement(taken->Id), nullptr);
  rack->InsertChild(0, std::move(taken));
  EXPECT_EQ(site->FindElement(panel->Id), panel);

  // Copied because the next line overwrites the id, and the old text is needed to show that it no
  // longer leads to the room.
  const QString oldId = room->Id;
  // A plain field write adds or removes no node, so an index that watches just the child lists
  // would miss it. Both directions are checked: the new id is found and the old one is not.
  room->Id = "{RENAMED}";  // changed in place, no structural change
  EXPECT_EQ(site->FindElement("{RENAMED}"), room);
  EXPECT_EQ(site->FindElement(oldId), nullptr);

  // Copied first, since deleting the floor frees the switch that added points to.
  const QString addedId = added->Id;
  building->DeleteChild(floor);  // takes room, rack and both devices with it
  EXPECT_EQ(site->FindElement("{RENAMED}"), nullptr);
  EXPECT_EQ(site->FindElement(addedId), nullptr);
  EXPECT_EQ(site->FindElement(building->Id), building);

  // Copied while the building still exists; FromJSON replaces it, after which the building pointer
  // must not be used. That is why the result is compared with the site's first child.
  const QString buildingId = building->Id;
  TJson copy = site->ToJSON();
  site->FromJSON(copy);  // read again: new children (the old ones are gone), same ids
  EXPECT_EQ(site->FindElement(buildingId), site->Children().front().get());

  auto* second = AddNew<TSite>(root, "Zweigstelle");
  EXPECT_EQ(root.FindSite(second->Id), second);
  // The same in-place change one level up: the project's own lookup of sites has to follow it too.
  second->Id = "{NEW SITE}";
  EXPECT_EQ(root.FindSite("{NEW SITE}"), second);
  root.DeleteChild(second);
  EXPECT_EQ(root.FindSite("{NEW SITE}"), nullptr);
}

// The project's name is left out of the path, so the project itself and a null node both give an
// empty text. The separator stands between names, not before the first or after the last.
TEST_F(TreeTest, NodePathStopsBelowTheRoot) {
  const QString sep = " / ";
  EXPECT_EQ(NodePath(&root, sep), "");
  EXPECT_EQ(NodePath(site, sep), "Hauptsitz");
  EXPECT_EQ(NodePath(floor, sep), "Hauptsitz / Hauptgebäude / Erdgeschoss");
  EXPECT_EQ(NodePath(panel, "|"), "Hauptsitz|Hauptgebäude|Erdgeschoss|Technik|Schrank|PP");
  EXPECT_EQ(NodePath(nullptr, sep), "");
  // The extracted site has no parent now, yet its name still opens the path. The node left out is
  // therefore the project, not simply whichever node is topmost.
  TNodePtr detached = root.ExtractChild(site);
  EXPECT_EQ(NodePath(room, sep), "Hauptsitz / Hauptgebäude / Erdgeschoss / Technik");
}

// The mark climbs from the given node to the site that contains it, the site itself included. Null
// and the project have no site above them, so those calls change nothing, not even the sites below
// the project.
TEST_F(TreeTest, MarkModifiedMarksTheSiteAbove) {
  MarkModified(nullptr);
  MarkModified(&root);
  EXPECT_FALSE(site->Modified);
  MarkModified(panel);
  EXPECT_TRUE(site->Modified);
  // Reset, because the mark left by the panel would otherwise hide a call on the site that does
  // nothing.
  site->Modified = false;
  MarkModified(site);
  EXPECT_TRUE(site->Modified);
}

TEST_F(TreeTest, MarkModifiedWithoutSiteDoesNothing) {
  // The extracted rack is kept in a variable so that panel stays valid. Its parent chain now ends
  // at the rack, while the old site is still there to show a mark set by mistake.
  TNodePtr detached = room->ExtractChild(rack);
  MarkModified(panel);  // rack detached: no site above
  EXPECT_FALSE(site->Modified);
}

// The search starts at the node itself and goes upwards, so a site asked for a rack gets null
// although it has one below it.
TEST_F(TreeTest, AncestorIncludesTheNodeItself) {
  EXPECT_EQ(panel->Ancestor(ntPanel), panel);
  EXPECT_EQ(panel->Ancestor(ntSite), site);
  EXPECT_EQ(panel->Ancestor(ntProject), &root);
  EXPECT_EQ(site->Ancestor(ntRack), nullptr);
  EXPECT_EQ(panel->Rack(), rack);
  // The const reference selects the const overloads, which must give the same answers as the
  // others.
  const TPatchPanel& readOnly = *panel;
  EXPECT_EQ(readOnly.Ancestor(ntPanel), panel);
  EXPECT_EQ(readOnly.Ancestor(ntSite), site);
  EXPECT_EQ(readOnly.Ancestor(ntProject), &root);
  EXPECT_EQ(std::as_const(*site).Ancestor(ntRack), nullptr);
  EXPECT_EQ(readOnly.Rack(), rack);
}

// ExtractChild hands ownership to the caller and clears the parent link; the node keeps its own
// children. For anything that is not a direct child it returns null and changes nothing.
TEST_F(TreeTest, ExtractChildDetachesWithoutFreeing) {
  TNodePtr taken = floor->ExtractChild(room);
  // Fatal on failure, since the checks below read room and rely on taken owning it.
  ASSERT_EQ(taken.get(), room);
  EXPECT_EQ(room->Parent(), nullptr);
  EXPECT_TRUE(floor->Children().empty());
  EXPECT_EQ(room->Children()[0].get(), rack);  // subtree intact
  EXPECT_EQ(panel->Rack(), rack);
  EXPECT_EQ(floor->ExtractChild(room), nullptr);     // no longer a child
  EXPECT_EQ(building->ExtractChild(rack), nullptr);  // grandchild is not a child
  building->AddChild(std::move(taken));              // re-attached anywhere
  EXPECT_EQ(room->Parent(), building);
}

// The room is the building's grandchild, so the first call must leave it alone. The second, on its
// real parent, frees it with the rack and panel inside, and those pointers must not be used
// afterwards.
TEST_F(TreeTest, DeleteChildIgnoresNonChildren) {
  building->DeleteChild(room);
  EXPECT_EQ(floor->Children().size(), 1u);
  floor->DeleteChild(room);
  EXPECT_TRUE(floor->Children().empty());
}

TEST(TreeChildren, AddAppendsAndMoveReorders) {
  TBuilding b;
  std::vector<TFloor*> floors;
  for (const char* name : {"A", "B", "C", "D"}) {
    floors.push_back(AddNew<TFloor>(b));
    floors.back()->Name = name;
    EXPECT_EQ(floors.back()->Parent(), &b);
  }
  // Joins the names in child order, so one short text shows the whole order after each step.
  const auto names = [&b] {
    QString s;
    for (const TNodePtr& c : b.Children()) s += c->Name;
    return s;
  };
  EXPECT_EQ(names(), "ABCD");
  EXPECT_EQ(b.IndexOfChild(floors[2]), 2);
  // The target is the index the child has afterwards. Taking A out of ABCD leaves BCD, and putting
  // it in at 2 gives BCAD.
  b.MoveChild(0, 2);
  EXPECT_EQ(names(), "BCAD");
  b.MoveChild(3, 0);
  EXPECT_EQ(names(), "DBCA");
  // With four children the last valid index is 3, so 4 is refused rather than taken as "append".
  b.MoveChild(0, 4);  // out of range: nothing
  b.MoveChild(-1, 0);
  EXPECT_EQ(names(), "DBCA");
  // InsertChild takes ownership and gives access to the new child. Index 1 puts it before the
  // present second child, turning DBCA into DXBCA.
  b.InsertChild(1, std::make_unique<TFloor>())->Name = "X";
  EXPECT_EQ(names(), "DXBCA");
  EXPECT_EQ(b.IndexOfChild(nullptr), -1);
}

// ---- SafeFileName -------------------------------------------------------------------------------

struct SafeCase {
  const char* Name;
  const char* input;
  const char* expected;
};

class SafeFileNameTest : public ::testing::TestWithParam<SafeCase> {};

// In the first case the outer blank and the final dot are dropped, then the colon and the slash
// each become an underscore: " Büro: 1/2." gives "Büro_ 1_2".
TEST_P(SafeFileNameTest, Converts) {
  EXPECT_EQ(SafeFileName(QString::fromUtf8(GetParam().input)), QString::fromUtf8(GetParam().expected))
      << GetParam().input;
}

// Trimming comes before replacing: "Name.:" keeps its dot because the colon is still last at that
// point. A name with nothing left after trimming becomes "Standort", whereas "?" is not trimmed
// and gives "_". The control character case is split into two literals because "\x01c" would be
// read as a single hex escape.
INSTANTIATE_TEST_SUITE_P(
    Names, SafeFileNameTest,
    ::testing::Values(
        SafeCase{"ColonSlashAndOuterBlanksAndDot", " Büro: 1/2.", "Büro_ 1_2"}, SafeCase{"OnlyDots", "...", "Standort"},
        SafeCase{"Empty", "", "Standort"}, SafeCase{"OnlyWhiteSpace", " \t\r\n", "Standort"},
        SafeCase{"Guid", "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}", "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}"},
        SafeCase{"EveryReservedCharacter", "a\"b*c/d:e<f>g?h\\i|j", "a_b_c_d_e_f_g_h_i_j"},
        SafeCase{"ControlCharacters",
                 "a\tb\x01"
                 "c",
                 "a_b_c"},
        SafeCase{"OuterControlCharacters", "\tName\n", "Name"}, SafeCase{"TrailingDotsAndBlanks", "Name. . .", "Name"},
        SafeCase{"DotBeforeReserved", "Name.:", "Name._"}, SafeCase{"LeadingDot", ".Name", ".Name"},
        SafeCase{"BeyondAscii", "Straße 東京 €", "Straße 東京 €"}, SafeCase{"OnlyReserved", "?", "_"}),
    CaseName());

// ---- Display texts ------------------------------------------------------------------------------

struct SiteTextCase {
  const char* Name;
  const char* siteName;
  const char* shortName;
  bool modified;
  const char* expected;
};

class SiteDisplayTextTest : public ::testing::TestWithParam<SiteTextCase> {};

// The brackets appear when there is a short name and the star when the site is modified,
// independently of each other; the four cases cover each combination.
TEST_P(SiteDisplayTextTest, ShowsShortNameAndMark) {
  TSite site;
  site.Name = GetParam().siteName;
  site.ShortName = GetParam().shortName;
  site.Modified = GetParam().modified;
  EXPECT_EQ(site.DisplayText(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SiteDisplayTextTest,
                         ::testing::Values(SiteTextCase{"ShortNameModified", "Hauptsitz", "HS", true,
                                                        "Hauptsitz [HS] *"},
                                           SiteTextCase{"ShortName", "Hauptsitz", "HS", false, "Hauptsitz [HS]"},
                                           SiteTextCase{"Modified", "Hauptsitz", "", true, "Hauptsitz *"},
                                           SiteTextCase{"NameOnly", "Hauptsitz", "", false, "Hauptsitz"}),
                         CaseName());

TEST(DisplayText, OtherKinds) {
  TProject project;
  project.Name = "Standorte";
  EXPECT_EQ(project.DisplayText(), "Standorte");
  TBuilding building;
  building.Name = "Haus A";
  // Filled in to show that the address stays out of the text; the floor's level below serves the
  // same purpose.
  building.Address = "Weg 1";
  EXPECT_EQ(building.DisplayText(), "Haus A");
  TFloor floor;
  floor.Name = "EG";
  floor.Level = "0";
  EXPECT_EQ(floor.DisplayText(), "EG");
  TRoom room;
  room.Name = "Büro";
  EXPECT_EQ(room.DisplayText(), "Büro");
  // The number in brackets is added once it is set; the check before this line shows no empty
  // brackets without it.
  room.RoomNo = "E.010";
  EXPECT_EQ(room.DisplayText(), "Büro (E.010)");
}

struct RackTextCase {
  const char* Name;
  const char* rackName;
  TRackWidth width;
  int height;
  const char* expected;
};

class RackDisplayTextTest : public ::testing::TestWithParam<RackTextCase> {};

// The name "R%1%2" looks like placeholders of QString::arg. Filling in the name first and the
// numbers by later arg calls would replace the name's own %1, so the name has to come through
// unchanged.
TEST_P(RackDisplayTextTest, NameWidthHeight) {
  TRack rack;
  rack.Name = GetParam().rackName;
  rack.Width = GetParam().width;
  rack.HeightHE = GetParam().height;
  EXPECT_EQ(rack.DisplayText(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RackDisplayTextTest,
                         ::testing::Values(RackTextCase{"NineteenInch", "Schrank A1", rw19, 42,
                                                        "Schrank A1 (19\", 42 HE)"},
                                           RackTextCase{"TenInch", "Mini", rw10, 9, "Mini (10\", 9 HE)"},
                                           RackTextCase{"PercentInName", "R%1%2", rw19, 12, "R%1%2 (19\", 12 HE)"}),
                         CaseName());

// ---- Creation -----------------------------------------------------------------------------------

struct KindCase {
  const char* Name;
  TNodeType kind;
  // The kind of node that may be placed directly below, empty for the panel, which is the lowest
  // level.
  std::optional<TNodeType> child;
  const char* tag;
};

class CreateNodeTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(CreateNodeTest, DetachedNodeOfTheKind) {
  const TNodePtr node = CreateNode(GetParam().kind);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->NodeType(), GetParam().kind);
  EXPECT_EQ(node->ChildClass(), GetParam().child);
  EXPECT_EQ(node->Parent(), nullptr);
  EXPECT_TRUE(node->Children().empty());
  EXPECT_TRUE(IsGuidText(node->Id)) << node->Id.toStdString();
  EXPECT_EQ(node->Name, "");
  // The tag table is indexed by the enum value, so its entries must stay in the order of
  // TNodeType.
  EXPECT_EQ(NodeTypeTags[GetParam().kind], GetParam().tag);
}

TEST_P(CreateNodeTest, TagRecognisedInAnyLetterCase) {
  TNodeType kind = ntProject;
  const QString tag = GetParam().tag;
  ASSERT_TRUE(NodeTypeFromTag(tag, kind));
  EXPECT_EQ(kind, GetParam().kind);
  // Reset so that the second call has to set the kind itself and cannot pass on the result of the
  // first.
  kind = ntProject;
  ASSERT_TRUE(NodeTypeFromTag(tag.toUpper(), kind));
  EXPECT_EQ(kind, GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CreateNodeTest,
    ::testing::Values(KindCase{"Project", ntProject, ntSite, "project"}, KindCase{"Site", ntSite, ntBuilding, "site"},
                      KindCase{"Building", ntBuilding, ntFloor, "building"},
                      KindCase{"Floor", ntFloor, ntRoom, "floor"}, KindCase{"Room", ntRoom, ntRack, "room"},
                      KindCase{"Rack", ntRack, ntPanel, "rack"}, KindCase{"Panel", ntPanel, std::nullopt, "panel"}),
    CaseName());

// The whole tag must match: a missing letter, an extra one or an outer blank is refused. On
// failure the output argument keeps its value, which is why it starts as a real kind and is
// checked again.
TEST(NodeTypeFromTag, RejectsUnknownTags) {
  for (const char* tag : {"", "flor", "floors", " floor", "Patchpanel", "panel "}) {
    TNodeType kind = ntRoom;
    EXPECT_FALSE(NodeTypeFromTag(tag, kind)) << tag;
    EXPECT_EQ(kind, ntRoom) << tag;
  }
}

TEST(CreateNode, KindDefaults) {
  const TNodePtr rackNode = CreateNode(ntRack);
  const auto& rack = static_cast<const TRack&>(*rackNode);
  EXPECT_EQ(rack.Width, rw19);
  EXPECT_EQ(rack.HeightHE, 42);
  const TNodePtr panelNode = CreateNode(ntPanel);
  const auto& panel = static_cast<const TPatchPanel&>(*panelNode);
  EXPECT_EQ(panel.PosHE, 1);
  EXPECT_EQ(panel.HeightHE, 1);
  EXPECT_EQ(panel.Kind, pkCopper);
  EXPECT_EQ(panel.Width, rw19);
  EXPECT_EQ(panel.TypeId, "");
  // Fatal on failure, because the loop below indexes the ports up to 23.
  ASSERT_EQ(panel.PortCount(), 24);
  // Port numbers count from 1 while the list counts from 0.
  for (int i = 0; i < 24; ++i) EXPECT_EQ(panel.Ports()[i]->Number, i + 1);
}

TEST(NewId, FreshGuidTexts) {
  const QString a = NewId();
  // 32 hex digits, 4 hyphens and 2 braces make 38 characters.
  EXPECT_EQ(a.size(), 38);
  EXPECT_TRUE(IsGuidText(a)) << a.toStdString();
  EXPECT_NE(a, NewId());
}

// Ids are random (version 4, RFC 4122 variant), and threads do not repeat each other's: each draws
// from its own generator, seeded on its own.
TEST(NewId, RandomIdsDifferAcrossThreads) {
  std::set<QString> seen;
  std::mutex mutex;
  // A failed ASSERT leaves just this lambda, ending the draws of that one thread; the total at the
  // end then falls short as well.
  const auto draw = [&] {
    for (int i = 0; i < 1000; ++i) {
      const QString id = NewId();
      // With the opening brace at index 0, the third group starts at 15 with the version digit and
      // the fourth at 20. The variant's two top bits are 10, so that digit is 8, 9, A or B, in
      // capitals here.
      ASSERT_EQ(id[15], u'4') << id.toStdString();
      ASSERT_TRUE(QStringLiteral("89AB").contains(id[20])) << id.toStdString();
      // The set is shared by three threads and needs the lock. The id is drawn before it is taken,
      // so the threads can still draw at the same time.
      const std::lock_guard lock(mutex);
      seen.insert(id);
    }
  };
  std::thread one(draw), two(draw);
  draw();
  // Both threads must have ended before the set is read without the lock. Three runs of 1000 draws
  // give 3000 entries if no id occurs twice.
  one.join();
  two.join();
  EXPECT_EQ(seen.size(), 3000U);
}

// ---- Floor plan bytes ---------------------------------------------------------------------------

TEST(FloorPlan, SetPlanLowersExtensionAndDropsCache) {
  // An extension is stored in lower case with its dot, and an empty one becomes ".png".
  struct {
    const char* ext;
    const char* stored;
  } cases[] = {{".PNG", ".png"}, {"", ".png"}, {".Jpeg", ".jpeg"}, {".tif", ".tif"}};
  for (const auto& c : cases) {
    TFloor floor;
    // Set before the plan, so that there is a cached picture for SetPlan to drop; it would show
    // the old bytes.
    floor.SetPlanCache(std::make_shared<QImage>(1, 1, QImage::Format_ARGB32));
    floor.SetPlan(QByteArray("data"), c.ext);
    EXPECT_TRUE(floor.HasPlan());
    EXPECT_EQ(floor.PlanExt(), c.stored) << c.ext;
    EXPECT_EQ(floor.PlanCache(), nullptr);
  }
}

TEST(FloorPlan, ClearPlanEmptiesEverything) {
  TFloor floor;
  floor.SetPlan(QByteArray("data"), ".png");
  // Set after the plan this time, since SetPlan would drop it and leave ClearPlan nothing to
  // clear.
  floor.SetPlanCache(std::make_shared<QImage>(1, 1, QImage::Format_ARGB32));
  floor.ClearPlan();
  EXPECT_FALSE(floor.HasPlan());
  EXPECT_EQ(floor.PlanExt(), "");
  EXPECT_EQ(floor.PlanCache(), nullptr);
}

// ---- Text comparison ----------------------------------------------------------------------------

TEST(SameText, OnlyLettersAToZIgnoreCase) {
  EXPECT_TRUE(SameText("Blau", "bLAU"));
  EXPECT_FALSE(SameText("Grün", "GRÜN"));  // ü and Ü are not folded
  EXPECT_TRUE(SameText("Grün", "GRüN"));
  EXPECT_FALSE(SameText("a", "ab"));
  // By plain character code 'a' (97) would come after 'B' (66); compared as capitals, 65 comes
  // before 66.
  EXPECT_LT(CompareText("a", "B"), 0);
  EXPECT_LT(CompareText("Z", "_"), 0);  // letters compare as capitals: 'Z' (90) < '_' (95)
  EXPECT_GT(CompareText("z", "Y"), 0);
  // The first two letters are equal, so the shorter text comes first.
  EXPECT_LT(CompareText("ab", "ABC"), 0);
  EXPECT_EQ(CompareText("ABC", "abc"), 0);
}

// CR LF counts as one break, and a CR or LF on its own as one each. Blank lines survive:
// "c\r\n\r\nd" holds two breaks and becomes "c\n\nd".
TEST(WithLineFeeds, EveryBreakBecomesOneLineFeed) {
  EXPECT_EQ(WithLineFeeds("Inhalt:\r\n  Gebäude: 1\r\n"), "Inhalt:\n  Gebäude: 1\n");
  EXPECT_EQ(WithLineFeeds("a\rb\nc\r\n\r\nd"), "a\nb\nc\n\nd");
  EXPECT_EQ(WithLineFeeds("\n\r"), "\n\n") << "LF CR is two breaks, not one";
}

}  // namespace
