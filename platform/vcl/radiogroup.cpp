/*
 * Runs a column of RadioWidgets inside a group box, with itemIndex_ as the record of which one is
 * selected. Clicks, arrow keys and the program all go through SetItemIndex, which moves the mark
 * and the tab stop before it raises OnClick. Adding an item or changing the bounds lays the column
 * out again.
 */
#include "vcl/radiogroup.h"

#include <QGroupBox>
#include <algorithm>

#include "qt/cp932.h"
#include "vcl/qt/radio_widget.h"
#include "vcl/qt/widgets.h"

using pw::vcl::NewHandle;
using pw::vcl::QtAccess;
using pw::vcl::QtBox;
using pw::vcl::QtItemButton;
using pw::vcl::detail::Guarded;
using pw::vcl::detail::RadioWidget;
using pw::vcl::detail::Raise;

void TRadioItems::Add(const AnsiString& caption) {
  auto* button = new RadioWidget;
  button->setText(pw::cp932::ToUnicode(caption));
  button->setParent(QtBox(group_));
  // Taken before the button joins buttons_, the count is the button's own position. The handlers
  // keep it by value, which holds because items are only appended.
  const int index = Count();
  QObject::connect(button, &QAbstractButton::clicked, button, [this, index] {
    if (group_.ItemIndex() != index) Guarded([this, index] { group_.SetItemIndex(index); });
  });
  button->arrowed = [this, index](int step) {
    // The count is read at the key press, so items added later take part. With three items, Up on
    // the first gives (0 - 1 + 3) % 3 = 2.
    const int count = Count();
    const int next = (index + step + count) % count;
    Guarded([this, next] { group_.SetItemIndex(next); });
    QtItemButton(group_, next)->setFocus(Qt::TabFocusReason);
  };
  // The button must be in buttons_ first, since both the layout and the tab stops are worked out
  // from that list.
  group_.buttons_.push_back(NewHandle(button));
  group_.LayOut();
  group_.SetTabStops();
  // A child added to a box that is already visible stays hidden until it is shown.
  button->show();
}

int TRadioItems::Count() const { return static_cast<int>(group_.buttons_.size()); }

AnsiString TRadioItems::Strings(int index) const {
  return pw::cp932::FromUnicode(QtItemButton(group_, index)->text());
}

TRadioGroup::TRadioGroup(TComponent* AOwner) : TGroupBox(AOwner) {}

// Deleting the handles needs the full TWidgetHandle type, which the headers included here provide.
TRadioGroup::~TRadioGroup() = default;

RadioWidget* pw::vcl::QtItemButton(const TRadioGroup& group, int index) {
  return static_cast<RadioWidget*>(QtAccess::ItemWidget(group, index));
}

void TRadioGroup::SetItemIndex(int index) {
  // Out-of-range values become -1 before the comparison, so passing 99 while nothing is selected
  // raises nothing.
  if (index < 0 || index >= Items.Count()) index = -1;
  if (index == itemIndex_) return;
  // The buttons do not exclude one another, so the old mark has to be removed here.
  if (itemIndex_ >= 0) QtItemButton(*this, itemIndex_)->setChecked(false);
  itemIndex_ = index;
  if (index >= 0) QtItemButton(*this, index)->setChecked(true);
  SetTabStops();
  Raise(OnClick, this);
}

void TRadioGroup::SetTabStops() {
  // With nothing selected, max(-1, 0) makes the first item the stop. The others keep ClickFocus so
  // that a click still focuses them.
  const int stop = std::max(itemIndex_, 0);
  for (int i = 0; i < static_cast<int>(buttons_.size()); ++i)
    QtItemButton(*this, i)->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TRadioGroup::SetBounds(int left, int top, int width, int height) {
  TGroupBox::SetBounds(left, top, width, height);
  LayOut();
}

// One column below the caption: the items share the height between the caption and the
// bottom edge evenly, each button as high as its share, the odd pixels split above and below.
void TRadioGroup::LayOut() {
  // Without items the divisions below would be by zero.
  if (buttons_.empty()) return;
  const int captionHeight = CaptionHeight();
  const int count = static_cast<int>(buttons_.size());
  // With a height of 107, a caption height of 16 and three items, room is 86, share 28 and top 18,
  // so the buttons start at 18, 46 and 74. The lower bound of count leaves each button at least
  // one pixel in a box that is too low.
  const int room = std::max(Height() - captionHeight - 5, count);
  const int share = room / count;
  const int top = captionHeight + 1 + (room % count) / 2;
  for (int i = 0; i < count; ++i)
    QtItemButton(*this, i)->setGeometry(8, top + i * share, std::max(Width() - 16, 0), share);
}
