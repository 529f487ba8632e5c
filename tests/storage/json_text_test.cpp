// The JSON text of site and library files is written and read without an ordered_json document.
// The written bytes must equal what dumping the document gave, and the On-Demand reader must read
// what the document reader reads: both are checked against that document path here.
#include "CaseName.h"
#include "EntryNames.h"
#include "JsonText.h"
#include "JsonTextReader.h"
#include "JsonTextWriter.h"
#include "TestFiles.h"
#include "TestModel.h"
#include "Zip.h"
#include "uSample.h"
#include "uSiteFile.h"
#include "uTypesFile.h"
#include "uWorkspace.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
// What the program wrote before it streamed its JSON: the document, dumped with two spaces.
QByteArray JsonBytes(const TJson& doc) {
  return QByteArray::fromStdString(doc.dump(2, ' ', false, TJson::error_handler_t::replace));
}

// ---- The document path the files were written with before ---------------------------------------

TJson DomTypes(TEntryNames& names, const std::vector<const TDeviceType*>& types) {
  // Starting from an explicit array matters when there are no types: the entry is then dumped as
  // [] and not as null, which the empty site and the empty library rely on.
  TJson array = TJson::array();
  for (const TDeviceType* t : types) {
    TJson obj = t->ToJSON();
    // Names are claimed in list order, and only for types with an image. A claim depends on those
    // made before it through the same names object, so the order of the types affects the expected
    // bytes.
    if (t->HasImage()) obj["image"] = Utf8(names.Claim(QStringLiteral("types/"), t->Id, t->ImageExt()));
    array.push_back(std::move(obj));
  }
  return array;
}

// Sets each floor's "plan" to the name claimed for it, walking the tree and its JSON side by side.
void DomNamePlans(const TDocNode& n, TJson& obj, TEntryNames& names) {
  // A floor without a plan claims nothing and gets no "plan" key.
  if (const auto* floor = dynamic_cast<const TFloor*>(&n); floor && floor->HasPlan())
    obj["plan"] = Utf8(names.Claim(QStringLiteral("plans/"), floor->Id, floor->PlanExt()));
  // Child i of the node is paired with element i of "children", so this holds only while ToJSON
  // writes the children in the order of Children().
  for (size_t i = 0; i < n.Children().size(); ++i) DomNamePlans(*n.Children()[i], obj["children"][i], names);
}

// Builds the expected site.json. The caller passes the saved text because it differs from one
// writing to the next and has to be the one in the file under comparison.
QByteArray DomSiteJson(const TSite& site, const std::string& saved) {
  // The document keeps its keys in the order they are first set, so the order of these assignments
  // is part of the expected bytes.
  TJson doc = TJson::object();
  doc["format"] = "Kabelbuch-Site";
  doc["version"] = 2;
  doc["saved"] = saved;
  doc["site"] = site.ToJSON();
  // One names object serves the type images and then the plans, with the entry name of the JSON
  // itself reserved first. Separate objects could not see each other's claims.
  TEntryNames names;
  names.Reserve(QStringLiteral("site.json"));
  doc["types"] = DomTypes(names, TypesUsedBy(site));
  // The plan names are added to the finished site JSON, as ToJSON knows nothing of the entry names
  // claimed here.
  DomNamePlans(site, doc["site"], names);
  return JsonBytes(doc);
}

// Builds the expected types.json from the global library as it stands at the call, so it has to
// run before the library is changed again.
QByteArray DomLibraryJson() {
  TJson doc = TJson::object();
  doc["format"] = "Kabelbuch-Types";
  doc["version"] = 1;
  std::vector<const TDeviceType*> types;
  for (const auto& t : TypeLibrary().Items()) types.push_back(t.get());
  TEntryNames names;
  names.Reserve(QStringLiteral("types.json"));
  doc["types"] = DomTypes(names, types);
  return JsonBytes(doc);
}

QByteArray EntryOf(const QString& file, const QString& entry) {
  TZipReader zip(file);
  // An entry that cannot be read gives an empty array, so a comparison with the expected text
  // fails instead of an empty optional being dereferenced.
  return zip.Read(entry).value_or(QByteArray());
}

