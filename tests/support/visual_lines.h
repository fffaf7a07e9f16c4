// The visual lines a plain-text editor shows: each block laid out as the editor lays it out,
// then its lines, with how much of the line's width their text takes.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <vector>

namespace pw::test {

struct VisualLine {
  QString text;
  qreal width, lineWidth;
  bool lastOfBlock;
};

inline std::vector<VisualLine> VisualLines(const QPlainTextEdit& edit) {
  std::vector<VisualLine> lines;
  for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
    edit.document()->documentLayout()->blockBoundingRect(block);  // lays the block out
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      lines.push_back({block.text().mid(line.textStart(), line.textLength()),
                       line.naturalTextWidth(), line.width(), i + 1 == layout->lineCount()});
    }
  }
  return lines;
}

// Whether every visual line fits the editor's width and, but for the last line of a block, is
// full: the first character of the line after it, its ink past its advance included, would
// not have fitted.
inline testing::AssertionResult LinesFullToTheEdge(const QPlainTextEdit& edit) {
  const std::vector<VisualLine> lines = VisualLines(edit);
  const QFontMetricsF metrics(edit.font());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const VisualLine& line = lines[i];
    if (line.width > line.lineWidth)
      return testing::AssertionFailure() << "line " << i << " is wider than the editor";
    if (line.lastOfBlock) continue;
    if (line.text.isEmpty() || lines[i + 1].text.isEmpty())
      return testing::AssertionFailure() << "line " << i << " or the next is empty";
    const QChar next = lines[i + 1].text.front();
    if (line.width + metrics.horizontalAdvance(next) - std::min(0.0, metrics.rightBearing(next)) <=
        line.lineWidth)
      return testing::AssertionFailure() << "line " << i << " ends short of the edge";
  }
  return testing::AssertionSuccess();
}

}  // namespace pw::test
