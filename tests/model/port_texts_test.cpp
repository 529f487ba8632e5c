// A port's eight texts kept in one block: each length as a run of 7-bit bytes, then the UTF-8
// bytes. Lengths at the byte boundaries of the run, texts of several bytes per character, one text
// changed among the others, copies, and the questions the port answers from the block's bytes.
#include "ModelTestUtil.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <thread>

namespace {

// The tests use these values as indexes into arrays of expected texts, and the order here is also
// the order in which texts are joined for SetAll. If PortTextCount grows, this list must grow too,
// since std::array silently fills missing entries with the zero value.
constexpr std::array<TPortText, PortTextCount> AllTexts = {ptCaption, ptTarget, ptRemote, ptCableType,
                                                           ptColor,   ptVLAN,   ptNotes,  ptPlanFloor};

// The port's getters and setters by name, so that a setter writing another text's place shows.
struct TPortField {
  TPortText Which;
  // Pointers to members, called as (port.*f.Get)(). The outer parentheses are needed because a
  // function call binds more tightly than the .* operator.
  QString (TPort::*Get)() const;
  void (TPort::*Set)(const QString&);
};
// The tests index by Which and not by row, so the order of rows is free, but the three entries of
// a row must belong together. The outer braces are for std::array, the inner ones for the array
// inside it.
const std::array<TPortField, PortTextCount> PortFields = {{
    {ptCaption, &TPort::Caption, &TPort::SetCaption},
    {ptTarget, &TPort::Target, &TPort::SetTarget},
    {ptRemote, &TPort::Remote, &TPort::SetRemote},
    {ptCableType, &TPort::CableType, &TPort::SetCableType},
    {ptColor, &TPort::Color, &TPort::SetColor},
    {ptVLAN, &TPort::VLAN, &TPort::SetVLAN},
    {ptNotes, &TPort::Notes, &TPort::SetNotes},
    {ptPlanFloor, &TPort::PlanFloor, &TPort::SetPlanFloor},
}};

// A different short text for each place, some of several bytes per character.
QString ShortText(TPortText which) {
  // The list is indexed by the enum value, so its order must follow that of AllTexts. As the texts
  // all differ, one that lands in another's place is noticed.
  static const std::array<QString, PortTextCount> texts = {
      QStringLiteral("Dose 1.04"), QStringLiteral("Büro 2"), QStringLiteral("SW-Kern/12"), QStringLiteral("Cat6A"),
      QStringLiteral("Grün"),      QStringLiteral("100"),    QString::fromUtf8("Notiz 😀"), QStringLiteral("{F-1}")};
  return texts[which];
}

// Checks both ways of reading: View must give the exact UTF-8 bytes, Get the decoded string. The
// size is compared first, in bytes, and the caller's label tells which step of a test went wrong.
void ExpectTexts(const TPortTexts& texts, const std::array<QString, PortTextCount>& expected, const char* where) {
  for (const TPortText which : AllTexts) {
    const QByteArray utf8 = expected[which].toUtf8();
    const QUtf8StringView view = texts.View(which);
    EXPECT_EQ(view.size(), utf8.size()) << where << ", text " << int(which);
    // The view is compared with an explicit size because its bytes lie among those of other texts
    // and nothing says where they end except the length.
    EXPECT_TRUE(QByteArrayView(view.data(), view.size()) == utf8) << where << ", text " << int(which);
    EXPECT_EQ(texts.Get(which), expected[which]) << where << ", text " << int(which);
  }
}

// ---- Lengths around the bytes of the length run --------------------------------------------------

struct TLengthCase {
  const char* Name;
  qsizetype Bytes;
};
// GoogleTest prints a parameter through this operator in its messages; without it a struct would
// show up as a dump of its bytes. It has to be in the namespace of the struct to be found.
std::ostream& operator<<(std::ostream& os, const TLengthCase& c) { return os << c.Name; }
class PortTextLengthTest : public ::testing::TestWithParam<TLengthCase> {};

// A text of exactly `bytes` UTF-8 bytes: "ä" (two bytes) as far as it goes, so a length counted in
// characters instead of bytes is wrong, then ASCII.
QString TextOfBytes(qsizetype bytes, char ascii) {
  // A quarter of the byte count in two-byte characters fills about half the bytes, and ASCII fills
  // the rest. For 127 bytes that is 31 times "ä", or 62 bytes, and 65 letters: 96 characters in
  // 127 bytes.
  QString text(bytes / 4, QChar(u'ä'));
  text += QString(bytes - 2 * text.size(), QLatin1Char(ascii));
  return text;
}

}  // namespace

