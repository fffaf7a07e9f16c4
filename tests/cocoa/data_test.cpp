// Writing data to files: atomically, or not at all.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

#include "foundation.h"

namespace {

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

NSData Bytes(qsizetype count, char value) { return NSData(QByteArray(count, value)); }

// While it lives, a file cannot grow past limit bytes: a write beyond fails as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit reduced = saved_;
    reduced.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &reduced);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

TEST(NSDataTest, AtomicWriteReplacesTheWholeFile) {
  QTemporaryDir folder;
  const QString path = folder.filePath("page.jpg");
  ASSERT_TRUE(Bytes(5000, 'a').writeToFile_atomically(NSString(path), true));
  ASSERT_TRUE(Bytes(10, 'b').writeToFile_atomically(NSString(path), true));
  EXPECT_EQ(Contents(path), QByteArray(10, 'b'));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"page.jpg"});
}

TEST(NSDataTest, WriteIntoAMissingFolderFailsAndMakesNothing) {
  QTemporaryDir folder;
  const QString path = folder.filePath("missing/page.jpg");
  EXPECT_FALSE(Bytes(10, 'a').writeToFile_atomically(NSString(path), true));
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_FALSE(Bytes(10, 'a').writeToFile_atomically(NSString(path), false));
}

TEST(NSDataTest, FailedWriteLeavesTheOldFileAndNoTemporaryOne) {
  QTemporaryDir folder;
  const QString path = folder.filePath("page.jpg");
  ASSERT_TRUE(Bytes(100, 'a').writeToFile_atomically(NSString(path), true));
  bool written = true;
  {
    FileSizeLimit limit(1000);
    written = Bytes(50000, 'b').writeToFile_atomically(NSString(path), true);
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(Contents(path), QByteArray(100, 'a'));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"page.jpg"});
}

}  // namespace