// ---- A site with every field kind ----------------------------------------------------------------

// Texts a writer must escape or pass through: quotes, backslashes, control characters, "/",
// non-ASCII of two, three and four bytes, and nothing at all.
const QStringList AwkwardTexts = {
    QString(),
    QStringLiteral("Sagt \"Hallo\" \\ zurück"),
    QStringLiteral("Tab\tZeile\nWagen\rRück\bSeite\fEnde"),
    QString::fromUtf16(u"Steuer\u0001\u001f\u007f zeichen"),
    QStringLiteral("a/b </script>"),
    QString::fromUtf8("Größe € 😀 日本"),
    QStringLiteral("  Leerzeichen  "),
};

// Plan positions whose rounded doubles print in every form: 0.0, 1.0, 0.1, 1e-05, long fractions.
const std::vector<float> AwkwardPositions = {0.0f,      1.0f, 0.1f,     0.00001f, 0.333333f, 0.123456789f,
                                             0.000004f, 0.5f, 0.99999f, 0.00015f, 0.7f};

// The one text goes into name, manufacturer and notes alike, so a single awkward text is tried in
// three fields of the type.
std::unique_ptr<TDeviceType> MakeType(const QString& id, bool image, const QString& text) {
  auto t = std::make_unique<TDeviceType>();
  t->Id = id;
  t->Name = text;
  t->Manufacturer = text;
  t->Notes = text;
  t->Kind = pkFiber;
  t->Width = rw10;
  t->HeightHE = 2;
  t->PortCount = 12;
  // Set to the opposite of image, so that both values of the flag occur among the types a test
  // makes.
  t->ImageWithEars = !image;
  if (image) t->SetImage(QByteArray("IMAGE-" + id.toUtf8()), ".JPG");
  return t;
}