TEST_P(PortTextLengthTest, EveryPlaceHoldsTheLengthAmongTheOthers) {
  const qsizetype bytes = GetParam().Bytes;
  for (const TPortText which : AllTexts) {
    std::array<QString, PortTextCount> expected;
    TPortTexts texts;
    for (const TPortText other : AllTexts) {
      // The place under test gets the long text and the other seven their short ones. The fill
      // letter depends on the place, so two long texts from different rounds are not alike.
      expected[other] = other == which ? TextOfBytes(bytes, static_cast<char>('a' + which)) : ShortText(other);
      // Each call changes a block that already holds the earlier texts, so the lengths and bytes
      // already there have to be carried over.
      texts.Set(other, expected[other]);
    }
    // This guards the helper: if the text did not have exactly the wanted size, the boundary would
    // not be tested at all.
    ASSERT_EQ(expected[which].toUtf8().size(), bytes);
    ExpectTexts(texts, expected, "set one after the other");

    // The same block from the bytes at once, as the reader makes it.
    std::string all;
    // The two containers go together: the bytes are joined without separators in the order of the
    // enum, and the lengths, indexed by the same enum, tell where each text ends. Their sum must
    // equal the number of bytes.
    std::array<std::size_t, PortTextCount> lengths{};
    for (const TPortText t : AllTexts) {
      const QByteArray utf8 = expected[t].toUtf8();
      all.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
      lengths[t] = static_cast<std::size_t>(utf8.size());
    }
    TPortTexts together;
    together.SetAll(all, lengths);
    ExpectTexts(together, expected, "set all at once");
  }
}

// Every text of the same length, so that each of the eight length runs has that many bytes.
TEST_P(PortTextLengthTest, AllEightOfTheLength) {
  const qsizetype bytes = GetParam().Bytes;
  std::array<QString, PortTextCount> expected;
  TPort port;
  for (const TPortField& f : PortFields) {
    // The letters start at 'A' plus the place, so texts of equal length still differ and a wrong
    // offset shows even when every length is right.
    expected[f.Which] = TextOfBytes(bytes, static_cast<char>('A' + f.Which));
    (port.*f.Set)(expected[f.Which]);
  }
  for (const TPortField& f : PortFields) {
    EXPECT_EQ((port.*f.Get)(), expected[f.Which]) << int(f.Which);
    // TextView counts bytes, not characters, so its size is the wanted number even though half of
    // the text is in two-byte characters.
    EXPECT_EQ(port.TextView(f.Which).size(), bytes) << int(f.Which);
  }
}

// With 7 bits of a length in each byte, one byte reaches 127, two reach 16383 and three reach
// 2097151. Each pair of cases stands on both sides of such a step, where the length run becomes a
// byte longer. The last case is far inside the range of four bytes; with all eight texts it makes
// a block of about 50 MB.
INSTANTIATE_TEST_SUITE_P(Lengths, PortTextLengthTest,
                         ::testing::Values(TLengthCase{"Empty", 0}, TLengthCase{"OneByte", 1},
                                           TLengthCase{"LargestOfOneLengthByte", 127},
                                           TLengthCase{"SmallestOfTwoLengthBytes", 128},
                                           TLengthCase{"LargestOfTwoLengthBytes", 16383},
                                           TLengthCase{"SmallestOfThreeLengthBytes", 16384},
                                           TLengthCase{"LargestOfThreeLengthBytes", 2097151},
                                           TLengthCase{"SmallestOfFourLengthBytes", 2097152},
                                           TLengthCase{"SixMegabytes", 6 * 1024 * 1024 + 3}),
                         CaseName());

