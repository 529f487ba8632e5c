// Blocks of cells in the clipboard's tab-separated form, as spreadsheet programs write and read
// them, and label series.
#include "CaseName.h"
#include "Series.h"
#include "TabText.h"

#include <gtest/gtest.h>

namespace {

// Rows is compared as a whole, so a missing or surplus empty cell fails a case just as wrong text
// does.
struct TParseCase {
  const char* Name;
  QString Text;
  TCellBlock Rows;
};

class ParseTabTextTest : public ::testing::TestWithParam<TParseCase> {};

TEST_P(ParseTabTextTest, GivesTheRowsASpreadsheetMeant) { EXPECT_EQ(ParseTabText(GetParam().Text), GetParam().Rows); }

// A line end closes a row and opens no new one at the end of the text, while an empty line between
// two rows is a row with one empty cell. A quote opens a quoted cell only as the cell's first
// character. Inside it a doubled quote stands for one, and tabs and line breaks are kept as text.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseTabTextTest,
    ::testing::Values(TParseCase{"WindowsLineEnds", "a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
                      TParseCase{"UnixLineEndsAndNoneAtTheEnd", "a\tb\nc\td", {{"a", "b"}, {"c", "d"}}},
                      TParseCase{"OldMacLineEnds", "a\rb\r", {{"a"}, {"b"}}},
                      TParseCase{"EmptyCellsKeepTheirPlace", "\tb\t\r\n", {{"", "b", ""}}},
                      TParseCase{"QuotedCellWithLineBreakTabAndQuote",
                                 "\"zwei\r\nZeilen\"\t\"mit\tTab\"\t\"sagt \"\"hallo\"\"\"\r\n",
                                 {{"zwei\r\nZeilen", "mit\tTab", "sagt \"hallo\""}}},
                      TParseCase{"QuoteInsideAnUnquotedCellIsText", "5\" Rack\tx\r\n", {{"5\" Rack", "x"}}},
                      TParseCase{"Umlauts", "Büro Straße\tÖl\r\n", {{"Büro Straße", "Öl"}}},
                      TParseCase{"EmptyLineInTheMiddle", "a\r\n\r\nb\r\n", {{"a"}, {""}, {"b"}}},
                      TParseCase{"NothingAtAll", "", {}},
                      TParseCase{
                          "UnclosedQuoteRunsToTheEnd", "\"offen\tbis\r\nzum Ende", {{"offen\tbis\r\nzum Ende"}}}),
    CaseName());

TEST(TabTextTest, WritesWhatItReadsBack) {
  const TCellBlock block = {{"E.10-1", "Büro \"Nord\"", ""}, {"mit\tTab", "zwei\r\nZeilen", "Öl"}};
  const QString text = TabText(block);
  // Cells holding a quote, tab or line break are quoted, the others stay bare. The empty last cell
  // survives as the tab before the line end, and the last row gets its line end too.
  EXPECT_EQ(text, "E.10-1\t\"Büro \"\"Nord\"\"\"\t\r\n\"mit\tTab\"\t\"zwei\r\nZeilen\"\tÖl\r\n");
  EXPECT_EQ(ParseTabText(text), block);
}

TEST(TabTextTest, AHugeBlockIsCutAtTheLimits) {
  QString text;
  // 30 tabs before the x make 31 cells in each of 50 rows, so both the limit of 20 rows and that
  // of 10 cells take effect.
  for (int row = 0; row < 50; ++row) text += QString(30, u'\t') + "x\r\n";
  const TCellBlock block = ParseTabText(text, 20, 10);
  ASSERT_EQ(block.size(), 20u);
  EXPECT_EQ(block.front().size(), 10);
}

struct TSeriesCase {
  const char* Name;
  QString First;
  int Step;
  QString Expected;
};

class SeriesTest : public ::testing::TestWithParam<TSeriesCase> {};

TEST_P(SeriesTest, CountsTheLastNumberOnAndKeepsItsWidth) {
  EXPECT_EQ(SeriesText(GetParam().First, GetParam().Step), GetParam().Expected);
}

// The width is a minimum: 0099 plus 2 gives 0101, but A99 grows to A100. In "1.0.14/2A" the 2 is
// counted on, and the 14 and the trailing A stay.
INSTANTIATE_TEST_SUITE_P(
    Labels, SeriesTest,
    ::testing::Values(TSeriesCase{"OutletLabel", "E.10-1", 1, "E.10-2"}, TSeriesCase{"LeadingZero", "A07", 1, "A08"},
                      TSeriesCase{"CarryKeepsTheWidth", "A09", 1, "A10"},
                      TSeriesCase{"GrowsPastItsWidth", "A99", 1, "A100"},
                      TSeriesCase{"LastNumberNotTheFirst", "1.0.14/2A", 3, "1.0.14/5A"},
                      TSeriesCase{"StepZeroIsTheFirst", "PP-01", 0, "PP-01"},
                      TSeriesCase{"NoDigits", "Telefon", 5, "Telefon"}, TSeriesCase{"OnlyDigits", "0099", 2, "0101"},
                      TSeriesCase{"TooManyDigitsStay", "99999999999999999999", 1, "99999999999999999999"}),
    CaseName());

}  // namespace