// Every node kind with every field set and unset, floors with and without plans, devices of every
// kind with and without types and ports, ports placed and not placed.
std::unique_ptr<TSite> MakeEveryFieldSite() {
  // The library has to be empty before this: the panels below pick their types as items 0 to 2 and
  // expect exactly these three.
  TypeLibrary().Add(MakeType("{T-IMAGE}", true, AwkwardTexts[5]));
  TypeLibrary().Add(MakeType("{T-PLAIN}", false, QString()));
  TypeLibrary().Add(MakeType("{t-image}", true, AwkwardTexts[1]));  // differs in case: a second entry name

  auto site = std::make_unique<TSite>();
  site->Name = AwkwardTexts[1];
  site->ShortName = AwkwardTexts[2];
  site->Address = AwkwardTexts[3];
  site->Notes = AwkwardTexts[5];
  AddNew<TBuilding>(*site);  // every field empty, no children
  int text = 0;
  // Hands out the seven texts in turn and starts over, so the eighth call gives the empty text
  // again. A filled port takes five of them, and as 5 and 7 share no factor, each field meets a
  // different text from one filled port to the next.
  const auto next = [&] { return AwkwardTexts[text++ % AwkwardTexts.size()]; };
  for (int b = 0; b < 2; ++b) {
    auto* building = AddNew<TBuilding>(*site, next());
    building->Address = next();
    for (int f = 0; f < 3; ++f) {
      auto* floor = AddNew<TFloor>(*building, next());
      floor->Level = next();
      // Floors 0 and 2 get a plan and floor 1 stays without, with one extension in upper case and
      // one in lower case.
      if (f != 1) floor->SetPlan(QByteArray("PLAN"), f == 0 ? ".PNG" : ".tif");
      // Child 0 of the site is the empty building, so child 1 is the building made in the first
      // round, and its first floor has a plan too. The id must change before the ports below store
      // it as their plan floor.
      if (b == 1 && f == 2) floor->Id = site->Children()[1]->Children()[0]->Id;  // same id: a second plan name
      auto* room = AddNew<TRoom>(*floor, next());
      room->RoomNo = next();
      auto* rack = AddNew<TRack>(*room, next());
      rack->Width = f == 0 ? rw10 : rw19;
      rack->HeightHE = 42 + f;
      rack->Manufacturer = next();
      rack->Location = next();
      // The six devices start at 1, 5, 9, 13, 17 and 21 with heights 1, 2, 3, 1, 2, 3. The last
      // one ends at 23, so they neither overlap nor leave a rack of 42 or more.
      for (int k = 0; k < 6; ++k) {
        TPatchPanel* panel =
            AddPanel(*rack, 1 + 4 * k, 1 + k % 3, static_cast<TPanelKind>(k), k == 4 ? 0 : 4 * k + 2, next());
        panel->Width = k % 2 ? rw10 : rw19;
        panel->Notes = next();
        // Devices 0 to 2 each take one library type, 3 and 4 are given none, and 5 names an id
        // that the library does not hold.
        if (k < 3) panel->TypeId = TypeLibrary().Items()[k]->Id;
        if (k == 5) panel->TypeId = QStringLiteral("{UNKNOWN}");
        for (const auto& port : panel->Ports()) {
          // Ports 3, 6, 9 and so on are left as AddPanel made them, which puts untouched ports
          // between filled ones.
          if (port->Number % 3 == 0) continue;  // some ports stay empty
          port->SetCaption(next());
          port->SetTarget(next());
          port->SetRemote(next());
          port->SetCableType(CableTypes[port->Number % CableTypes.size()]);
          port->SetColor(PortColorNames[port->Number % PortColorNames.size()]);
          port->SetVLAN(next());
          port->SetNotes(next());
          // Only odd ports are placed on the plan, so filled ports occur both with and without a
          // position.
          if (port->Number % 2) {
            port->SetPlanFloor(floor->Id);
            // The shift by 3 gives x and y different values from the eleven: port 1 gets x = 1.0
            // and y = 0.333333, and port 9 gets x = 0.00015 and y = 0.1.
            port->PlanX = AwkwardPositions[port->Number % AwkwardPositions.size()];
            port->PlanY = AwkwardPositions[(port->Number + 3) % AwkwardPositions.size()];
          }
        }
      }
    }
  }
  return site;
}

// The type library is global, so it is emptied on both sides of a test: types left by one test
// would otherwise turn up in the files and indexes of the next.
struct JsonTextTest : ::testing::Test {
  QTemporaryDir dir;
  void SetUp() override { TypeLibrary().Clear(); }
  void TearDown() override { TypeLibrary().Clear(); }

  // Writes the site and compares its site.json with what the document path gives for it.
  void ExpectSiteJsonAsBefore(const TSite& site) {
    // The name is fixed because a test may load the same file again after this check, as the one
    // with every field kind does.
    const QString fn = dir.filePath("s.kbsite");
    TWorkspace::WriteSiteFile(site, fn);
    const QByteArray written = EntryOf(fn, "site.json");
    // The time of saving is taken from the written file, as it cannot be known beforehand. Parsing
    // also throws, and so fails the test, if the text is not JSON.
    const std::string saved = TJson::parse(written.toStdString())["saved"].get<std::string>();
    const QByteArray expected = DomSiteJson(site, saved);
    // This has to stop the check when the sizes differ: std::mismatch below takes no end for the
    // expected bytes and would run past them if they were shorter.
    ASSERT_EQ(written.size(), expected.size());
    // Comparing inside EXPECT_TRUE keeps a failure short: it prints the offset of the first
    // difference and not two whole documents.
    EXPECT_TRUE(written == expected) << "first difference at byte "
                                     << std::mismatch(written.begin(), written.end(), expected.begin()).first -
                                            written.begin();
  }
};

}  // namespace

TEST_F(JsonTextTest, SiteJsonOfTheSampleSiteIsByteForByteAsBefore) { ExpectSiteJsonAsBefore(*BuildSampleSite()); }

