// The settings file's text: a write changes only the lines of the key it sets, and the reader
// reads back what was written; everything else, understood or not, stays byte for byte.
#include "CaseName.h"
#include "IniText.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {
using namespace std::string_view_literals;

// The length comes from the view, so a NUL byte inside a literal is kept; a QByteArray made from
// the bare pointer would end at it.
QByteArray Bytes(std::string_view text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

// One write: Before is the file's text, After the exact text expected once Value is set. Both are
// views, because one row has a NUL byte in the middle, and they refer to literals, which live as
// long as the program.
struct IniWriteCase {
  const char* Name;
  std::string_view Before;
  const char* Section;
  const char* Key;
  const char* Value;
  std::string_view After;
};

class IniWriteTest : public ::testing::TestWithParam<IniWriteCase> {};

TEST_P(IniWriteTest, OnlyTheKeysLinesChangeAndTheValueReadsBack) {
  const IniWriteCase& c = GetParam();
  const std::optional<QByteArray> written = WithIniValue(Bytes(c.Before), c.Section, c.Key, c.Value);
  // No value means that the write was refused. The assertion must stand before the lines that
  // dereference the result.
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(*written, Bytes(c.After));
  // The fallback "fehlt" tells a missing key from an empty one: the row EmptyValue expects "",
  // which a failed lookup would not return.
  EXPECT_EQ(IniValue(*written, c.Section, c.Key, "fehlt"), QString::fromUtf8(c.Value));
}

// A changed value keeps the blanks around it: "Datenordner = /alt  " becomes "Datenordner = /neu
// ". A new key goes below the last key line of its section, before trailing comments and blank
// lines, or directly below the header if there are no keys. A new section is set off by a blank
// line unless the file has no lines yet. Line breaks follow those already in the file. In the
// NulByte row the "[B]" behind the NUL does not count as a section, so a new one is put in front
// of the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWriteTest,
    ::testing::Values(
        IniWriteCase{"ValueChangedInItsLine", "; Notiz\n[Allgemein]\nDatenordner = /alt  \nZusatz=1,2\n"sv, "Allgemein",
                     "Datenordner", "/neu", "; Notiz\n[Allgemein]\nDatenordner = /neu  \nZusatz=1,2\n"sv},
        IniWriteCase{"NamesInOtherCase", "[ allgemein ]\r\nDATENORDNER=\r\n"sv, "Allgemein", "Datenordner", "/ä ö",
                     "[ allgemein ]\r\nDATENORDNER=/ä ö\r\n"sv},
        IniWriteCase{"EmptyValue", "[Darstellung]\nSkin=Hell\n"sv, "Darstellung", "Skin", "",
                     "[Darstellung]\nSkin=\n"sv},
        IniWriteCase{"EveryLineOfAKeyWrittenTwice", "[A]\nK=1\n[B]\nK=x\n[a]\nk=2\n"sv, "A", "K", "3",
                     "[A]\nK=3\n[B]\nK=x\n[a]\nk=3\n"sv},
        IniWriteCase{"AddedAfterTheSectionsLastLine", "[Allgemein]\nA=1\n; Ende\n\n[Darstellung]\nSkin=Hell\n"sv,
                     "Allgemein", "Datenordner", "/d",
                     "[Allgemein]\nA=1\nDatenordner=/d\n; Ende\n\n[Darstellung]\nSkin=Hell\n"sv},
        IniWriteCase{"AddedBelowAHeaderWithoutKeys", "[Fenster]\r\n[Allgemein]\r\n"sv, "Fenster", "Links", "10",
                     "[Fenster]\r\nLinks=10\r\n[Allgemein]\r\n"sv},
        IniWriteCase{"NewSectionAtTheEnd", "[Allgemein]\nA=1\n"sv, "Darstellung", "Skin", "Hell",
                     "[Allgemein]\nA=1\n\n[Darstellung]\nSkin=Hell\n"sv},
        IniWriteCase{"EmptyFile", ""sv, "Darstellung", "Skin", "Hell", "[Darstellung]\nSkin=Hell\n"sv},
        IniWriteCase{"ByteOrderMarkStaysFirst", "\xEF\xBB\xBF"sv, "Darstellung", "Skin", "Hell",
                     "\xEF\xBB\xBF[Darstellung]\nSkin=Hell\n"sv},
        IniWriteCase{"LineBreaksOfTheFile", "[A]\r\nK=1\r\n"sv, "B", "L", "2", "[A]\r\nK=1\r\n\r\n[B]\r\nL=2\r\n"sv},
        IniWriteCase{"LineBreaksOfTheLineBefore", "[A]\rK=1\r"sv, "A", "L", "2", "[A]\rK=1\rL=2\r"sv},
        IniWriteCase{"LastLineWithoutBreak", "[A]\r\nK=1"sv, "A", "L", "2", "[A]\r\nK=1\r\nL=2\r\n"sv},
        // The reader puts the keys below a header without "]" in a section with a broken name.
        IniWriteCase{"HeaderWithoutBracketKept", "[Allgemein]\nA=1\n[Darstellung\nSkin=Alt\n"sv, "Darstellung", "Skin",
                     "Hell", "[Allgemein]\nA=1\n[Darstellung\nSkin=Alt\n\n[Darstellung]\nSkin=Hell\n"sv},
        IniWriteCase{"KeyBeforeAnySectionKept", "K=1\n[A]\n"sv, "A", "K", "2", "K=1\n[A]\nK=2\n"sv},
        IniWriteCase{"CommentedKeyKept", "[A]\n;K=1\n  # K=2\n"sv, "A", "K", "3", "[A]\nK=3\n;K=1\n  # K=2\n"sv},
        IniWriteCase{"HeaderNameOnTheNextLine", "[\n A ]\nK=1\n"sv, "A", "K", "2", "[\n A ]\nK=2\n"sv},
        // The reader stops at a NUL byte; what follows it stays as it is.
        IniWriteCase{"NulByte", "[A]\nK=1\0[B]\nL=1\n"sv, "B", "L", "2", "[A]\nK=1\n\n[B]\nL=2\n\0[B]\nL=1\n"sv},
        // A "[" followed by blank lines only would take a header added after it as its name.
        IniWriteCase{"OpenBracketAtTheEnd", "[A]\nK=1\n  [ \n\n"sv, "B", "L", "2", "[A]\nK=1\n\n[B]\nL=2\n  [ \n\n"sv}),
    CaseName());

