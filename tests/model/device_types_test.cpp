// Device types and the type library: JSON form, image, display text, lookup and the modified flag.
#include "ModelTestUtil.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using Keys = std::vector<std::string>;

// The optional pairs are "manufacturer" and "notes", left out while empty. "name" is written even
// when empty, and the id is the one the constructor generated.
TEST(DeviceTypeJson, NewTypeWritesDefaultsWithoutOptionalPairs) {
  TDeviceType type;
  const TJson j = type.ToJSON();
  EXPECT_EQ(KeysOf(j), (Keys{"id", "name", "kind", "width", "he", "ports", "imageWithEars"}));
  EXPECT_EQ(j["id"], Utf8(type.Id));
  EXPECT_EQ(j["kind"], 0);
  EXPECT_EQ(j["width"], "19\"");
  EXPECT_EQ(j["he"], 1);
  EXPECT_EQ(j["ports"], 24);
  EXPECT_EQ(j["imageWithEars"], true);
}

// Compares the exact text, so a change in key order, indentation or the number behind a kind is
// noticed: pkSwitch is stored as 2, and the inch sign is escaped in the width.
TEST(DeviceTypeJson, FullTypeDump) {
  TDeviceType type;
  type.Id = "{T}";
  type.Name = "SW-48";
  type.Manufacturer = "Acme";
  type.Notes = "PoE";
  type.Kind = pkSwitch;
  type.Width = rw10;
  type.HeightHE = 2;
  type.PortCount = 48;
  type.ImageWithEars = false;
  type.SetImage(QByteArray("img"), ".png");  // ToJSON itself writes no image
  EXPECT_EQ(type.ToJSON().dump(2), R"({
  "id": "{T}",
  "name": "SW-48",
  "manufacturer": "Acme",
  "notes": "PoE",
  "kind": 2,
  "width": "10\"",
  "he": 2,
  "ports": 48,
  "imageWithEars": false
})");
}

// Sets values that differ from the defaults, since a field the reader skipped would otherwise look
// right by chance. The id is part of the comparison and must be taken over as well.
TEST(DeviceTypeJson, RoundTrip) {
  TDeviceType type;
  type.Name = "LWL 12";
  type.Manufacturer = "M";
  type.Kind = pkFiber;
  type.Width = rw10;
  type.HeightHE = 3;
  type.PortCount = 12;
  type.ImageWithEars = false;
  TDeviceType copy;
  copy.FromJSON(type.ToJSON());
  EXPECT_EQ(copy.ToJSON(), type.ToJSON());
}

struct ReadCase {
  const char* Name;
  const char* json;
  TPanelKind kind;
  TRackWidth width;
  int height;
  int ports;
};

class DeviceTypeReadTest : public ::testing::TestWithParam<ReadCase> {};

// The fields start away from their defaults, which shows that a missing pair resets the value and
// does not keep it. With an empty object, pkFiber becomes pkCopper, 10 inch becomes 19 inch,
// height 5 becomes 1, and the 24 ports of a new type become 0.
TEST_P(DeviceTypeReadTest, DefaultsAndClamps) {
  TDeviceType type;
  type.Kind = pkFiber;
  type.Width = rw10;
  type.HeightHE = 5;
  type.FromJSON(ParseJson(GetParam().json));
  EXPECT_EQ(type.Kind, GetParam().kind);
  EXPECT_EQ(type.Width, GetParam().width);
  EXPECT_EQ(type.HeightHE, GetParam().height);
  EXPECT_EQ(type.PortCount, GetParam().ports);
}

// Heights are held to 1..10 and port counts to 0..96, so 11 becomes 10 and 120 becomes 96. A kind
// outside the list becomes pkOther on both sides; -2 is not raised to 0, which would mean copper.
// The width must match the text with the inch sign exactly, otherwise it is 19 inch.
INSTANTIATE_TEST_SUITE_P(
    Objects, DeviceTypeReadTest,
    ::testing::Values(ReadCase{"Empty", R"({})", pkCopper, rw19, 1, 0},  // missing "ports" gives 0, not 24
                      ReadCase{"PortsAbove96", R"({"ports": 120})", pkCopper, rw19, 1, 96},
                      ReadCase{"PortsNegative", R"({"ports": -1})", pkCopper, rw19, 1, 0},
                      ReadCase{"HeightZero", R"({"he": 0})", pkCopper, rw19, 1, 0},
                      ReadCase{"HeightEleven", R"({"he": 11})", pkCopper, rw19, 10, 0},
                      ReadCase{"KindSeven", R"({"kind": 7})", pkOther, rw19, 1, 0},
                      ReadCase{"KindNegative", R"({"kind": -2})", pkOther, rw19, 1, 0},
                      ReadCase{"Switch", R"({"kind": 2, "width": "10\"", "he": 2, "ports": 48})", pkSwitch, rw10, 2,
                               48},
                      ReadCase{"WidthWithoutInch", R"({"width": "10"})", pkCopper, rw19, 1, 0},
                      ReadCase{"NumbersAsText", R"({"he": "3", "ports": "16"})", pkCopper, rw19, 3, 16}),
    CaseName());