TEST_F(JsonTextTest, SiteJsonWithEveryFieldKindIsByteForByteAsBefore) {
  const auto site = MakeEveryFieldSite();
  ExpectSiteJsonAsBefore(*site);

  // Reads the file that the check above left in the directory. A mismatch there ends only the
  // helper, so this part still runs.
  const auto loaded = TWorkspace::LoadSiteFile(dir.filePath("s.kbsite"));
  EXPECT_EQ(loaded->ToJSON(), site->ToJSON()) << "the On-Demand reader reads every field back";
}

TEST_F(JsonTextTest, EmptySiteJsonIsByteForByteAsBefore) { ExpectSiteJsonAsBefore(TSite()); }

TEST_F(JsonTextTest, LibraryJsonIsByteForByteAsBefore) {
  // The search for "IMAGE" respects case, hence the two conditions. All three ids have nine
  // characters, so each type gets text 9 % 7 = 2, the one with tabs and line breaks.
  for (const char* id : {"{T-IMAGE}", "{t-image}", "{T-PLAIN}"})
    TypeLibrary().Add(MakeType(id, QByteArray(id).contains("IMAGE") || QByteArray(id).contains("image"),
                               AwkwardTexts[QByteArray(id).size() % AwkwardTexts.size()]));
  // The other two types keep their manufacturer, so the library shows the field both present and
  // left out.
  TypeLibrary().Items()[2]->Manufacturer.clear();  // written only when set
  const QString fn = dir.filePath(TypesFileName);
  SaveToFile(TypeLibrary(), fn);
  EXPECT_EQ(EntryOf(fn, "types.json"), DomLibraryJson());

  // The second save goes to the same path, so nothing of the three types may remain in the file.
  TypeLibrary().Clear();
  SaveToFile(TypeLibrary(), fn);
  EXPECT_EQ(EntryOf(fn, "types.json"), DomLibraryJson()) << "an empty library";
}

// Scalars come from nlohmann's serializer; a table of awkward doubles confirms the layout around
// them, and empty objects and arrays.
TEST(JsonTextWriterTest, WritesWhatTheDocumentDumps) {
  const std::vector<double> doubles = {0.0,
                                       -0.0,
                                       1.0,
                                       100.0,
                                       0.1,
                                       1e-05,
                                       0.30000000000000004,
                                       1e300,
                                       -1e-300,
                                       5e-324,
                                       123456789.0,
                                       1.7976931348623157e308,
                                       0.33333,
                                       2.5e-05};
  // The sink fills this object by reference, so it must exist before the sink and outlive it. It
  // starts as an object because the calls below add keyed values at the top without opening
  // anything first.
  TJson dom = TJson::object();
  TDomSink domSink(dom);
  TJsonTextWriter text;
  // Both sinks get exactly the same calls through their common base, so any difference in the
  // bytes comes from the sinks. The list type is spelled out because the two pointers have
  // different types.
  for (TJsonSink* sink : std::initializer_list<TJsonSink*>{&domSink, &text}) {
    sink->Int("min", std::numeric_limits<int>::min());
    sink->Bool("yes", true);
    sink->BeginObject("empty object");
    sink->End();
    sink->BeginArray("empty array");
    sink->End();
    sink->BeginArray("array");
    for (double d : doubles) {
      // An element is an object inside the array and takes keyed values until its End.
      sink->BeginElement();
      sink->Float("d", d);
      sink->Str("s", QString::number(d));
      sink->BeginObject("nested");
      sink->Bool("no", false);
      // Two Ends follow each other: the first closes "nested", the second the array element.
      sink->End();
      sink->End();
    }
    // An element closed at once checks an empty object inside an array, where the separator and
    // indentation differ from those of a keyed one.
    sink->BeginElement();
    sink->End();
    sink->End();
  }
  // Finish completes the text, including the outermost object, which none of the calls above
  // closes.
  EXPECT_EQ(text.Finish(), JsonBytes(dom));
}

// ---- Reading ------------------------------------------------------------------------------------

