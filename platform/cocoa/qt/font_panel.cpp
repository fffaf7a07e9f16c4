/*
 * Builds and runs the font dialog: family, typeface and size lists, a size field and a sample. The
 * size field is the source of truth for the size, and the size list only feeds it and mirrors it.
 * A change of family refills the typefaces, and every change ends in a redrawn sample. Choice()
 * gathers the result from the widgets, and accept() lets the dialog close with OK only when that
 * result is usable.
 */
#include "cocoa/qt/font_panel.h"

#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "cocoa/qt/qt_access.h"
#include "qt/font_table.h"
#include "qt/glyph_face.h"

namespace pw::cocoa {
namespace {

constexpr double kSizes[] = {9, 10, 11, 12, 13, 14, 18, 24, 36, 48, 64, 72, 96, 144, 288};
// The sample is drawn at most this high, so that it stays inside the panel.
constexpr int kLargestSample = 72;

// Seven significant digits hide the noise of a float widened to double: 12.3f shows as "12.3". The
// C locale matches the validator and the parsing in Size().
QString SizeText(double size) { return QLocale::c().toString(size, 'g', 7); }

// Selects the row showing text, or the first row when none does.
void SelectRow(QListWidget& list, const QString& text) {
  // In an empty list item(0) is null, which leaves no row current.
  const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
  list.setCurrentItem(found.isEmpty() ? list.item(0) : found.front());
}

QListWidget* NamedList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QLatin1String(name));
  return list;
}

}  // namespace

FontPanel::FontPanel(QWidget* parent, const NSFontPanelChoice& offered)
    : QDialog(parent),
      families_(NamedList(this, "families")),
      typefaces_(NamedList(this, "typefaces")),
      size_(new QLineEdit(this)),
      sizes_(NamedList(this, "sizes")),
      sample_(new QLabel(this)) {
  setWindowTitle(tr("Fonts"));
  size_->setObjectName(QStringLiteral("size"));
  auto* validator = new QDoubleValidator(1, GlyphFace::kMaxPixelSize, 2, size_);
  // With the C locale and standard notation the decimal sign is a dot and "1e2" is refused,
  // whatever the user's locale.
  validator->setLocale(QLocale::c());
  validator->setNotation(QDoubleValidator::StandardNotation);
  size_->setValidator(validator);
  for (const QString& family : QFontDatabase::families())
    if (!QFontDatabase::isPrivateFamily(family)) families_->addItem(family);
  for (const double size : kSizes) sizes_->addItem(SizeText(size));
  sample_->setObjectName(QStringLiteral("sample"));
  sample_->setText(QStringLiteral("AaBbCc 123"));
  sample_->setAlignment(Qt::AlignCenter);
  sample_->setMinimumHeight(kLargestSample + 16);
  sample_->setFrameShape(QFrame::StyledPanel);

  auto* lists = new QGridLayout;
  lists->addWidget(new QLabel(tr("Family"), this), 0, 0);
  lists->addWidget(new QLabel(tr("Typeface"), this), 0, 1);
  lists->addWidget(new QLabel(tr("Size"), this), 0, 2);
  lists->addWidget(families_, 1, 0, 2, 1);
  lists->addWidget(typefaces_, 1, 1, 2, 1);
  lists->addWidget(size_, 1, 2);
  lists->addWidget(sizes_, 2, 2);
  lists->setColumnStretch(0, 3);
  lists->setColumnStretch(1, 2);
  lists->setColumnStretch(2, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists);
  layout->addWidget(sample_);
  layout->addWidget(buttons);

  // The first values are set before the signals are connected, so no handler runs on a half-filled
  // dialog. The family must come first, because ShowTypefaces reads the current family row.
  SelectRow(*families_, QStringOf(offered.family));
  ShowTypefaces(QStringOf(offered.typeface));
  size_->setText(SizeText(offered.size));
  ShowListedSize();
  ShowSample();
  connect(families_, &QListWidget::currentTextChanged, this, [this] {
    // text() returns a copy, so the old typeface name survives the clearing of the list it came
    // from.
    ShowTypefaces(typefaces_->currentItem() ? typefaces_->currentItem()->text() : QString());
    ShowSample();
  });
  connect(typefaces_, &QListWidget::currentTextChanged, this, [this] { ShowSample(); });
  connect(sizes_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { size_->setText(item->text()); });
  connect(sizes_, &QListWidget::currentTextChanged, this, [this](const QString& text) {
    // An empty text means no row is current; writing it would wipe the size the user typed.
    if (!text.isEmpty()) size_->setText(text);
  });
  // This does not loop: ShowListedSize silences the size list while it moves the row, so nothing
  // writes back into the field during typing.
  connect(size_, &QLineEdit::textChanged, this, [this] {
    ShowListedSize();
    ShowSample();
  });
  families_->setFocus();
}