// A number with a fraction is an error, neither rounded nor replaced by the default, although a
// count that is merely out of range is clamped.
TEST(DeviceTypeJson, FractionalPortsFailTheLoad) {
  TDeviceType type;
  EXPECT_THROW(type.FromJSON(ParseJson(R"({"ports": 24.5})")), ERackoraError);
}

// The steps build on each other. A missing or null id leaves the current one alone, a given id
// replaces it, and an empty text replaces "{GIVEN}" with a newly generated GUID. A type therefore
// does not end up with an empty id by reading.
TEST(DeviceTypeJson, IdRules) {
  TDeviceType type;
  const QString original = type.Id;
  type.FromJSON(ParseJson(R"({"name": "x"})"));
  EXPECT_EQ(type.Id, original);
  type.FromJSON(ParseJson(R"({"id": null})"));
  EXPECT_EQ(type.Id, original);
  type.FromJSON(ParseJson(R"({"id": "{GIVEN}"})"));
  EXPECT_EQ(type.Id, "{GIVEN}");
  type.FromJSON(ParseJson(R"({"id": ""})"));
  EXPECT_TRUE(IsGuidText(type.Id)) << type.Id.toStdString();
}

// "before" is the flag ahead of reading and "after" the expected result; when they are equal, the
// JSON value must have had no effect.
struct EarsCase {
  const char* Name;
  const char* json;
  bool before;
  bool after;
};

class ImageWithEarsReadTest : public ::testing::TestWithParam<EarsCase> {};

// Only a JSON boolean changes the flag. Texts and numbers are not converted, and a missing pair
// keeps the current value, whereas kind, width, height and ports fall back to fixed defaults.
TEST_P(ImageWithEarsReadTest, TakenOnlyFromTruthValues) {
  TDeviceType type;
  type.ImageWithEars = GetParam().before;
  type.FromJSON(ParseJson(GetParam().json));
  EXPECT_EQ(type.ImageWithEars, GetParam().after) << GetParam().json;
}

// The starting value is chosen so that a wrong conversion would show: the text "false" and the
// number 0 start from true, and null starts from false, where a default of true would be noticed.
INSTANTIATE_TEST_SUITE_P(Objects, ImageWithEarsReadTest,
                         ::testing::Values(EarsCase{"MissingKeepsTrue", R"({})", true, true},
                                           EarsCase{"MissingKeepsFalse", R"({})", false, false},
                                           EarsCase{"False", R"({"imageWithEars": false})", true, false},
                                           EarsCase{"True", R"({"imageWithEars": true})", false, true},
                                           EarsCase{"TextIgnored", R"({"imageWithEars": "false"})", true, true},
                                           EarsCase{"NumberIgnored", R"({"imageWithEars": 0})", true, true},
                                           EarsCase{"NullIgnored", R"({"imageWithEars": null})", false, false}),
                         CaseName());

// Data without this pair reads as true only because a new type starts with true; the reader itself
// supplies no default.
TEST(DeviceTypeJson, NewTypeWithoutEarsPairKeepsTrue) {
  TDeviceType type;
  type.FromJSON(ParseJson(R"({"id": "{A}", "name": "n"})"));
  EXPECT_TRUE(type.ImageWithEars);
}

// ---- Image --------------------------------------------------------------------------------------

struct ExtCase {
  const char* Name;
  const char* ext;
  const char* stored;
};

class SetImageTest : public ::testing::TestWithParam<ExtCase> {};

