// Background pictures read from files: as large as the largest page, and no larger.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

#include "cocoa/image.h"
#include "cocoa/qt/qt_access.h"
#include "jpeg_fixtures.h"

using pw::cocoa::NSStringFrom;

namespace {

// The file closes when this function returns, so its bytes are written out before the path reaches
// a reader. A failed open is reported with EXPECT, since ASSERT can be used only in functions that
// return nothing.
QString Saved(const QTemporaryDir& folder, const char* name,
              const std::vector<unsigned char>& bytes) {
  const QString path = folder.filePath(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  return path;
}

// Its pixels take 256 MB, twice what Qt's readers allow by default.
TEST(PictureFile, APictureAsLargeAsTheLargestPageLoads) {
  QTemporaryDir folder;
  JpegFixture jpeg;
  // Both sides are exactly at the limit, so the size check has to let equality pass.
  jpeg.width = jpeg.height = NSImage::kMaxSide;
  const auto image =
      NSImage::initWithContentsOfFile(NSStringFrom(Saved(folder, "page.jpg", MakeJpeg(jpeg))));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->size().width, NSImage::kMaxSide);
  EXPECT_EQ(image->size().height, NSImage::kMaxSide);
}

TEST(PictureFile, LargerPicturesAndWhatIsNoFileAreRefused) {
  QTemporaryDir folder;
  JpegFixture jpeg;
  // The declared size is changed after encoding, which spares the test from producing a picture of
  // 16384 by 16384.
  const QString huge = Saved(folder, "huge.jpg", WithDeclaredSize(MakeJpeg(jpeg), 16384, 16384));
  const QString pipe = folder.filePath("pipe.png");
  // Opening a pipe that nobody writes to blocks, and /dev/zero has no end, so a loader that read
  // first and checked later would hang here.
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  for (const QString& path : {huge, pipe, folder.path(), QString("/dev/zero")})
    EXPECT_FALSE(NSImage::initWithContentsOfFile(NSStringFrom(path))) << path.toStdString();
}

}  // namespace