// ---- Texts beyond ASCII ---------------------------------------------------------------------------

namespace {
struct TUnicodeCase {
  const char* Name;
  QString Text;
};
std::ostream& operator<<(std::ostream& os, const TUnicodeCase& c) { return os << c.Name; }
class PortTextUnicodeTest : public ::testing::TestWithParam<TUnicodeCase> {};
}  // namespace

TEST_P(PortTextUnicodeTest, ComesBackAsSetInEveryPlace) {
  const QString& text = GetParam().Text;
  for (const TPortField& f : PortFields) {
    // A fresh port for each place: the text stands alone in the block, with the other seven empty.
    TPort port;
    (port.*f.Set)(text);
    EXPECT_EQ((port.*f.Get)(), text) << int(f.Which);
    const QUtf8StringView view = port.TextView(f.Which);
    EXPECT_TRUE(QByteArrayView(view.data(), view.size()) == text.toUtf8()) << int(f.Which);
    // Text() counts its columns from 1, so column 1 is the caption and column 7 the notes. The
    // plan floor comes after the notes in the enum and has no column, so it is left out here.
    if (f.Which <= ptNotes) {
      EXPECT_EQ(port.Text(f.Which + 1), text) << int(f.Which);
    }
  }
}

// The text with a NUL inside needs its length of 3 given, or fromUtf16 would stop at the zero; the
// block must likewise go by the length and not by a terminator. 43 times "€" makes 129 bytes from
// 43 characters, so a length counted in characters would come out far too small.
INSTANTIATE_TEST_SUITE_P(Texts, PortTextUnicodeTest,
                         ::testing::Values(TUnicodeCase{"Umlauts", QStringLiteral("Äußere Übergabe öffnen")},
                                           TUnicodeCase{"Emoji", QString::fromUtf8("Kabel 😀🔌 Ende")},
                                           TUnicodeCase{"Cjk", QString::fromUtf8("配線盤 日本語")},
                                           TUnicodeCase{"OnlyAFourByteCharacter", QString::fromUtf8("🔌")},
                                           TUnicodeCase{"NoBreakSpaces", QString::fromUtf16(u"\u00a0\u00a0")},
                                           TUnicodeCase{"NulInside", QString::fromUtf16(u"a\u0000b", 3)},
                                           TUnicodeCase{"ControlCharacters",
                                                        QString::fromUtf16(u"\u0001\t\n\u001f\u007f")},
                                           // 64 × "ä" are 64 characters but 128 bytes: the length needs two bytes.
                                           TUnicodeCase{"SixtyFourTwoByteCharacters", QString(64, QChar(u'ä'))},
                                           TUnicodeCase{"ThreeByteCharactersAcross128Bytes", QString(43, QChar(u'€'))}),
                         CaseName());

// ---- One text changed among the others -----------------------------------------------------------

namespace {
struct TChangeCase {
  const char* Name;
  QString Value;
};
std::ostream& operator<<(std::ostream& os, const TChangeCase& c) { return os << c.Name; }
class PortTextChangeTest : public ::testing::TestWithParam<TChangeCase> {};
}  // namespace