// The entry name is "types/", the id and the stored extension, so a change of extension changes
// the name as well. An extension in capitals is stored in small letters, and a missing one becomes
// ".png".
TEST_P(SetImageTest, LowerCaseExtensionAndEntryName) {
  TDeviceType type;
  type.Id = "{ID-1}";
  // The cache is filled before SetImage, because new image bytes must drop the picture decoded
  // from the old ones.
  type.SetImageCache(std::make_shared<QImage>(1, 1, QImage::Format_ARGB32));
  type.SetImage(QByteArray("bytes"), GetParam().ext);
  EXPECT_TRUE(type.HasImage());
  EXPECT_EQ(type.ImageData(), QByteArray("bytes"));
  EXPECT_EQ(type.ImageExt(), GetParam().stored);
  EXPECT_EQ(type.ImageFileName(), QString("types/{ID-1}") + GetParam().stored);
  EXPECT_EQ(type.ImageCache(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Extensions, SetImageTest,
                         ::testing::Values(ExtCase{"PngInCapitals", ".PNG", ".png"},
                                           ExtCase{"MissingIsPng", "", ".png"}, ExtCase{"JpgMixedCase", ".Jpg", ".jpg"},
                                           ExtCase{"Gif", ".gif", ".gif"}),
                         CaseName());

// Image bytes, extension and cache go together; a cache left behind would still show a picture
// that the type no longer has.
TEST(DeviceTypeImage, ClearImage) {
  TDeviceType type;
  EXPECT_FALSE(type.HasImage());
  type.SetImage(QByteArray("bytes"), ".png");
  type.SetImageCache(std::make_shared<QImage>(1, 1, QImage::Format_ARGB32));
  type.ClearImage();
  EXPECT_FALSE(type.HasImage());
  EXPECT_EQ(type.ImageExt(), "");
  EXPECT_EQ(type.ImageCache(), nullptr);
}

// A slash in the id would add a folder level to the entry name; it becomes "_", so "a/b" gives
// "a_b".
TEST(DeviceTypeImage, EntryNameUsesSafeFileName) {
  TDeviceType type;
  type.Id = "a/b";
  type.SetImage(QByteArray("x"), ".png");
  EXPECT_EQ(type.ImageFileName(), "types/a_b.png");
}

TEST(DeviceTypeAssign, CopiesFieldsAndImageButNotCache) {
  TDeviceType src;
  src.Name = "N";
  src.Manufacturer = "M";
  src.Notes = "O";
  src.Kind = pkSwitch;
  src.Width = rw10;
  src.HeightHE = 2;
  src.PortCount = 16;
  src.ImageWithEars = false;
  src.SetImage(QByteArray("img"), ".jpg");
  src.SetImageCache(std::make_shared<QImage>(1, 1, QImage::Format_ARGB32));
  TDeviceType dst;
  dst.Assign(src);
  EXPECT_EQ(dst.ToJSON(), src.ToJSON());  // id included
  EXPECT_EQ(dst.ImageData(), src.ImageData());
  EXPECT_EQ(dst.ImageExt(), ".jpg");
  EXPECT_EQ(dst.ImageCache(), nullptr);

  // The target still holds an image here, so this step shows that a source without one clears it
  // and leaves no old bytes or extension.
  TDeviceType plain;
  dst.Assign(plain);
  EXPECT_FALSE(dst.HasImage());
  EXPECT_EQ(dst.ImageExt(), "");
  EXPECT_EQ(dst.Id, plain.Id);
}

// ---- Display text -------------------------------------------------------------------------------

struct TypeTextCase {
  const char* Name;
  TPanelKind kind;
  TRackWidth width;
  int height;
  int ports;
  const char* text;
};

class DeviceTypeDisplayTextTest : public ::testing::TestWithParam<TypeTextCase> {};

// The kind decides whether ports are named, not the count: fiber with 0 ports still says "0
// Ports", while a blank panel with 24 leaves them out. Two blanks stand between the name and the
// bracket.
TEST_P(DeviceTypeDisplayTextTest, PortsOnlyForKindsWithPorts) {
  TDeviceType type;
  type.Name = "Typ";
  type.Kind = GetParam().kind;
  type.Width = GetParam().width;
  type.HeightHE = GetParam().height;
  type.PortCount = GetParam().ports;
  EXPECT_EQ(type.DisplayText(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DeviceTypeDisplayTextTest,
                         ::testing::Values(TypeTextCase{"Copper", pkCopper, rw19, 1, 24, "Typ  (19\", 1 HE, 24 Ports)"},
                                           TypeTextCase{"Switch", pkSwitch, rw10, 2, 8, "Typ  (10\", 2 HE, 8 Ports)"},
                                           TypeTextCase{"FiberWithoutPorts", pkFiber, rw19, 1, 0,
                                                        "Typ  (19\", 1 HE, 0 Ports)"},
                                           TypeTextCase{"Blank", pkBlank, rw19, 1, 24, "Typ  (19\", 1 HE)"},
                                           TypeTextCase{"CableManager", pkCableMgmt, rw10, 2, 24, "Typ  (10\", 2 HE)"},
                                           TypeTextCase{"Other", pkOther, rw19, 3, 0, "Typ  (19\", 3 HE)"}),
                         CaseName());

// ---- Library ------------------------------------------------------------------------------------

TDeviceType* AddType(TTypeLibrary& lib, const QString& name, const QString& id = NewId()) {
  // The library takes over ownership, and the returned pointer only refers to the type inside it.
  // Without an explicit id each call generates a new one, since default arguments are evaluated
  // per call.
  auto t = std::make_unique<TDeviceType>();
  t->Name = name;
  t->Id = id;
  return lib.Add(std::move(t));
}

// Equal ids are allowed in the list, and Find returns the one added first. Upper and lower case
// count as different, and an empty id finds nothing, so a panel without a device type does not
// match a type whose id is blank.
TEST(TypeLibrary, FindExactIdOnly) {
  TTypeLibrary lib;
  TDeviceType* blank = AddType(lib, "leer", "");
  TDeviceType* a = AddType(lib, "A", "{ABC}");
  TDeviceType* dup = AddType(lib, "A2", "{ABC}");
  EXPECT_EQ(lib.Find(""), nullptr);  // even though a type has an empty id
  EXPECT_NE(blank, nullptr);
  EXPECT_EQ(lib.Find("{ABC}"), a);  // the first of equal ids
  EXPECT_NE(dup, a);
  EXPECT_EQ(lib.Find("{abc}"), nullptr);
  EXPECT_EQ(lib.Find("{XYZ}"), nullptr);
}

// Add and Remove set the flag. Sort and direct changes to a field do not, so code that edits a
// type in place must set the flag itself. Clear resets it even though it empties the list.
TEST(TypeLibrary, ModifiedFlag) {
  TTypeLibrary lib;
  EXPECT_FALSE(lib.Modified);
  TDeviceType* a = AddType(lib, "b");
  EXPECT_TRUE(lib.Modified);
  AddType(lib, "a");
  // Reset by hand, since the two additions have set it and Sort could not be judged otherwise.
  lib.Modified = false;
  lib.Sort();
  EXPECT_FALSE(lib.Modified);
  a->Name = "changed in place";
  EXPECT_FALSE(lib.Modified);
  lib.Remove(a);
  EXPECT_TRUE(lib.Modified);
  EXPECT_EQ(lib.Items().size(), 1u);
  // Remove has just set the flag and one type is left, so Clear has both something to drop and
  // something to reset.
  lib.Clear();
  EXPECT_FALSE(lib.Modified);
  EXPECT_TRUE(lib.Items().empty());
}

// Neither the name order nor an id already present affects Add: the new type goes to the end, and
// sorting is a separate call.
TEST(TypeLibrary, AddKeepsOrderAndDuplicates) {
  TTypeLibrary lib;
  AddType(lib, "b", "{1}");
  AddType(lib, "a", "{1}");
  ASSERT_EQ(lib.Items().size(), 2u);
  EXPECT_EQ(lib.Items()[0]->Name, "b");
  EXPECT_EQ(lib.Items()[1]->Name, "a");
}

// Folding to capitals matters for the underscore: its code is 95, above "Z" at 90 but below "b" at
// 98, so folding to small letters would put "_x" first. The umlaut is not folded to "A" and sorts
// by its own code, 228.
TEST(TypeLibrary, SortByNameIgnoringCaseOfAToZ) {
  TTypeLibrary lib;
  for (const char* name : {"switch", "Blende", "_x", "ärger", "Patch", "blende 2", "Z"}) AddType(lib, name);
  lib.Sort();
  QStringList names;
  for (const auto& t : lib.Items()) names << t->Name;
  // Letters compare as capitals, everything else by code: "Z" < "_x" < "ärger".
  EXPECT_EQ(names, (QStringList{"Blende", "blende 2", "Patch", "switch", "Z", "_x", "ärger"}));
}

// Compares addresses, since two equal but separate libraries would lose changes between callers.
TEST(TypeLibrary, ProcessWideInstance) { EXPECT_EQ(&TypeLibrary(), &TypeLibrary()); }

}  // namespace
