// A fresh page with its background, a page drawn in the real fonts, the page file and its name.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "file_size_limit.h"
#include "image_ink.h"
#include "jpeg_markers.h"
#include "qt/cp932.h"
#include "qt/jpeg_image.h"
#include "vcl/application.h"
#include "vcl/qt/pixels.h"
#include "windows/shared/page_files.h"
#include "windows/shared/page_layout.h"

using pw::vcl::QtImage;

namespace {

namespace fs = std::filesystem;
using pw::test::Dark;
using pw::test::InkBounds;

// Only the size is set and nothing is painted. The tests hand such a bitmap to DrawBackground as
// the blank page, or save it where the content does not matter.
TBitmap Blank(int width, int height) {
  TBitmap bitmap;
  bitmap.SetSize(width, height);
  return bitmap;
}

// A TColor holds its bytes as 0xBBGGRR, so 0x0000FF is red, not blue. The brush has to be set
// before the fill, and the right and bottom edges are exclusive, so {0, 0, width, height} covers
// each pixel.
TBitmap Filled(int width, int height, TColor color) {
  TBitmap bitmap = Blank(width, height);
  bitmap.Canvas()->Brush.Color = color;
  bitmap.Canvas()->FillRect({0, 0, width, height});
  return bitmap;
}

// The background is laid at the top left without scaling. A 320 x 240 page shows only that part of
// the 480 x 272 picture; a 480 x 320 page shows all of it and has 48 white rows below.
TEST(DrawBackground, BackgroundIsCutOrPaddedWhite) {
  const TBitmap red = Filled(480, 272, 0x0000FF);
  struct Case {
    int width, height;
    QRect red;
  };
  for (const Case& c :
       {Case{320, 240, QRect(0, 0, 320, 240)}, Case{480, 320, QRect(0, 0, 480, 272)}}) {
    TBitmap page = Blank(c.width, c.height);
    TPicture picture;
    DrawBackground(picture, page, &red, c.width, c.height);
    const QImage& image = QtImage(*picture.Bitmap());
    ASSERT_EQ(image.size(), QSize(c.width, c.height));
    // QRect counts right() and bottom() as the last pixel inside: for 480 x 272 they are 479 and
    // 271. So this reads the last red pixel, and the check below reads row 272, the first white
    // one.
    EXPECT_EQ(image.pixel(c.red.right(), c.red.bottom()), qRgb(255, 0, 0));
    if (c.height > c.red.height()) {
      EXPECT_EQ(image.pixel(0, c.red.bottom() + 1), qRgb(255, 255, 255));
    }
  }
}

// The picture is painted black between two calls with the same arguments. If the second call drew
// over the old content instead of starting anew, the black would remain.
TEST(DrawBackground, StartsFromTheBlankPageEveryTime) {
  TBitmap page = Blank(40, 30);
  TPicture picture;
  DrawBackground(picture, page, nullptr, 40, 30);
  picture.Bitmap()->Canvas()->Brush.Color = clBlack;
  picture.Bitmap()->Canvas()->FillRect({0, 0, 40, 30});
  DrawBackground(picture, page, nullptr, 40, 30);
  // InkBounds gives an empty rectangle when no pixel in the area is dark.
  EXPECT_EQ(InkBounds(QtImage(*picture.Bitmap()), QRect(0, 0, 40, 30), Dark), QRect());
  // The canvas state is reset as well as the pixels: the black brush set above must not carry over
  // into whatever is drawn on this canvas next.
  EXPECT_EQ(picture.Bitmap()->Canvas()->Brush.Style, bsSolid);
  EXPECT_EQ(picture.Bitmap()->Canvas()->Brush.Color, clWhite);
}

// The handed-in page has a usable size, so only the requested one can be refused. Width and height
// are each tried at zero and above the upper limit: 8193 is already too much.
TEST(DrawBackground, RefusesPageSizesOutOfRange) {
  TBitmap page = Blank(10, 10);
  TPicture picture;
  for (const auto& [w, h] :
       std::vector<std::pair<int, int>>{{0, 10}, {10, 0}, {-1, 10}, {8193, 10}, {10, 9000}}) {
    try {
      DrawBackground(picture, page, nullptr, w, h);
      // ADD_FAILURE records the failure and lets the loop try the remaining sizes. An exception of
      // another type is not caught here and fails the test.
      ADD_FAILURE() << w << "x" << h << " was accepted";
    } catch (const EInvalidGraphic& e) {
      // The message has to name the refused size, for example "8193 x 10", since the user sees it.
      EXPECT_NE(std::string(e.what()).find(Format("%d x %d", w, h)), std::string::npos) << e.what();
    }
  }
}

TEST(RealPage, HeaderAndTextLieWhereTheMetricsSay) {
  TBitmap page = Blank(480, 272);
  TPicture picture;
  // This has to come first: it gives the picture a bitmap of the page size, on whose canvas
  // RenderPage then draws.
  DrawBackground(picture, page, nullptr, 480, 272);
  RestText rest(pw::cp932::FromUnicode("AB\r\nあ"));
  RenderPage(rest, 1, *picture.Bitmap()->Canvas(), PageGeometry{480, 272, 2, 16, 0}, nullptr);
  const QImage& image = QtImage(*picture.Bitmap());

  // The header "Page     1": 10 half-width characters of 11 pixels at (2, 2); the word and
  // the digit are inked, the blanks between them are not.
  const QRect header = InkBounds(image, QRect(0, 0, 480, 15), Dark);
  EXPECT_GE(header.left(), 2);
  EXPECT_GE(header.top(), 2);
  EXPECT_LE(header.bottom(), 2 + 11);
  // Half of 11 pixels is not whole, so the areas hold for a character width of 5 or 6. At 6 the
  // word ends before x = 26; at 5 the digit starts at 2 + 9 * 5 = 47. The blank area is therefore
  // x = 26 to 45, and the digit is sought from 47.
  EXPECT_EQ(InkBounds(image, QRect(2 + 4 * 6, 2, 4 * 5, 11), Dark), QRect());
  EXPECT_FALSE(InkBounds(image, QRect(2 + 9 * 5, 2, 12, 11), Dark).isEmpty());

  // "AB" in the two cells from (2, 16), 6 x 12 each; "あ" one line lower, 15 pixels on.
  EXPECT_FALSE(InkBounds(image, QRect(2, 16, 6, 12), Dark).isEmpty());
  EXPECT_FALSE(InkBounds(image, QRect(8, 16, 6, 12), Dark).isEmpty());
  EXPECT_TRUE(QRect(2, 16, 12, 12).contains(InkBounds(image, QRect(0, 15, 480, 15), Dark)));
  const QRect second = InkBounds(image, QRect(0, 31, 480, 241), Dark);
  EXPECT_TRUE(QRect(2, 31, 12, 12).contains(second));
  // Ink wider than 6 pixels shows that the two bytes were drawn as one full-width character and
  // not as two narrow ones.
  EXPECT_GT(second.width(), 6);
  EXPECT_TRUE(rest.IsEmpty());
}

// The folder name holds the process id, so test processes running at the same time do not share
// files. TearDown removes the folder with whatever a test left in it.
class SaveJpegTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("pw_pages_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string File(const std::string& name) const { return (folder_ / name).string(); }
  fs::path folder_;
};

TEST_F(SaveJpegTest, WritesThePageAndDatesItWithTheStartTime) {
  const TBitmap page = Filled(480, 272, 0x808080);
  // The odd second is deliberate input for the check below: file dates of the FAT kind count in
  // steps of two seconds, so 7 is stored as 7 / 2 = 3 and comes back as 6.
  const TDateTime start = EncodeDateTime(2025, 3, 4, 5, 6, 7);
  const std::string name = File("book007.jpg");
  SaveJpeg(page, 80, start, name);
  const auto bytes = ReadFileBytes(name);
  const JpegMarkers m = ParseJpegMarkers(bytes);
  // 0xC0 is the marker of a baseline JPEG frame; a progressive one would have 0xC2.
  EXPECT_EQ(m.sofType, 0xC0);
  EXPECT_EQ(m.width, 480);
  EXPECT_EQ(m.height, 272);
  // The usual JPEG scaling turns quality 80 into 200 - 2 * 80 = 40 percent. The first luminance
  // entry, 16, then becomes (640 + 50) / 100 = 6 in whole numbers.
  EXPECT_EQ(m.quantTables.at(0)[0], (16 * 40 + 50) / 100);  // quality 80
  EXPECT_EQ(pw::ToQImage(pw::DecodeJpeg(bytes.data(), bytes.size())).size(), QSize(480, 272));

  struct stat st {};
  ASSERT_EQ(::stat(name.c_str(), &st), 0);
  std::tm local{};
  // The start time is a local time, so the file's time is converted to local time before its parts
  // are compared. A conversion to UTC would fail in most time zones.
  localtime_r(&st.st_mtime, &local);
  EXPECT_EQ(local.tm_year + 1900, 2025);
  EXPECT_EQ(local.tm_mday, 4);
  EXPECT_EQ(local.tm_hour, 5);
  EXPECT_EQ(local.tm_min, 6);
  EXPECT_EQ(local.tm_sec, 6);
}

// The first page is the larger one and has the higher quality, so the second has to replace a
// longer file. The width read back must be that of the second page.
TEST_F(SaveJpegTest, ReplacesAnExistingFileWhole) {
  const std::string name = File("book001.jpg");
  SaveJpeg(Filled(480, 272, 0x123456), 100, Now(), name);
  SaveJpeg(Blank(16, 8), 80, Now(), name);
  EXPECT_EQ(ParseJpegMarkers(ReadFileBytes(name)).width, 16);
}

// FAT-style dates begin in 1980, so 1970 cannot be stored. The page must still be written without
// an error and keep the time at which it was written.
TEST_F(SaveJpegTest, AStartTimeOutsideTheFileDateRangeLeavesTheWriteTime) {
  const std::string name = File("old.jpg");
  const std::time_t before = std::time(nullptr);
  SaveJpeg(Blank(8, 8), 80, EncodeDateTime(1970, 1, 1, 0, 0, 0), name);
  struct stat st {};
  ASSERT_EQ(::stat(name.c_str(), &st), 0);
  // One second of tolerance allows for a difference between the clock read by time() and the one
  // that stamps files.
  EXPECT_GE(st.st_mtime, before - 1);
}

// The name is passed in code page 932 while the folder is created under its Unicode name. Writing,
// dating and loading each have to convert it: the year 2020 shows that the date reached the same
// file, and LoadFromFile takes the unconverted name again.
TEST_F(SaveJpegTest, NamesInTheCodePageReachTheFileSystemAsItsOwn) {
  const AnsiString folder = folder_.string() + "/" + pw::cp932::FromUnicode("出力");
  fs::create_directory(folder_ / "出力");
  const AnsiString name = OutputFileName(folder, pw::cp932::FromUnicode("本"), 1);
  SaveJpeg(Blank(8, 8), 80, EncodeDateTime(2020, 1, 2, 3, 4, 6), name);
  const fs::path onDisk = folder_ / "出力" / "本001.jpg";
  ASSERT_TRUE(fs::exists(onDisk));
  struct stat st {};
  ASSERT_EQ(::stat(onDisk.c_str(), &st), 0);
  std::tm local{};
  localtime_r(&st.st_mtime, &local);
  EXPECT_EQ(local.tm_year + 1900, 2020);
  TJPEGImage loaded;
  loaded.LoadFromFile(name);
  EXPECT_EQ(loaded.Width(), 8);
}

// The missing folder is not created on the way; the save fails, and the message holds the full
// path so that the user can tell which page it was.
TEST_F(SaveJpegTest, AFileThatCannotBeCreatedNamesIt) {
  const std::string name = File("missing/book001.jpg");
  try {
    SaveJpeg(Blank(8, 8), 80, Now(), name);
    FAIL() << "no error";
  } catch (const EFCreateError& e) {
    EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
  }
  EXPECT_FALSE(fs::exists(name));
}

// A page cut short by a full disk (here a file-size limit) is an error, and what is left in
// the folder is the whole page of the run before, or nothing: never a broken page.
TEST_F(SaveJpegTest, AWriteCutShortLeavesNoBrokenPage) {
  Application->Initialize();  // as the programs start, with the signal that would end them off
  const std::string kept = File("book001.jpg"), fresh = File("book002.jpg");
  const TDateTime start = EncodeDateTime(2024, 6, 7, 8, 9, 10);
  SaveJpeg(Blank(8, 8), 80, start, kept);
  const auto old = ReadFileBytes(kept);
  const TBitmap page = Filled(480, 272, 0x336699);
  for (const std::string& name : {kept, fresh}) {
    // The limit lies 100 bytes above the size of the small old page, so writing can begin but the
    // large page at quality 100 cannot be finished. It ends with each pass of the loop and does
    // not affect the checks that follow.
    FileSizeLimit limit(old.size() + 100);
    EXPECT_THROW(SaveJpeg(page, 100, Now(), name), EFCreateError) << name;
  }
  EXPECT_EQ(ReadFileBytes(kept), old);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder_)) left.push_back(entry.path().string());
  // The listing takes in every entry of the folder, so a partly written helper file left beside
  // the pages would fail here too.
  EXPECT_EQ(left, std::vector<std::string>{kept});
  struct stat st {};
  ASSERT_EQ(::stat(kept.c_str(), &st), 0);
  std::tm local{};
  localtime_r(&st.st_mtime, &local);
  // The old page also keeps its date: the hour is that of the first save, not that of the failed
  // one, which was given Now().
  EXPECT_EQ(local.tm_hour, 8);
}