// Starting from texts of every length class (one empty), each place in turn gets the new value;
// the other seven stay as they were.
TEST_P(PortTextChangeTest, LeavesTheOtherSevenAsTheyWere) {
  // The long texts have 127, 200 and 20000 bytes, which need one, two and three length bytes.
  // Short texts and an empty one lie between them, so a change has neighbours of different kinds
  // on both sides.
  const std::array<QString, PortTextCount> start = {
      ShortText(ptCaption),    QString(),         TextOfBytes(200, 'r'), ShortText(ptCableType),
      TextOfBytes(20000, 'c'), ShortText(ptVLAN), TextOfBytes(127, 'n'), ShortText(ptPlanFloor)};
  for (const TPortField& changed : PortFields) {
    // The port is built anew for each changed place, so the effects of one change cannot hide or
    // add to those of another.
    TPort port;
    for (const TPortField& f : PortFields) (port.*f.Set)(start[f.Which]);
    (port.*changed.Set)(GetParam().Value);
    for (const TPortField& f : PortFields)
      EXPECT_EQ((port.*f.Get)(), f.Which == changed.Which ? GetParam().Value : start[f.Which])
          << "changed " << int(changed.Which) << ", read " << int(f.Which);
  }
}

// The values make the block grow as well as shrink. Putting 70000 bytes in place of a short
// caption needs a longer length and moves what follows, while the empty value in place of the
// 20000 bytes does the reverse.
INSTANTIATE_TEST_SUITE_P(Values, PortTextChangeTest,
                         ::testing::Values(TChangeCase{"Empty", QString()}, TChangeCase{"Short", QStringLiteral("x")},
                                           TChangeCase{"NeedsTwoLengthBytes", TextOfBytes(300, 'z')},
                                           TChangeCase{"NeedsThreeLengthBytes", TextOfBytes(70000, 'y')},
                                           TChangeCase{"Emoji", QString::fromUtf8("😀")}),
                         CaseName());

TEST(PortTextField, SetTextOfAColumnChangesOnlyThatText) {
  // Field numbers run from 1 to 7 and stand for the enum value plus one: field 3 changes the
  // remote text, whose value is 2. The plan floor cannot be reached this way and must stay as it
  // was, like the others.
  for (int field = 1; field <= 7; ++field) {
    TPort port;
    for (const TPortField& f : PortFields) (port.*f.Set)(ShortText(f.Which));
    port.SetText(field, QStringLiteral("neu"));
    for (const TPortField& f : PortFields)
      EXPECT_EQ((port.*f.Get)(), int(f.Which) == field - 1 ? QStringLiteral("neu") : ShortText(f.Which))
          << "field " << field << ", read " << int(f.Which);
  }
}

// ---- The block itself ------------------------------------------------------------------------------

TEST(PortTextsBlock, GoesWhenTheLastTextIsCleared) {
  TPortTexts texts;
  EXPECT_TRUE(texts.IsEmpty());
  texts.Set(ptNotes, QString());
  EXPECT_TRUE(texts.IsEmpty()) << "an empty text makes no block";
  for (const TPortText which : AllTexts) texts.Set(which, ShortText(which));
  // The texts are cleared one by one from the front. The block has to stay while at least one text
  // is left, so IsEmpty must still be false before the eighth is cleared and become true right
  // after it.
  for (const TPortText which : AllTexts) {
    EXPECT_FALSE(texts.IsEmpty()) << "before clearing " << int(which);
    texts.Set(which, QString());
  }
  EXPECT_TRUE(texts.IsEmpty());
  // Reading is allowed without a block and gives an empty view for each place.
  for (const TPortText which : AllTexts) EXPECT_TRUE(texts.View(which).isEmpty()) << int(which);

  texts.Set(ptPlanFloor, QStringLiteral("{F}"));
  // SetAll gets no bytes and eight lengths of zero. It must drop the plan floor set just before
  // and not leave an empty block behind.
  texts.SetAll({}, {});
  EXPECT_TRUE(texts.IsEmpty()) << "no bytes at all";
}