namespace {
// What reading the text as a site gives: the site's JSON, or the German message of the failure.
std::string ReadSiteWith(bool onDemand, const QByteArray& text) {
  // Every outcome becomes a string, whether the site, "not JSON" or the message, so that a test
  // can compare two readers with one equality even when both refuse the text.
  try {
    TSite site;
    if (onDemand) {
      bool ok = ReadJsonText(text, "Test", [&](TJsonSource* doc) {
        // Without a document the site keeps its defaults, and the result is then decided by the
        // returned flag alone.
        if (doc) site.ReadJSON(*doc);
      });
      // On-Demand parsing finds errors while values are being taken, so the site may be half
      // filled by now. Returning here drops it, as the document reader would never have started.
      if (!ok) return "not JSON";
    } else {
      const std::optional<TJson> doc = ParseJson(text, "Test");
      if (!doc) return "not JSON";
      site.FromJSON(*doc);
    }
    // Two reads of a text without ids would give different ones and never compare equal. Clearing
    // them also means that ids present in a text are not compared here; a port's plan floor still
    // is.
    ForEachNode<TDocNode>(site, [](TDocNode& n) { n.Id.clear(); });  // a missing id is made up anew
    return site.ToJSON().dump();
  } catch (const ERackoraError& e) {
    // Only the program's own errors become text. Any other exception leaves the function and fails
    // the test.
    return e.Message().toStdString();
  }
}

struct TSameReadCase {
  const char* Name;
  const char* Json;
};
// Lets a failing case be shown by its name instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const TSameReadCase& c) { return os << c.Name; }
class OnDemandReadTest : public ::testing::TestWithParam<TSameReadCase> {};
}  // namespace

TEST_P(OnDemandReadTest, ReadsWhatTheDocumentReaderReads) {
  const QByteArray text(GetParam().Json);
  // No expected result is stored with a case: the document reader supplies it, so a case passes
  // when both readers accept with the same site or both refuse in the same way.
  EXPECT_EQ(ReadSiteWith(true, text), ReadSiteWith(false, text));
}