// Values are held to 0 to 100 before they become a byte. Merely cutting them to 8 bits would turn
// 256 into 0 and 300 into 44.
TEST(JpegQualityByte, SettingsOutsideTheRangeAreHeldToIt) {
  const std::vector<std::pair<int, int>> cases = {{-5, 0},    {0, 0},     {1, 1},     {80, 80},
                                                  {100, 100}, {101, 100}, {256, 100}, {300, 100}};
  for (const auto& [setting, byte] : cases) EXPECT_EQ(JpegQualityByte(setting), byte) << setting;
}

// The number is padded with zeros to three places, the sign included, so -1 gives "-01"; longer
// numbers are not cut. A slash is put after any folder that is not empty, even one that ends in a
// slash, and an empty folder gives a bare name.
TEST(OutputFileName, PatternsWithAndWithoutFolder) {
  struct Case {
    const char* folder;
    const char* prefix;
    int page;
    const char* name;
  };
  const Case cases[] = {
      {"", "book", 7, "book007.jpg"},          {"out", "book", 7, "out/book007.jpg"},
      {"", "book", 1234, "book1234.jpg"},      {"", "book", 42, "book042.jpg"},
      {"", "book", -1, "book-01.jpg"},         {"", "", 5, "005.jpg"},
      {"out/", "book", 1, "out//book001.jpg"}, {"a b", "p q", 3, "a b/p q003.jpg"},
  };
  for (const Case& c : cases) EXPECT_EQ(OutputFileName(c.folder, c.prefix, c.page), c.name);
}

}  // namespace