TEST(PortTextsBlock, CopiesAreDeep) {
  TPortTexts original;
  for (const TPortText which : AllTexts) original.Set(which, ShortText(which));
  std::array<QString, PortTextCount> expected;
  for (const TPortText which : AllTexts) expected[which] = ShortText(which);

  // Copy construction and copy assignment are separate paths, so both are tried. The assigned
  // object already owns a block, which the assignment has to replace.
  TPortTexts constructed(original);
  TPortTexts assigned;
  assigned.Set(ptCaption, TextOfBytes(5000, 'q'));  // a larger block to be replaced
  assigned = original;
  for (TPortTexts* copy : {&constructed, &assigned}) {
    ExpectTexts(*copy, expected, "the copy");
    // Different addresses show that the bytes were really copied. Changing the copy afterwards,
    // once to a longer text and once to an empty one, must leave the original's bytes alone.
    EXPECT_NE(copy->View(ptCaption).data(), original.View(ptCaption).data()) << "a block of its own";
    copy->Set(ptTarget, QStringLiteral("geändert"));
    copy->Set(ptNotes, QString());
    ExpectTexts(original, expected, "the original after the copy changed");
  }

  // Source and target are the same object here. An assignment that released its own block before
  // copying would lose the texts it is about to read.
  TPortTexts& alias = original;
  original = alias;
  ExpectTexts(original, expected, "after assigning to itself");

  original = TPortTexts();
  EXPECT_TRUE(original.IsEmpty()) << "an empty copy clears";
  ExpectTexts(
      constructed,
      [&] {
        // Starts from the common expectation and applies the two changes made to the copy in the
        // loop above. They must still be there, because clearing the original may not reach a
        // block that the copy owns.
        auto changed = expected;
        changed[ptTarget] = QStringLiteral("geändert");
        changed[ptNotes].clear();
        return changed;
      }(),
      "the copy after the original was cleared");
}

TEST(PortTextsBlock, PortCopiesAreDeep) {
  TPort original;
  for (const TPortField& f : PortFields) (original.*f.Set)(ShortText(f.Which));
  // Two ways to copy a port, the copy constructor and Assign, have to give it texts of its own.
  // Overwriting all eight in the copy must not show in the original.
  TPort copy = original;
  TPort assigned;
  assigned.Assign(original);
  for (TPort* p : {&copy, &assigned}) {
    for (const TPortField& f : PortFields) (p->*f.Set)(QStringLiteral("anders"));
    for (const TPortField& f : PortFields) EXPECT_EQ((original.*f.Get)(), ShortText(f.Which)) << int(f.Which);
  }
}

// ---- The builder the reader fills ---------------------------------------------------------------

TEST(PortTextsBuilder, TextsEndedInOrderAndTheRestEmpty) {
  // The caller gives the texts that are finished and one left open. A builder works in sequence:
  // bytes are appended to the current text, Next ends it and moves on, and Store puts the result
  // into a TPortTexts.
  const auto build = [](const std::vector<std::string>& ended, const std::string& open) {
    TPortTextsBuilder builder;
    for (const std::string& t : ended) {
      builder.Bytes() += t;
      builder.Next();
    }
    builder.Bytes() += open;  // not ended: belongs to no text
    TPortTexts texts;
    // The target already has a colour, so Store must replace the whole content and not just the
    // texts that were ended.
    texts.Set(ptColor, QStringLiteral("alt"));
    builder.Store(texts);
    return texts;
  };

  const TPortTexts some = build({"Dose", "", "Büro"}, "offen");
  // The texts go to the places in enum order. An empty one still uses up its place: "Dose" is the
  // caption, the second text leaves the target empty, and "Büro" is the remote text. The old
  // colour must be gone.
  std::array<QString, PortTextCount> expected{};
  expected[ptCaption] = QStringLiteral("Dose");
  expected[ptRemote] = QStringLiteral("Büro");
  ExpectTexts(some, expected, "three texts ended");

  const TPortTexts none = build({}, "offen");
  EXPECT_TRUE(none.IsEmpty()) << "nothing ended replaces what was there with nothing";

  std::vector<std::string> nine;
  // The sizes are 2, 102, 202 and so on up to 802 bytes, so from the third text on a length takes
  // two bytes. The differing beginnings show which text ended up where.
  for (int i = 0; i < 9; ++i)
    nine.push_back("T" + std::to_string(i) + std::string(static_cast<std::size_t>(i) * 100, '.'));
  const TPortTexts full = build(nine, "");
  for (const TPortText which : AllTexts)
    EXPECT_EQ(full.Get(which), QString::fromStdString(nine[which])) << "a ninth text is none of the eight";

  // The buffer is the thread's and is kept between builders: nothing of the last port leaks in.
  const TPortTexts next = build({"", "neu"}, "");
  // Two texts are ended, the first of them empty, so the target is the only one filled. After the
  // long texts of the full builder, any bytes or lengths left over would show here.
  std::array<QString, PortTextCount> expectedNext{};
  expectedNext[ptTarget] = QStringLiteral("neu");
  ExpectTexts(next, expectedNext, "the builder after a full one");
}