// The numbers sit just past a limit: 2147483648 and -2147483649 are one beyond a 32-bit int on
// either side, and 18446744073709551615 is the largest unsigned 64-bit value. In the broken UTF-8,
// C3 announces a second byte, but 28 is a plain bracket and cannot continue it.
INSTANTIATE_TEST_SUITE_P(
    Texts, OnDemandReadTest,
    ::testing::Values(
        TSameReadCase{"EmptyObject", R"({})"},
        TSameReadCase{"FieldsInAnotherOrderAndUnknownKeys",
                      R"({"children": [{"children": [], "type": "building", "address": "A", "x": {"y": [1, {}]}}],
                          "contact": "C", "short": "S", "name": "N", "id": "{I}", "extra": [[], {}, null]})"},
        TSameReadCase{"NullGivesTheDefault",
                      R"({"id": null, "name": null, "children": [{"type": "building", "children": [{"type": "floor",
                          "children": [{"type": "room", "children": [{"type": "rack", "he": null, "children": [
                          {"type": "panel", "pos": null, "he": null, "kind": null, "ports": [{"nr": null,
                          "caption": null, "plan": {"floor": null, "x": null, "y": null}}]}]}]}]}]}]})"},
        TSameReadCase{"NumbersAndLiteralsReadAsText",
                      R"({"name": 12, "notes": 1.5e2, "short": true, "address": false, "contact": -7,
                          "children": [{"type": "BUILDING", "name": 1e-5, "address": 18446744073709551615}]})"},
        TSameReadCase{"ArraysAndObjectsReadAsEmptyText", R"({"name": [1, 2], "notes": {"a": 1}})"},
        TSameReadCase{"TextsReadAsNumbers",
                      R"({"children": [{"type": "Building", "children": [{"type": "floor", "children": [
                          {"type": "room", "children": [{"type": "RACK", "he": " 12 ", "width": "10\"",
                          "children": [{"type": "panel", "pos": "7", "he": "x", "kind": "2", "ports": [
                          {"caption": "a", "plan": {"floor": "F", "x": " 0.25 ", "y": "0,5"}}]}]}]}]}]}]})"},
        TSameReadCase{"ClampedValues",
                      R"({"children": [{"type": "building", "children": [{"type": "floor", "children": [
                          {"type": "room", "children": [{"type": "rack", "he": 900, "children": [
                          {"type": "panel", "pos": -3, "he": 11, "kind": 9, "ports": [
                          {"plan": {"floor": "F", "x": 7, "y": -1e300}}]}]}]}]}]}]})"},
        TSameReadCase{"ChildrenOfTheWrongKindUnknownTagsAndNonObjectsAreSkipped",
                      R"({"children": [5, "building", null, {"type": "floor"}, {"type": "gebäude"}, {},
                          {"type": "building", "name": "B", "children": [[], {"type": "floor", "name": "F"}]}]})"},
        TSameReadCase{"FractionalInteger", R"({"children": [{"type": "building", "children": [{"type": "floor",
                          "children": [{"type": "room", "children": [{"type": "rack", "he": 2.5}]}]}]}]})"},
        TSameReadCase{"IntegerWithExponent", R"({"children": [{"type": "building", "children": [{"type": "floor",
                          "children": [{"type": "room", "children": [{"type": "rack", "he": 1e1}]}]}]}]})"},
        TSameReadCase{"IntegerBeyond32Bits", R"({"children": [{"type": "building", "children": [{"type": "floor",
                          "children": [{"type": "room", "children": [{"type": "rack", "he": 2147483648}]}]}]}]})"},
        TSameReadCase{"NegativeZero", R"({"children": [{"type": "building", "children": [{"type": "floor",
                          "children": [{"type": "room", "children": [{"type": "rack", "he": -0}]}]}]}],
                          "name": -0, "notes": -0.0})"},
        TSameReadCase{"IntegerBeyond64Bits", R"({"children": [{"type": "building", "children": [{"type": "floor",
                          "children": [{"type": "room", "children": [{"type": "rack",
                          "he": 123456789012345678901234567890}]}]}]}]})"},
        TSameReadCase{"NegativeIntegerBeyond32Bits", R"({"children": [{"type": "building", "children": [
                          {"type": "floor", "children": [{"type": "room", "children": [{"type": "rack",
                          "he": -2147483649}]}]}]}]})"},
        TSameReadCase{"EscapesInTexts", R"({"name": "a\"b\\c\/d\n\u00e4\ud83d\ude00", "notes": "\u0000"})"},
        TSameReadCase{"NotJSON", R"({"name": )"}, TSameReadCase{"TrailingText", R"({"name": "x"} {})"},
        TSameReadCase{"MissingComma", R"({"name": "x" "notes": "y"})"},
        TSameReadCase{"TrailingComma", R"({"name": "x", "children": [1, 2,]})"},
        TSameReadCase{"KeyWithoutColon", R"({"name" "x"})"}, TSameReadCase{"NumberAsKey", R"({1: "x"})"},
        TSameReadCase{"MismatchedBrackets", R"({"children": [}])"}, TSameReadCase{"UnclosedText", R"({"name": "x})"},
        TSameReadCase{"BrokenUTF8", "{\"name\": \"\xC3\x28\"}"},
        TSameReadCase{"ControlCharacterInText", "{\"name\": \"a\x01\"}"},
        TSameReadCase{"LoneSurrogateEscape", R"({"name": "\ud800"})"}, TSameReadCase{"EmptyText", ""},
        TSameReadCase{"ByteOrderMark", "\xEF\xBB\xBF{\"name\": \"mit BOM\"}"},
        TSameReadCase{"OnlyAByteOrderMark", "\xEF\xBB\xBF"},
        TSameReadCase{"ByteOrderMarkInside", "{\"name\": \"x\"}\xEF\xBB\xBF"}, TSameReadCase{"OnlyBlanks", " \n\t "},
        TSameReadCase{"ArrayAtTheTop", R"([{"name": "x"}])"}, TSameReadCase{"TextAtTheTop", R"("x")"}),
    CaseName());

