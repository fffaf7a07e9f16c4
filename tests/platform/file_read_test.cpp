// The whole-file reader: what it gives for a file, and why it refuses what it cannot read.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "core/file_read.h"
#include "test_folder.h"

namespace {

// Puts files of known content or kind in a test folder, reads them through ReadWholeFile and
// compares error, opened and bytes. Success is error 0 with the full content; a refusal is an
// errno value with opened false and no bytes. The lock tests hold an exclusive flock on a
// descriptor of their own, which conflicts with the reader's even inside one process, because
// flock belongs to the open file description.
TEST(ReadWholeFile, GivesEveryByte) {
  pw::test::TestFolder<std::string> folder;
  std::string bytes(200000, '\0');
  // The pattern repeats every 251 bytes, a prime, so a block lost, repeated or swapped at a
  // power-of-two size shows up. It also holds zero bytes and bytes above 127.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 % 251);
  const pw::WholeFile file =
      pw::ReadWholeFile(folder.WriteFile("text.txt", {bytes.data(), qsizetype(bytes.size())}));
  EXPECT_EQ(file.error, 0);
  EXPECT_TRUE(file.opened);
  EXPECT_EQ(file.bytes, bytes);
}

// A file of the proc file system says it is empty and has bytes all the same.
TEST(ReadWholeFile, ReadsOnPastTheSizeTheFileGaveAtTheStart) {
  QFile cmdline(QStringLiteral("/proc/self/cmdline"));
  ASSERT_TRUE(cmdline.open(QIODevice::ReadOnly));
  const QByteArray expected = cmdline.readAll();
  // With nothing to expect, a reader that trusts the reported size of 0 would pass unnoticed.
  ASSERT_FALSE(expected.isEmpty());
  const pw::WholeFileOf<QByteArray> file = pw::ReadWholeFile<QByteArray>("/proc/self/cmdline");
  EXPECT_EQ(file.error, 0);
  EXPECT_EQ(file.bytes, expected);
}

TEST(ReadWholeFile, WithoutTheLockReadsALockedFileIntoAnyBuffer) {
  pw::test::TestFolder<std::string> folder;
  for (const QByteArray& bytes : {QByteArray(), QByteArray(70000, 'x')}) {
    const std::string path = folder.WriteFile("locked.txt", bytes);
    const int writer = ::open(path.c_str(), O_RDWR);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    const pw::WholeFileOf<QByteArray> file =
        pw::ReadWholeFile<QByteArray>(path, pw::ReadLock::kNone);
    EXPECT_EQ(file.error, 0);
    EXPECT_TRUE(file.opened);
    EXPECT_EQ(file.bytes, bytes);
    ::close(writer);
  }
}

TEST(ReadWholeFile, RefusesWhatItCannotOpenOrLock) {
  pw::test::TestFolder<std::string> folder;
  // Nobody writes to this fifo, so a plain blocking open for reading would hang the test instead
  // of failing it.
  const std::string fifo = folder.Path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string locked = folder.WriteFile("locked.txt", "text");
  const int writer = ::open(locked.c_str(), O_RDWR);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);
  const struct {
    std::string path;
    int error;
  } cases[] = {
      {folder.Path("missing.txt"), ENOENT},
      {folder.dir.path().toStdString(), EISDIR},
      {fifo, EINVAL},
      {"/dev/zero", EINVAL},
      {locked, EWOULDBLOCK},
  };
  for (const auto& c : cases) {
    const pw::WholeFile file = pw::ReadWholeFile(c.path);
    EXPECT_EQ(file.error, c.error) << c.path;
    // Holds for the locked file too, though its path can be opened: opened stays false when the
    // lock is refused.
    EXPECT_FALSE(file.opened) << c.path;
    EXPECT_TRUE(file.bytes.empty()) << c.path;
  }
  ::close(writer);
}

}  // namespace