TEST(PortTextsBuilder, ThreadsHaveBuffersOfTheirOwn) {
  // This builder is left unfinished while the other thread runs a complete one. If the two shared
  // a buffer, "dort" would replace or join "hier" before the text here is stored.
  TPortTextsBuilder here;
  here.Bytes() += "hier";
  here.Next();
  TPortTexts there;
  // The thread is joined at once, so reading its result below is no race and both the builder and
  // the result outlive it. A std::thread destroyed without a join would end the program.
  std::thread([&] {
    TPortTextsBuilder builder;
    builder.Bytes() += "dort";
    builder.Next();
    builder.Store(there);
  }).join();
  TPortTexts texts;
  here.Store(texts);
  EXPECT_EQ(texts.Get(ptCaption), u"hier");
  EXPECT_EQ(there.Get(ptCaption), u"dort");
  EXPECT_TRUE(texts.View(ptTarget).isEmpty());
}

// ---- What a port tells from its texts -------------------------------------------------------------

namespace {
struct TBlankCase {
  const char* Name;
  QString Text;
  bool Blank;  // as IsBlank says: every character up to the space
};
std::ostream& operator<<(std::ostream& os, const TBlankCase& c) { return os << c.Name; }
class PortUsedTest : public ::testing::TestWithParam<TBlankCase> {};
}  // namespace

// Only caption, target and remote make a port used, and only when not blank by the rule of
// IsBlank, though the port tests the UTF-8 bytes.
TEST_P(PortUsedTest, CaptionTargetOrRemoteNotBlank) {
  const TBlankCase& c = GetParam();
  // Ties the table to the real function: if IsBlank changes its rule, the test stops here and does
  // not blame the port for a wrong expectation.
  ASSERT_EQ(IsBlank(c.Text), c.Blank) << "the table follows IsBlank";
  for (const TPortField& f : PortFields) {
    TPort port;
    // The cable type gives the port a block without making it used, so IsUsed cannot simply ask
    // whether there are texts. When the cable type is itself the place under test, the next line
    // overwrites it.
    port.SetCableType(QStringLiteral("Cat6"));
    (port.*f.Set)(c.Text);
    const bool counts = f.Which == ptCaption || f.Which == ptTarget || f.Which == ptRemote;
    EXPECT_EQ(port.IsUsed(), counts && !c.Blank) << int(f.Which);
  }
}