void FontPanel::ShowTypefaces(const QString& keep) {
  // Clearing and refilling would otherwise redraw the sample for each passing row; callers call
  // ShowSample themselves once the list is complete.
  const QSignalBlocker quiet(typefaces_);
  typefaces_->clear();
  if (!families_->currentItem()) return;
  const QString family = families_->currentItem()->text();
  typefaces_->addItems(Typefaces(family));
  // Going from one family to another keeps "Bold" if the new one has it, and otherwise falls back
  // to its regular typeface.
  const bool kept = !typefaces_->findItems(keep, Qt::MatchExactly).isEmpty();
  SelectRow(*typefaces_, kept ? keep : RegularTypeface(family));
}

void FontPanel::ShowListedSize() {
  const QSignalBlocker quiet(sizes_);
  // Compares spelling, not value: "12" selects its row, while "12.0" selects none.
  const QList<QListWidgetItem*> listed = sizes_->findItems(size_->text(), Qt::MatchExactly);
  sizes_->setCurrentItem(listed.isEmpty() ? nullptr : listed.front());
  if (listed.isEmpty()) sizes_->clearSelection();
}

// Gives 0 for a text that is not acceptable, such as an empty one or "0.5", which lies below the
// minimum of 1. Callers test for that 0.
double FontPanel::Size() const {
  int position = 0;
  QString text = size_->text();
  if (size_->validator()->validate(text, position) != QValidator::Acceptable) return 0;
  return QLocale::c().toDouble(text);
}

void FontPanel::ShowSample() {
  const NSFontPanelChoice choice = Choice();
  QFont font(QStringOf(choice.family));
  // Without a typeface the style name stays unset, so Qt picks the family's default style.
  if (choice.typeface.length() > 0) font.setStyleName(QStringOf(choice.typeface));
  // While the field holds no usable size the sample falls back to 12 pixels, since setPixelSize
  // needs a positive value.
  const double size = Size() > 0 ? Size() : 12;
  // Whole pixels only, and capped: 12.5 is drawn at 13 and 288 at 72. The choice itself keeps the
  // size as entered.
  font.setPixelSize(static_cast<int>(std::lround(std::min<double>(size, kLargestSample))));
  sample_->setFont(font);
}

// A missing row leaves its string empty and an unusable size gives 0, so the result is complete
// only after accept() has let the dialog close.
NSFontPanelChoice FontPanel::Choice() const {
  NSFontPanelChoice choice;
  if (families_->currentItem()) choice.family = NSStringFrom(families_->currentItem()->text());
  if (typefaces_->currentItem()) choice.typeface = NSStringFrom(typefaces_->currentItem()->text());
  choice.size = static_cast<float>(Size());
  return choice;
}

// When the size or family is missing, OK does nothing and the dialog stays open for correction.
void FontPanel::accept() {
  if (Size() > 0 && families_->currentItem()) QDialog::accept();
}

}  // namespace pw::cocoa
