// A temporary folder for a test's files, removed with the test: the path of a name in it, and
// a file written there. String is the path type the test speaks, std::string or QString.
#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <string>
#include <type_traits>

namespace pw::test {

template <class String>
class TestFolder {
 public:
  String Path(const String& name) const { return FromQt(dir.filePath(ToQt(name))); }

  // Writes the bytes to the file of that name (replacing it) and gives its path.
  String WriteFile(const String& name, QByteArrayView bytes) const {
    QFile file(dir.filePath(ToQt(name)));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes.data(), bytes.size());
    return Path(name);
  }

  QTemporaryDir dir;

 private:
  static QString ToQt(const QString& s) { return s; }
  static QString ToQt(const std::string& s) { return QString::fromStdString(s); }
  static String FromQt(const QString& s) {
    if constexpr (std::is_same_v<String, std::string>)
      return s.toStdString();
    else
      return s;
  }
};

}  // namespace pw::test
