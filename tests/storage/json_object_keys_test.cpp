// The On-Demand reader answers a key that an object holding an array lacks from the keys it noted
// while checking the text, without searching the object. What it reads must stay what the document
// reader reads, and where they differ by design (keys that occur twice, keys written with escapes)
// what the rule of ReadJsonText says: keys matched as written, a repeated key giving its first value
// after the value asked for before.
#include "CaseName.h"
#include "JsonText.h"
#include "JsonTextReader.h"
#include "TestModel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Reads a document as the site file reader does: "replaces", the site, then the device types with
// their image names. The result as JSON text, or "not JSON", or the German message of a failure.
std::string ReadLikeSiteFile(TJsonSource& doc) {
  TJson out = TJson::object();
  // The default differs from any text in the cases, so a missing key cannot pass for one that is
  // present but empty. "(keins)" does the same for the image below.
  out["replaces"] = Utf8(doc.Str("replaces", QStringLiteral("(keiner)")));
  TSite site;
  // The order of the questions is part of the test: "replaces", then "site", then "types". With a
  // repeated key the On-Demand reader's answer depends on what was asked before, so another order
  // here could change the results. The flag records whether the key was found, which an empty site
  // alone would not show.
  out["hasSite"] = doc.Object("site", [&](TJsonSource& obj) { site.ReadJSON(obj); });
  TJson plans = TJson::array();  // the entry names read, which the site's JSON leaves out without the images
  ForEachNode<TDocNode>(site, [&](TDocNode& n) {
    // Ids given in the text are cleared as well, so the comparison says nothing about node ids.
    // This has to happen before ToJSON below, or the made-up ids would differ between the two
    // readings. The ids of device types are not touched and do count.
    n.Id.clear();  // a missing id is made up anew
    if (const auto* floor = dynamic_cast<const TFloor*>(&n)) plans.push_back(Utf8(floor->PlanFile));
  });
  out["site"] = site.ToJSON();
  out["plans"] = std::move(plans);
  TJson types = TJson::array();
  out["hasTypes"] = doc.Objects("types", [&](TJsonSource& element) {
    TDeviceType t;
    t.ReadJSON(element);
    TJson obj = t.ToJSON();
    // "image" is asked for after ReadJSON has taken the other keys, and it is the beginning of
    // "imageWithEars". A reader that matched only the start of a key, or carried on from the wrong
    // place, would give a wrong name here.
    obj["image"] = Utf8(element.Str("image", QStringLiteral("(keins)")));
    types.push_back(std::move(obj));
    return true;
  });
  out["types"] = std::move(types);
  // Both readers' results are compared as this text, so a single difference in a value, a default
  // or the number of children shows up as two unequal strings.
  return out.dump();
}

// Runs the same reading code on either reader, so a difference in the result comes from the reader
// alone. Every outcome becomes a string: the result, "not JSON", "not an object" or an error
// message.
std::string ReadWith(bool onDemand, const QByteArray& text) {
  try {
    std::string result = "not an object";
    if (onDemand) {
      // The return value tells whether the text is JSON at all. A null doc means valid JSON whose
      // top level is no object, and then result keeps its initial text, just as on the document
      // reader's path below.
      const bool ok = ReadJsonText(text, "Test", [&](TJsonSource* doc) {
        if (doc) result = ReadLikeSiteFile(*doc);
      });
      return ok ? result : "not JSON";
    }
    const std::optional<TJson> doc = ParseJson(text, "Test");
    if (!doc) return "not JSON";
    if (!doc->is_object()) return result;
    TDomSource source(*doc);
    return ReadLikeSiteFile(source);
  } catch (const ERackoraError& e) {
    // A failure turns into a comparable result, so the two readers must also agree on the message
    // when a value cannot be read.
    return e.Message().toStdString();
  }
}

// Where a case's text stands in a site file.
enum TPlace { plDocument, plSite, plFloors, plPanels, plPorts };

