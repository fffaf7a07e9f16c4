// The glyph faces both stand-ins draw with: shared while in use or among those asked for
// last, let go beyond those, and the same when made again.
#include <gtest/gtest.h>

#include <QFont>
#include <memory>
#include <vector>

#include "qt/glyph_face.h"

namespace {

using pw::GlyphFace;

// A Latin letter, a kanji the font lacks (drawn from a fallback face) and a tab.
const char32_t kCharacters[] = {U'W', U'g', U'\u6F22', U'\t'};

struct Measured {
  std::vector<qreal> advances;
  std::vector<std::vector<std::uint8_t>> masks;
  qreal ascent, descent;
  bool operator==(const Measured&) const = default;
};

Measured Measure(GlyphFace& face) {
  Measured measured{{}, {}, face.ascent(), face.descent()};
  for (char32_t character : kCharacters) {
    measured.advances.push_back(face.advance(character));
    measured.masks.push_back(face.mask(character, 1).coverage);
  }
  return measured;
}

// Asks for as many other sizes as are kept, and lets them go.
void AskForOtherSizes(const QFont& font) {
  for (std::size_t i = 0; i <= GlyphFace::kKeptFaces; ++i) GlyphFace::For(font, 30.5 + i);
}

const QFont kFont("DejaVu Sans");

TEST(GlyphFaceTest, TheSameFaceWhileItIsAmongThoseKept) {
  const std::shared_ptr<GlyphFace> face = GlyphFace::For(kFont, 13.25);
  EXPECT_EQ(GlyphFace::For(kFont, 13.25), face);
  QFont bold = kFont;
  bold.setBold(true);
  EXPECT_NE(GlyphFace::For(bold, 13.25), face);
  EXPECT_NE(GlyphFace::For(kFont, 13.5), face);
  EXPECT_EQ(GlyphFace::For(kFont, 13.25), face);
}

TEST(GlyphFaceTest, AFaceLetGoAndMadeAgainMeasuresAndDrawsTheSame) {
  std::weak_ptr<GlyphFace> first = GlyphFace::For(kFont, 17);
  const Measured before = Measure(*first.lock());
  AskForOtherSizes(kFont);
  EXPECT_TRUE(first.expired()) << "a face nobody holds, beyond those kept, ends";
  const std::shared_ptr<GlyphFace> again = GlyphFace::For(kFont, 17);
  EXPECT_EQ(Measure(*again), before);
}

TEST(GlyphFaceTest, AFaceInUseStaysAndIsTheOneAskedForAgain) {
  const std::shared_ptr<GlyphFace> held = GlyphFace::For(kFont, 21);
  const Measured before = Measure(*held);
  for (int round = 0; round < 3; ++round) AskForOtherSizes(kFont);
  EXPECT_EQ(Measure(*held), before);
  EXPECT_EQ(GlyphFace::For(kFont, 21), held);
}

}  // namespace