// In UTF-8 the bytes of a character beyond ASCII are all 0x80 or higher, so testing bytes gives
// the same answer as testing characters, provided they are compared as unsigned. The no-break
// space is C2 A0; as signed values both bytes would be negative and pass for blanks. Delete is
// 0x7F, above the space, and so counts as text.
INSTANTIATE_TEST_SUITE_P(
    Texts, PortUsedTest,
    ::testing::Values(TBlankCase{"Empty", QString(), true}, TBlankCase{"Spaces", QStringLiteral("   "), true},
                      TBlankCase{"TabsAndLineBreaks", QStringLiteral("\t \r\n\t"), true},
                      TBlankCase{"Nul", QString::fromUtf16(u"\u0000", 1), true},
                      TBlankCase{"UnitSeparator", QString::fromUtf16(u"\u001f"), true},
                      TBlankCase{"NoBreakSpace", QString::fromUtf16(u"\u00a0"), false},
                      TBlankCase{"NoBreakSpaceAmongSpaces", QString::fromUtf16(u"  \u00a0  "), false},
                      TBlankCase{"EmSpace", QString::fromUtf16(u"\u2003"), false},
                      TBlankCase{"Delete", QString::fromUtf16(u"\u007f"), false},
                      TBlankCase{"LetterAmongBlanks", QStringLiteral(" \tx "), false},
                      TBlankCase{"Umlaut", QStringLiteral("ü"), false}),
    CaseName());

namespace {
struct TPlacedCase {
  const char* Name;
  QString Floor;  // the port's
  // The id passed to IsPlacedOn, which may be empty or differ from the port's own in length, case
  // or a single byte.
  QString Asked;
  bool PlacedOn;
};
std::ostream& operator<<(std::ostream& os, const TPlacedCase& c) { return os << c.Name; }
class PortPlacedOnTest : public ::testing::TestWithParam<TPlacedCase> {};
}  // namespace

TEST_P(PortPlacedOnTest, ComparesTheWholeIdExactly) {
  const TPlacedCase& c = GetParam();
  TPort port;
  // With a caption the port has a block even in the cases without a floor, so the answer must come
  // from the length of the floor text and not from the block being absent.
  port.SetCaption(QStringLiteral("Dose"));
  port.SetPlanFloor(c.Floor);
  port.SetNotes(c.Asked);  // the asked id as the next text in the block must not count
  EXPECT_EQ(port.IsPlacedOn(c.Asked), c.PlacedOn);
  EXPECT_EQ(port.IsPlaced(), !c.Floor.isEmpty());
}

// An empty id matches nothing, not even a port without a floor, although the two texts are equal.
// The prefix cases need the lengths compared as well as the bytes: "{F-1" is the beginning of
// "{F-10}". The two emoji differ only in the last of their four bytes, so the comparison has to
// run to the end.
INSTANTIATE_TEST_SUITE_P(
    Floors, PortPlacedOnTest,
    ::testing::Values(TPlacedCase{"Same", QStringLiteral("{F-1}"), QStringLiteral("{F-1}"), true},
                      TPlacedCase{"Other", QStringLiteral("{F-1}"), QStringLiteral("{F-2}"), false},
                      TPlacedCase{"OtherCase", QStringLiteral("{abc}"), QStringLiteral("{ABC}"), false},
                      TPlacedCase{"AskedIsAPrefix", QStringLiteral("{F-10}"), QStringLiteral("{F-1"), false},
                      TPlacedCase{"AskedIsLonger", QStringLiteral("{F-1}"), QStringLiteral("{F-1}x"), false},
                      TPlacedCase{"AskedWithTrailingBlank", QStringLiteral("{F-1}"), QStringLiteral("{F-1} "), false},
                      TPlacedCase{"NotPlacedAskedEmpty", QString(), QString(), false},
                      TPlacedCase{"NotPlaced", QString(), QStringLiteral("{F-1}"), false},
                      TPlacedCase{"PlacedAskedEmpty", QStringLiteral("{F-1}"), QString(), false},
                      TPlacedCase{"Umlauts", QStringLiteral("Geschoss Ä"), QStringLiteral("Geschoss Ä"), true},
                      TPlacedCase{"UmlautAgainstAscii", QStringLiteral("Geschoss Ä"), QStringLiteral("Geschoss A"),
                                  false},
                      TPlacedCase{"Emoji", QString::fromUtf8("E😀"), QString::fromUtf8("E😀"), true},
                      TPlacedCase{"EmojiAgainstAnother", QString::fromUtf8("E😀"), QString::fromUtf8("E😁"), false}),
    CaseName());