TEST(OnDemandPortsTest, PortsStopAtTheMaximumAndNonObjectsAreSkipped) {
  QByteArray ports;
  // Goes five ports past the maximum and puts a bare 5 before ports 3, 10, 17 and so on, so
  // skipped elements come both before and after the maximum is reached.
  for (int i = 0; i < MaxPorts + 5; ++i)
    ports += (i % 7 == 3 ? "5, " : "") + QByteArray(R"({"caption": "P)") + QByteArray::number(i) + "\"},";
  // Removes the comma after the last port. With it the text would be no JSON, and the two readers
  // would agree merely by refusing it.
  ports.chop(1);
  const QByteArray text = R"({"children": [{"type": "building", "children": [{"type": "floor", "children": [
      {"type": "room", "children": [{"type": "rack", "children": [{"type": "panel", "ports": [)" +
                          ports + R"(]}, {"type": "panel", "name": "after"}]}]}]}]}]})";
  EXPECT_EQ(ReadSiteWith(true, text), ReadSiteWith(false, text));
  // The second panel comes after the surplus ports, so finding its name shows that the reader
  // passed over them and went on at the right place.
  EXPECT_NE(ReadSiteWith(true, text).find("\"after\""), std::string::npos);
}

TEST(OnDemandLimitsTest, DepthAndValueCountAsParseJson) {
  // The outer object is the first level and the arrays make up the rest: nested(3) is {"x": [[]]}.
  const auto nested = [](int depth) {
    return "{\"x\": " + QByteArray("[").repeated(depth - 1) + QByteArray("]").repeated(depth - 1) + "}";
  };
  EXPECT_EQ(ReadSiteWith(true, nested(MaxJsonDepth)), ReadSiteWith(false, nested(MaxJsonDepth)));
  // Equality alone would also hold if both readers refused, so this makes sure that the greatest
  // depth is still accepted.
  EXPECT_NE(ReadSiteWith(true, nested(MaxJsonDepth)), "not JSON");
  EXPECT_EQ(ReadSiteWith(true, nested(MaxJsonDepth + 1)), "not JSON");
  EXPECT_EQ(ReadSiteWith(false, nested(MaxJsonDepth + 1)), "not JSON");

  // Values nobody reads count as well: the limit holds whatever the keys.
  QByteArray many = QByteArray("0,").repeated(MaxJsonValues - 2);  // with the object and the array: the limit
  // Drops the last comma, not a value, so the count stays exactly at the limit.
  many.chop(1);
  EXPECT_NE(ReadSiteWith(true, "{\"x\": [" + many + "]}"), "Test ist zu groß.");
  // The added 0 is the one value beyond the limit.
  EXPECT_EQ(ReadSiteWith(true, "{\"x\": [" + many + ",0]}"), "Test ist zu groß.");
  EXPECT_EQ(ReadSiteWith(false, "{\"x\": [" + many + ",0]}"), "Test ist zu groß.");
}

// Large texts with more commas, colons and brackets than values could need are counted before
// simdjson indexes them: the limit holds on that path too, and commas inside texts do not refuse.
TEST(OnDemandLimitsTest, LargeTextsWithManySeparators) {
  // 65 MiB are 68157440 bytes, which makes 22719146 copies of the three bytes "[],", each an array
  // of its own.
  constexpr qsizetype size = 65 * 1024 * 1024;
  QByteArray arrays = QByteArray("[],").repeated(size / 3);
  arrays.chop(1);
  EXPECT_EQ(ReadSiteWith(true, "{\"x\": [" + arrays + "]}"), "Test ist zu groß.");

  // These commas belong to a single text, so the document has only three values however many
  // separators a plain count of bytes would find. The name stands after them to show that reading
  // got that far.
  const QByteArray commas = "{\"x\": \"" + QByteArray(size, ',') + "\", \"name\": \"nach den Kommas\"}";
  EXPECT_NE(ReadSiteWith(true, commas).find("nach den Kommas"), std::string::npos);
}

TEST(OnDemandPaddingTest, ReadsTextsWithAndWithoutSpareRoomAndByteOrderMark) {
  for (const QByteArray& start : {QByteArray(), QByteArray("\xEF\xBB\xBF")}) {
    const QByteArray exact = start + R"({"name": "ohne Platz"})";
    QByteArray roomy;
    // Room is reserved before the text is put in, so the bytes after its end belong to the array
    // and the padding that simdjson needs is there.
    roomy.reserve(exact.size() + JsonReadPadding);
    roomy.append(exact);
    // A view of the bytes of exact, without ownership or spare room, so exact must stay alive and
    // unchanged while it is read.
    const QByteArray raw = QByteArray::fromRawData(exact.constData(), exact.size());
    for (const QByteArray& text : {exact, roomy, raw})
      EXPECT_NE(ReadSiteWith(true, text).find("ohne Platz"), std::string::npos) << text.toStdString();
  }
}

// Strings the reader gives are shared between objects that repeat them, and a kept parser reads one
// text after another, damaged ones and one nested in another read included, as a fresh one does.
TEST(OnDemandReadTest, RepeatedTextsAreSharedAndKeptParsersReadAsFreshOnes) {
  const QByteArray site = R"({"children": [{"type": "building", "children": [{"type": "floor", "children": [
      {"type": "room", "children": [{"type": "rack", "children": [{"type": "panel", "name": "PP", "ports": [
      {"caption": "1", "cable": "Cat6A"}, {"caption": "2", "cable": "Cat6A"}]}, {"type": "panel", "name": "PP"}]}]}]}]}]})";
  TSite read;
  // The text is an object at the top, so the callback can use doc without a check for null.
  ASSERT_TRUE(ReadJsonText(site, "Test", [&](TJsonSource* doc) { read.ReadJSON(*doc); }));
  // Plain pointers into the site, good only until it is read into again further down.
  std::vector<const TPatchPanel*> devices;
  ForEachNode<const TDocNode>(read, [&](const TDocNode& n) {
    if (const auto* panel = dynamic_cast<const TPatchPanel*>(&n)) devices.push_back(panel);
  });
  ASSERT_EQ(devices.size(), 2U);
  EXPECT_EQ(devices[0]->Name, u"PP");
  // Equal addresses show that both names use one buffer; comparing the texts would pass with
  // separate copies as well.
  EXPECT_EQ(devices[0]->Name.constData(), devices[1]->Name.constData());
  const auto& ports = devices[0]->Ports();
  ASSERT_EQ(ports.size(), 2U);
  EXPECT_EQ(ports[0]->CableType(), u"Cat6A");
  EXPECT_EQ(ports[1]->CableType(), u"Cat6A");
  EXPECT_EQ(ports[1]->Caption(), u"2");

  // Each damaged text is followed by a good one, so state left behind by a failure would show in
  // the next result.
  const std::vector<QByteArray> texts = {site, R"({"name": )", R"({"name": "klein"})", "", site, R"([1, 2])"};
  std::vector<std::string> fresh;
  // These results are taken before the parser is kept, as they are the measure for the reads that
  // follow.
  for (const QByteArray& t : texts) fresh.push_back(ReadSiteWith(true, t));
  // Stays in force to the end of the test, so the nested read below runs with a kept parser too.
  TKeepJsonParser keep;
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(ReadSiteWith(true, texts[i]), fresh[i]) << i;

  std::string inner;
  const bool ok = ReadJsonText(site, "Test", [&](TJsonSource* doc) {
    // The inner read comes before the outer document is used. If both shared one parser, the inner
    // text would replace the outer one and the next line would fail or read the wrong data.
    inner = ReadSiteWith(true, R"({"name": "innen"})");
    read.ReadJSON(*doc);
  });
  EXPECT_TRUE(ok);
  EXPECT_NE(inner.find("innen"), std::string::npos);
  // A last read shows that the nesting left the kept parser in working order.
  EXPECT_EQ(ReadSiteWith(true, site), fresh[0]);
}