// Wraps the text of a case in just enough document to put it at the wanted level. For floors,
// panels and ports it lands between the brackets of an array, so it may be several objects
// separated by commas. For the site and the document it must be a single value.
QByteArray Placed(TPlace place, const char* json) {
  const QByteArray text(json);
  // This opens building, floor, room and rack and leaves all four open. The panel case closes
  // those four and the site with five "]}" and then the document with "}". The port case opens a
  // panel too and needs six.
  const QByteArray rack = R"({"type": "building", "children": [{"type": "floor", "id": "{F}", "children": [
      {"type": "room", "children": [{"type": "rack", "children": [)";
  switch (place) {
    case plDocument: return text;
    case plSite: return R"({"site": )" + text + "}";
    case plFloors: return R"({"site": {"children": [{"type": "building", "children": [)" + text + "]}]}}";
    case plPanels: return R"({"site": {"children": [)" + rack + text + "]}]}]}]}]}}";
    case plPorts:
      return R"({"site": {"children": [)" + rack + R"({"type": "panel", "ports": [)" + text + "]}]}]}]}]}]}}";
  }
  // Each enumerator returns inside the switch, so this line only gives the function a return value
  // on the path after it.
  return text;
}

// Json goes through Placed first, so it is a fragment for the level named by Place and need not be
// a whole document. ReadAs is placed at the same level.
struct TKeyCase {
  const char* Name;
  TPlace Place;
  const char* Json;
  // The same text without what the On-Demand reader passes over; null when the document reader
  // reads the text itself alike.
  const char* ReadAs = nullptr;
};
// Lets GoogleTest print the name of a failing case rather than its raw bytes.
std::ostream& operator<<(std::ostream& os, const TKeyCase& c) { return os << c.Name; }
class ObjectKeysTest : public ::testing::TestWithParam<TKeyCase> {};

}  // namespace

// Without ReadAs, both readers must agree on the same text. With it, the On-Demand reader must
// treat the text as if the passed-over keys were not there.
TEST_P(ObjectKeysTest, ReadsWhatTheDocumentReaderReadsOfTheSameText) {
  const TKeyCase& c = GetParam();
  const QByteArray text = Placed(c.Place, c.Json);
  const std::string read = ReadWith(true, text);
  // If a case were mistyped, both readers could answer "not JSON" and the comparison below would
  // hold without testing anything.
  ASSERT_NE(read, "not JSON") << text.toStdString();
  if (c.ReadAs) {
    const QByteArray readAs = Placed(c.Place, c.ReadAs);
    // The first check compares with the document reader on the reduced text. The second has the
    // On-Demand reader read that reduced text too, so a fault that depends on the extra key can be
    // told from one that does not.
    EXPECT_EQ(read, ReadWith(false, readAs));
    EXPECT_EQ(read, ReadWith(true, readAs));
    // Here the document reader gets the full text and has to come to another result. If it agreed,
    // the case would belong in the first group, without ReadAs.
    EXPECT_NE(read, ReadWith(false, text)) << "the case shows nothing the document reader would not";
  } else {
    EXPECT_EQ(read, ReadWith(false, text));
  }
}

INSTANTIATE_TEST_SUITE_P(
    SameAsTheDocument, ObjectKeysTest,
    ::testing::Values(
        TKeyCase{"KeysInReverseOrder", plSite,
                 R"({"children": [{"children": [], "address": "A", "name": "B", "type": "building"}],
                     "contact": "C", "address": "Ad", "short": "S", "notes": "N", "name": "Name", "id": "{S}"})"},
        TKeyCase{"OnlyTheArray", plSite, R"({"children": []})"},
        TKeyCase{"KeysOnlyInsideTheArray", plSite,
                 R"({"children": [{"type": "building", "name": "B", "notes": "i"}]})"},
        TKeyCase{"KeysOnlyInNestedObjects", plSite,
                 R"({"x": {"name": "innen", "children": [1]}, "children": [], "y": [{"notes": "im Feld"}]})"},
        TKeyCase{"KeysOnlyAsValues", plSite, R"({"children": ["name"], "a": "name", "b": {"c": "notes"}})"},
        TKeyCase{"PrefixesAndExtensionsOfAbsentKeys", plSite,
                 R"({"names": "x", "nam": "y", "notesX": "z", "children": [], "shortname": "s", "Name": "N"})"},
        TKeyCase{"PrefixesBesidePresentKeys", plSite,
                 R"({"names": "x", "name": "Name", "childrenX": [{"type": "building", "name": "nein"}],
                     "children": [{"type": "building", "name": "ja"}], "nam": "y", "child": []})"},
        TKeyCase{"EscapedKeyBeforeThePlainOne", plSite, R"({"n\u0061me": "X", "children": [], "name": "Y"})"},
        TKeyCase{"KeysWithEscapedQuotesAndBackslashes", plSite,
                 R"({"na\"me": "x", "children": [], "\"name\"": "y", "name\\": "z", "\\name": "w"})"},
        TKeyCase{"EmptyKey", plSite, R"({"": "leer", "children": [], "name": ""})"},
        TKeyCase{"ArraysOfArrays", plSite,
                 R"({"children": [[{"type": "building"}], {"type": "building", "name": "B",
                     "x": [[1], {"children": [{"type": "floor"}]}]}], "notes": "nach"})"},
        TKeyCase{
            "DeviceTypeAfterThePorts", plPanels,
            R"({"type": "panel", "name": "P", "ports": [{"caption": "1"}, {"caption": "2"}], "deviceType": "{T}"})"},
        TKeyCase{"KeysAfterThePortsDeviceTypeAbsent", plPanels,
                 R"({"type": "panel", "ports": [{"caption": "1"}], "kind": 1, "he": 2})"},
        TKeyCase{"PrefixesOfDeviceType", plPanels,
                 R"({"type": "panel", "deviceTypes": "{A}", "ports": [], "deviceTyp": "{B}", "DeviceType": "{C}"})"},
        TKeyCase{"PrefixesOfPorts", plPanels,
                 R"({"type": "panel", "portsX": [{"caption": "nein"}], "port": [{"caption": "nein"}], "kind": 2})"},
        TKeyCase{"PanelKeysInReverseOrder", plPanels,
                 R"({"ports": [{"plan": {"y": 0.5, "x": 0.25, "floor": "{F}"}, "notes": "n", "caption": "c", "nr": 3}],
                     "deviceType": "{T}", "kind": 2, "width": "10\"", "he": 2, "pos": 5, "notes": "N", "name": "P",
                     "id": "{P}", "type": "panel"})"},
        TKeyCase{"PanelsWithAndWithoutPorts", plPanels,
                 R"({"type": "panel", "name": "A", "ports": [{"caption": "a"}]},
                    {"type": "panel", "name": "B", "deviceType": "{T}"},
                    {"type": "panel", "ports": [], "name": "C"})"},
        TKeyCase{
            "PlanAfterTheChildren", plFloors,
            R"({"type": "floor", "level": "EG", "children": [{"type": "room", "name": "R"}], "plan": "plans/a.png"})"},
        TKeyCase{"PlanAbsentAfterTheChildren", plFloors,
                 R"({"type": "floor", "children": [{"type": "room", "name": "R"}], "planX": "plans/a.png", "pla": "b",
                     "level": "1. OG"})"},
        TKeyCase{"PlanBetweenItsPrefixAndExtension", plFloors,
                 R"({"type": "floor", "planX": "x.png", "plan": "plans/b.png", "children": [], "plans": "c.png"})"},
        TKeyCase{"KeysAfterTheArrayOnEveryLevel", plFloors,
                 R"({"type": "floor", "children": [{"type": "room", "children": [{"type": "rack", "children": [
                     {"type": "panel", "ports": [{"caption": "tief"}], "name": "P"}], "name": "Rack", "he": 12}],
                     "roomno": "0.1"}], "name": "F", "level": "L"})"},
        TKeyCase{"PortsHoldingArrays", plPorts,
                 R"({"tags": [1, 2], "caption": "c", "plan": {"floor": "{F}", "x": 0.5, "y": 0.5}},
                    {"tags": [], "caption": "ohne Plan"},
                    {"caption": "x", "patch": {"device": "{D}", "port": 2, "hops": []}, "trunk": {"port": 1}})"},
        TKeyCase{"PlanHoldingAnArrayFloorAfterIt", plPorts,
                 R"({"plan": {"points": [[0, 1]], "floor": "{F}", "x": 0.1}, "caption": "p"})"},
        TKeyCase{"PlanHoldingAnArrayWithoutFloor", plPorts,
                 R"({"plan": {"points": [], "x": 0.1, "floorX": "{F}"}, "caption": "p"})"},
        TKeyCase{"TypesBeforeTheSite", plDocument,
                 R"({"types": [{"id": "{T}", "name": "Typ", "image": "types/t.png"}], "replaces": "alt.kbsite",
                     "site": {"name": "S", "children": []}})"},
        TKeyCase{"ReplacesAbsentAfterTheTypes", plDocument,
                 R"({"format": "Kabelbuch-Site", "site": {"name": "S"}, "types": [{"id": "{T}", "imageWithEars": true}],
                     "replace": "x", "replacesX": "y"})"},
        TKeyCase{"ImageBesideImageWithEars", plDocument,
                 R"({"site": {}, "types": [{"id": "{A}", "imageWithEars": false, "x": []},
                     {"id": "{B}", "x": [1], "image": "types/b.png", "imageWithEars": true},
                     {"id": "{C}", "images": "c.png", "x": [], "imageWithEar": true}]})"},
        TKeyCase{"SiteWithoutTypes", plDocument, R"({"site": {"children": []}, "saved": "2024"})"}),
    CaseName());