// Input that must be refused, because as a line of the file it would mean something else. The
// texts are QString so that the row Nul can carry a real NUL character.
struct IniRefusedCase {
  const char* Name;
  QString Section;
  QString Key;
  QString Value;
};

class IniRefusedTest : public ::testing::TestWithParam<IniRefusedCase> {};

TEST_P(IniRefusedTest, WhatNoLineCanHoldIsNotWritten) {
  const IniRefusedCase& c = GetParam();
  // The text itself would accept a plain value for A and K, so the refusal can only come from the
  // row's own section, key or value.
  EXPECT_FALSE(WithIniValue("[A]\nK=1\n", c.Section, c.Key, c.Value).has_value());
}

// A line break would split the value into two lines, and blanks at its ends would be taken for
// padding around it. "A]" would close the header early, "K=" would move the point where key and
// value are split, and ";K" would turn the line into a comment.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniRefusedTest,
    ::testing::Values(IniRefusedCase{"LineBreak", "A", "K", "a\nb"}, IniRefusedCase{"CarriageReturn", "A", "K", "a\rb"},
                      IniRefusedCase{"Nul", "A", "K", QString("a") + QChar(0) + "b"},
                      IniRefusedCase{"LeadingBlank", "A", "K", " a"}, IniRefusedCase{"TrailingTab", "A", "K", "a\t"},
                      IniRefusedCase{"BracketInSection", "A]", "K", "1"}, IniRefusedCase{"EqualsInKey", "A", "K=", "1"},
                      IniRefusedCase{"CommentKey", "A", ";K", "1"}, IniRefusedCase{"EmptyKey", "A", "", "1"}),
    CaseName());

TEST(IniText, AHeaderWithoutItsBracketSurvivesWrites) {
  const QByteArray original = ReadBytes(RACKORA_FIXTURES "/hostile/ini-missing-bracket-header-mangled.ini");
  // Makes sure the fixture still begins with the broken header; with a repaired one the test would
  // pass without proving anything.
  ASSERT_TRUE(original.startsWith("[Hersteller\n"));
  EXPECT_EQ(IniValue(original, "Allgemein", "Datenordner", {}), "/daten");
  // The result is dereferenced unchecked, since both writes use plain names and values that are
  // expected to be accepted.
  QByteArray text = *WithIniValue(original, "Allgemein", "Datenordner", "/neu");
  text = *WithIniValue(text, "Darstellung", "Skin", "Hell");
  QByteArray expected = original;
  // The expected text is derived from the original bytes, so the comparison covers every line that
  // must stay, the broken header included. If the fixture had no such line, nothing would be
  // replaced here and the comparison would fail.
  expected.replace("Datenordner=/daten\n", "Datenordner=/neu\n");
  // The fixture has to end with a line break and hold no section "Darstellung" of its own for this
  // to be the right ending.
  expected += "\n[Darstellung]\nSkin=Hell\n";
  EXPECT_EQ(text, expected);
}
}  // namespace
