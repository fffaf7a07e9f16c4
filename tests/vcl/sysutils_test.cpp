// Run-time functions: text to number, formatting, the lead-byte test, packed file dates.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <optional>

#include "vcl/sysutils.h"

namespace {

// Checks run-time functions against fixed expected values. The table of texts is run through both
// StrToInt and StrToIntDef, so a text that makes the first throw must make the second return its
// default. File dates are covered in two stages: the packed number is compared with its bit
// fields, then FileSetDate applies such a number to a real temporary file and the times are read
// back. Zero links the two: packing gives it for a date outside its range, and setting it fails.
struct NumberCase {
  const char* text;
  std::optional<int> value;  // none: the text is not a whole number
};

// Hexadecimal texts may fill all 32 bits, so $FFFFFFFF is -1, while decimal ones must fit a signed
// int. Blanks are accepted in front, but not a tab, a blank after the sign or one at the end.
const NumberCase kNumbers[] = {
    {"0", 0},
    {"42", 42},
    {"-4", -4},
    {"+4", 4},
    {" 7", 7},
    {"   -7", -7},
    {"007", 7},
    {"$1F", 31},
    {"0x1F", 31},
    {"0X1f", 31},
    {"x1F", 31},
    {"X1F", 31},
    {"-$1F", -31},
    {"$FFFFFFFF", -1},
    {"$80000000", -2147483647 - 1},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    {"2147483648", {}},
    {"-2147483649", {}},
    {"99999999999", {}},
    {"$100000000", {}},
    {"", {}},
    {" ", {}},
    {"7 ", {}},
    {"a", {}},
    {"1a", {}},
    {"$", {}},
    {"0x", {}},
    {"-", {}},
    {"1.5", {}},
    {"\t7", {}},
    {"- 7", {}},
    {"$G", {}},
};

TEST(StrToInt, TableOfTexts) {
  for (const NumberCase& c : kNumbers) {
    if (c.value) {
      EXPECT_EQ(StrToInt(c.text), *c.value) << '"' << c.text << '"';
      EXPECT_EQ(StrToIntDef(c.text, 99), *c.value) << '"' << c.text << '"';
    } else {
      EXPECT_THROW(StrToInt(c.text), EConvertError) << '"' << c.text << '"';
      EXPECT_EQ(StrToIntDef(c.text, 99), 99) << '"' << c.text << '"';
    }
  }
}

TEST(IntToStr, RoundTripsWithStrToInt) {
  for (int value : {0, 1, -1, 480, -2147483647 - 1, 2147483647})
    EXPECT_EQ(StrToInt(IntToStr(value)), value);
  EXPECT_EQ(IntToStr(-42), "-42");
}

TEST(Format, PrintfStyle) {
  EXPECT_EQ(Format("Page %5d", 1), "Page     1");
  // The width counts the sign, so -1 in %03d gives "-01".
  EXPECT_EQ(Format("%s%03d.jpg", "book", -1), "book-01.jpg");
  EXPECT_EQ(Format("%d x %d", 480, 272), "480 x 272");
  EXPECT_EQ(Format("%s", std::string(1000, 'x').c_str()).size(), 1000u);
}

TEST(ByteType, LeadAndTrailBytesOfCodePage932) {
  // 82 and E0 are lead bytes, so the 40 after E0 is a trail byte although alone it is '@'.
  const std::string text = "a\x82\xa0\xe0\x40\x80\xfd";
  const TMbcsByteType expected[] = {mbSingleByte, mbLeadByte,   mbTrailByte, mbLeadByte,
                                    mbTrailByte,  mbSingleByte, mbSingleByte};
  for (std::size_t i = 0; i < text.size(); ++i) EXPECT_EQ(ByteType(text, i + 1), expected[i]) << i;
}

TEST(FileDate, PacksLocalDateAndTimeWithEvenSeconds) {
  // The year counts from 1980 and the seconds in steps of two: 2006 is stored as 26, and second 31
  // as 15.
  EXPECT_EQ(
      DateTimeToFileDate(EncodeDateTime(2006, 2, 19, 13, 45, 31)),
      static_cast<std::int32_t>((26u << 9 | 2u << 5 | 19u) << 16 | (13u << 11 | 45u << 5 | 15u)));
  EXPECT_EQ(DateTimeToFileDate(EncodeDateTime(1980, 1, 1, 0, 0, 0)), (1 << 5 | 1) << 16);
  // Seven bits of year reach 1980 + 127 = 2107; 2108 does not fit and gives 0.
  EXPECT_NE(DateTimeToFileDate(EncodeDateTime(2107, 12, 31, 23, 59, 58)), 0);
  EXPECT_EQ(DateTimeToFileDate(EncodeDateTime(1979, 12, 31, 23, 59, 59)), 0);
  EXPECT_EQ(DateTimeToFileDate(EncodeDateTime(2108, 1, 1, 0, 0, 0)), 0);
  EXPECT_EQ(DateTimeToFileDate(0.0), 0);  // 1899-12-30
}

class FileSetDateTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time off each other's file.
    path_ = (std::filesystem::temp_directory_path() / ("pw_filedate_" + std::to_string(::getpid())))
                .string();
    std::FILE* f = std::fopen(path_.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
  }
  void TearDown() override { std::remove(path_.c_str()); }
  struct stat Stat() const {
    struct stat st {};
    ::stat(path_.c_str(), &st);
    return st;
  }
  std::string path_;
};

TEST_F(FileSetDateTest, SetsOnlyTheLastWriteTime) {
  const struct stat before = Stat();
  const TDateTime start = EncodeDateTime(2024, 7, 1, 10, 20, 33);
  ASSERT_EQ(FileSetDate(path_, DateTimeToFileDate(start)), 0);
  const struct stat after = Stat();
  std::tm local{};
  localtime_r(&after.st_mtime, &local);
  // tm_year counts from 1900 and tm_mon from 0, so 2024 and July read 124 and 6.
  EXPECT_EQ(local.tm_year, 124);
  EXPECT_EQ(local.tm_mon, 6);
  EXPECT_EQ(local.tm_mday, 1);
  EXPECT_EQ(local.tm_hour, 10);
  EXPECT_EQ(local.tm_min, 20);
  EXPECT_EQ(local.tm_sec, 32);  // rounded down to even
  EXPECT_EQ(after.st_atim.tv_sec, before.st_atim.tv_sec);
}

TEST_F(FileSetDateTest, ZeroOrAMissingFileFailsAndChangesNothing) {
  const struct stat before = Stat();
  EXPECT_NE(FileSetDate(path_, 0), 0);
  EXPECT_EQ(Stat().st_mtime, before.st_mtime);
  EXPECT_NE(FileSetDate(path_ + ".missing", DateTimeToFileDate(Now())), 0);
}

TEST(Now, IsTheLocalWallClock) {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  const TDateTime expected = EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                            local.tm_hour, local.tm_min, local.tm_sec);
  // A TDateTime counts days, so the tolerance is five seconds.
  EXPECT_NEAR(Now(), expected, 5.0 / 86400);
}

}  // namespace