// In these cases the two readers differ on purpose. For RepeatedNameAfterThePorts the On-Demand
// reader must give A, while the document reader must not come to the same result.
// RepeatedSiteAroundTheTypes gives "eins", because "site" is asked for before "types", so the
// search meets the first one. In EscapedKeyAfterThePlainOne the name stays A, since the escaped
// spelling does not match. In OnlyAnEscapedKey the name counts as absent and takes its default. A
// new case here needs a ReadAs without the passed-over key.
INSTANTIATE_TEST_SUITE_P(
    ByTheRule, ObjectKeysTest,
    ::testing::Values(TKeyCase{"RepeatedNameAfterThePorts", plPanels,
                               R"({"type": "panel", "name": "A", "ports": [{"caption": "1"}], "kind": 2, "name": "B"})",
                               R"({"type": "panel", "name": "A", "ports": [{"caption": "1"}], "kind": 2})"},
                      TKeyCase{"RepeatedChildrenBeforeTheLastKeyAskedFor", plSite,
                               R"({"children": [{"type": "building", "name": "B1"}], "name": "S",
                     "children": [{"type": "building", "name": "B2"}], "notes": "N"})",
                               R"({"children": [{"type": "building", "name": "B1"}], "name": "S", "notes": "N"})"},
                      TKeyCase{"RepeatedPlanWrapsToTheFirst", plFloors,
                               R"({"type": "floor", "plan": "plans/a.png", "children": [{"type": "room", "name": "R1"}],
                     "plan": "plans/b.jpg", "level": "L"})",
                               R"({"type": "floor", "plan": "plans/a.png", "children": [{"type": "room", "name": "R1"}],
                     "level": "L"})"},
                      TKeyCase{"RepeatedSiteAroundTheTypes", plDocument,
                               R"({"site": {"name": "eins"}, "types": [{"id": "{A}"}], "site": {"name": "zwei"}})",
                               R"({"site": {"name": "eins"}, "types": [{"id": "{A}"}]})"},
                      TKeyCase{"RepeatedCaptionInAPortHoldingAnArray", plPorts,
                               R"({"caption": "a", "tags": [], "target": "t", "caption": "b"})",
                               R"({"caption": "a", "tags": [], "target": "t"})"},
                      TKeyCase{"EscapedKeyAfterThePlainOne", plSite,
                               R"({"name": "A", "children": [], "n\u0061me": "B"})",
                               R"({"name": "A", "children": []})"},
                      TKeyCase{"OnlyAnEscapedKey", plSite, R"({"n\u0061me": "X", "children": [], "notes": "N"})",
                               R"({"children": [], "notes": "N"})"},
                      TKeyCase{"EscapedDeviceTypeAfterThePorts", plPanels,
                               R"({"type": "panel", "ports": [{"caption": "1"}], "device\u0054ype": "{T}"})",
                               R"({"type": "panel", "ports": [{"caption": "1"}]})"},
                      TKeyCase{"EscapedPlanAfterTheChildren", plFloors,
                               R"({"type": "floor", "children": [], "pl\u0061n": "plans/a.png"})",
                               R"({"type": "floor", "children": []})"}),
    CaseName());

