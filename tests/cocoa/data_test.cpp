// Writing data to files: atomically, or not at all.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "cocoa/foundation.h"
#include "cocoa/qt/qt_access.h"
#include "file_size_limit.h"
#include "mac_program_start.h"

using pw::cocoa::NSDataFrom;
using pw::cocoa::NSStringFrom;
using pw::cocoa::QBytesOf;

namespace {

// A file that cannot be opened reads as empty, so the callers compare with contents that are not
// empty.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

NSData Bytes(qsizetype count, char value) { return NSDataFrom(QByteArray(count, value)); }

TEST(NSDataTest, AtomicWriteReplacesTheWholeFile) {
  QTemporaryDir folder;
  const QString path = folder.filePath("page.jpg");
  ASSERT_TRUE(Bytes(5000, 'a').writeToFile_atomically(NSStringFrom(path), true));
  // The second write is shorter than the first: anything left of the 5000 old bytes would show
  // after the 10 new ones.
  ASSERT_TRUE(Bytes(10, 'b').writeToFile_atomically(NSStringFrom(path), true));
  EXPECT_EQ(Contents(path), QByteArray(10, 'b'));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"page.jpg"});
}

TEST(NSDataTest, WriteIntoAMissingFolderFailsAndMakesNothing) {
  QTemporaryDir folder;
  const QString path = folder.filePath("missing/page.jpg");
  EXPECT_FALSE(Bytes(10, 'a').writeToFile_atomically(NSStringFrom(path), true));
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_FALSE(Bytes(10, 'a').writeToFile_atomically(NSStringFrom(path), false));
}

// Page-sized writes, from what fits a write buffer to more than one, cut by a file-size limit
// as a full disk cuts them: none is reported written and the old page stays byte for byte.
TEST(NSDataTest, FailedWriteLeavesTheOldFileAndNoTemporaryOne) {
  StartAsTheMacProgramDoes();
  QTemporaryDir folder;
  const QString path = folder.filePath("page.jpg");
  const QByteArray old(3000, 'a');
  for (qsizetype size : {2 * 1024, 9 * 1024, 16 * 1024, 50 * 1024}) {
    SCOPED_TRACE(size);
    ASSERT_TRUE(NSDataFrom(old).writeToFile_atomically(NSStringFrom(path), true));
    // Starts as true, so the check below passes only if the write itself returned false.
    bool written = true;
    {
      // The limit must end with this block: the next round first writes the 3000 old bytes again,
      // which is more than 1000.
      FileSizeLimit limit(1000);
      written = Bytes(size, 'b').writeToFile_atomically(NSStringFrom(path), true);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(Contents(path), old);
    // Hidden files are listed too, so a leftover temporary file with a leading dot would be found.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"page.jpg"});
  }
}

TEST(NSDataTest, FailedWriteInPlaceIsReportedToo) {
  StartAsTheMacProgramDoes();
  QTemporaryDir folder;
  const QString path = folder.filePath("page.jpg");
  FileSizeLimit limit(1000);
  // Writing in place gives no promise about the old contents, so only the reported result is
  // checked.
  EXPECT_FALSE(Bytes(9 * 1024, 'b').writeToFile_atomically(NSStringFrom(path), false));
}

TEST(NSDataTest, ReadsOnlyRegularFiles) {
  QTemporaryDir folder;
  const QString file = folder.filePath("text.txt"), pipe = folder.filePath("pipe.txt");
  ASSERT_TRUE(Bytes(10, 'x').writeToFile_atomically(NSStringFrom(file), true));
  // Opening a pipe for plain reading waits until some program opens it for writing, and /dev/zero
  // never ends. Reading either as an ordinary file would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const auto data = NSData::dataWithContentsOfFile(NSStringFrom(file));
  ASSERT_TRUE(data);
  EXPECT_EQ(QBytesOf(*data), QByteArray(10, 'x'));
  for (const QString& path :
       {pipe, folder.path(), folder.filePath("missing"), QString("/dev/zero")})
    EXPECT_FALSE(NSData::dataWithContentsOfFile(NSStringFrom(path))) << path.toStdString();
}

TEST(NSDataTest, ReadsAFileAnotherProgramHoldsLocked) {
  QTemporaryDir folder;
  const QString path = folder.filePath("text.txt");
  ASSERT_TRUE(Bytes(10, 'x').writeToFile_atomically(NSStringFrom(path), true));
  const int writer = ::open(QFile::encodeName(path).constData(), O_RDWR);
  ASSERT_GE(writer, 0);
  // An flock lock belongs to the open file, not to the process, so this second opening stands in
  // for another program. The lock is advisory: it stops those who ask for a lock, not those who
  // simply read.
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);
  const auto data = NSData::dataWithContentsOfFile(NSStringFrom(path));
  ::close(writer);
  // Checked only after the close, because a failed ASSERT leaves the test at once and would keep
  // the file open and locked.
  ASSERT_TRUE(data);
  EXPECT_EQ(QBytesOf(*data), QByteArray(10, 'x'));
}

}  // namespace