// Many objects holding arrays, each lacking some of the keys asked for, in a text large enough
// that an answer taken from another object's keys would show somewhere.
TEST(ObjectKeysTest, ManyObjectsEachWithItsOwnKeys) {
  // The keys follow from the index: "deviceType" for odd i, "name" unless i is divisible by 3,
  // "notes" and "kind" when it is divisible by 5. Panel 0 thus has neither type nor name, and
  // panel 1 has both. Neighbours always differ in "deviceType", so keys carried over from the
  // panel before would give a wrong answer at once. The pattern repeats every 30 panels.
  QByteArray panels;
  for (int i = 0; i < 300; ++i) {
    // The panel's own brace stays open here and is closed only when the panel is appended below,
    // so that the optional keys can follow the ports.
    QByteArray panel = R"({"type": "panel", "ports": [{"caption": "P)" + QByteArray::number(i) + R"("}])";
    if (i % 2) panel += R"(, "deviceType": "{T)" + QByteArray::number(i) + "}\"";
    if (i % 3) panel += R"(, "name": "N)" + QByteArray::number(i) + "\"";
    // "notes" is an array here although it is read as a text elsewhere, which gives these panels a
    // second array after the ports.
    if (i % 5 == 0) panel += R"(, "notes": [], "kind": 2)";
    panels += panel + "},";
  }
  // Removes the comma after the last panel, which would make the array invalid JSON.
  panels.chop(1);
  const QByteArray text = Placed(plPanels, panels.constData());
  const std::string read = ReadWith(true, text);
  EXPECT_EQ(read, ReadWith(false, text));
  // Equal results alone would not be enough, since both readers could fail with the same message.
  // 299 is odd and not divisible by 3, so the last panel has both a name and a type, and finding
  // them shows that the reading got to the end.
  EXPECT_NE(read.find("\"N299\""), std::string::npos);
  EXPECT_NE(read.find("\"{T299}\""), std::string::npos);
}
