/*
 * Ties a tree of controls to the Qt widgets behind them. Bounds and tab stops live in the widget,
 * while parent, visibility, enabling and tab order are kept here as well. SetParent links both
 * sides: it moves the widget and enters the control in the parent's lists, which the destructors
 * undo from either end. The focus queries walk these lists and flags and do not ask Qt what is on
 * the screen.
 */
#include "vcl/controls.h"

#include <algorithm>

#include "vcl/event_router.h"
#include "vcl/forms.h"
#include "vcl/qt/widgets.h"

using pw::vcl::QtClientWidget;
using pw::vcl::QtWidget;
using pw::vcl::detail::TagControlWidget;

namespace {

template <class T>
void EraseFrom(std::vector<T*>& list, const void* item) {
  // Compares plain addresses, as ~TControl must leave the TWinControl list when its own derived
  // part is already gone. An item that is not listed changes nothing.
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

TControl::TControl(TComponent* AOwner, std::unique_ptr<TWidgetHandle> widget)
    : TComponent(AOwner), widget_(std::move(widget)) {}

TControl::~TControl() {
  if (parent_) {
    EraseFrom(parent_->controls_, this);
    EraseFrom(parent_->tabList_, this);
  }
  delete widget_->widget.data();
}

int TControl::Left() const { return QtWidget(*this)->x(); }
int TControl::Top() const { return QtWidget(*this)->y(); }
int TControl::Width() const { return QtWidget(*this)->width(); }
int TControl::Height() const { return QtWidget(*this)->height(); }

void TControl::SetParent(TWinControl* AParent) {
  if (AParent == parent_) return;
  if (parent_) {
    EraseFrom(parent_->controls_, this);
    EraseFrom(parent_->tabList_, this);
  }
  parent_ = AParent;
  // Qt moves a reparented widget to (0, 0), so the bounds are saved first and put back after.
  const QRect bounds = QtWidget(*this)->geometry();
  QtWidget(*this)->setParent(parent_ ? QtClientWidget(*parent_) : nullptr);
  QtWidget(*this)->setGeometry(bounds);
  if (parent_) {
    parent_->controls_.push_back(this);
    if (auto* win = dynamic_cast<TWinControl*>(this)) {
      parent_->tabList_.push_back(win);
      parent_->ChainTabOrder();
    }
    // Qt hides a widget when its parent changes; this shows it again if the control's own setting
    // says so.
    QtWidget(*this)->setVisible(visible_);
    parent_->ChildBoundsChanged();
  }
}

TForm* TControl::ParentForm() const {
  for (TWinControl* p = parent_; p; p = p->parent_)
    if (auto* form = dynamic_cast<TForm*>(p)) return form;
  return nullptr;
}

void TControl::SetBounds(int left, int top, int width, int height) {
  QtWidget(*this)->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
  if (parent_) parent_->ChildBoundsChanged();
}

void TControl::SetVisible(bool visible) {
  visible_ = visible;
  // A widget without a parent would open as a window of its own, so until SetParent the setting
  // only waits in visible_.
  if (parent_) QtWidget(*this)->setVisible(visible);
}

void TControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Qt would pass the focus of a control being disabled on to the next one in the tab
  // order, selecting an edit's text; the window keeps it instead until the user moves it.
  QWidget* widget = QtWidget(*this);
  QWidget* window = widget->window();
  QWidget* focus = window->focusWidget();
  if (!enabled && focus && (focus == widget || widget->isAncestorOf(focus)) && window != widget)
    window->setFocus(Qt::OtherFocusReason);
  // Comes after the focus has moved, because Qt passes the focus on while it disables the widget.
  widget->setEnabled(enabled);
}

void TControl::Repaint() { QtWidget(*this)->repaint(); }

TWinControl::TWinControl(TComponent* AOwner, std::unique_ptr<TWidgetHandle> widget)
    : TControl(AOwner, std::move(widget)) {
  // Stores this control's address on the widget, where the event router finds it again from a Qt
  // event.
  TagControlWidget(*this);
}

TWinControl::~TWinControl() {
  // Children that outlive this control lose their parent; Qt has deleted their widgets.
  for (TControl* child : controls_) child->parent_ = nullptr;
}

void TWinControl::MessageMap(TMessage&) {}

int TWinControl::TabOrder() const {
  if (!Parent()) return -1;
  const auto& list = Parent()->tabList_;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int order) {
  if (!Parent()) return;
  auto& list = Parent()->tabList_;
  EraseFrom(list, this);
  // The control is already out of the list, so the size is the last valid place: in A, B, C,
  // moving A to 5 clamps to 2 and gives B, C, A.
  const auto at = static_cast<std::size_t>(std::clamp(order, 0, static_cast<int>(list.size())));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
  Parent()->ChainTabOrder();
}

void TWinControl::ChainTabOrder() {
  for (std::size_t i = 1; i < tabList_.size(); ++i)
    QWidget::setTabOrder(QtWidget(*tabList_[i - 1]), QtWidget(*tabList_[i]));
}

bool TWinControl::TabStop() const { return QtWidget(*this)->focusPolicy() & Qt::TabFocus; }

// A control that is no tab stop is passed over by Tab but still takes the focus when
// clicked, if it takes it at all.
void TWinControl::SetTabStop(bool stop) {
  const Qt::FocusPolicy policy = QtWidget(*this)->focusPolicy();
  QtWidget(*this)->setFocusPolicy(stop                      ? Qt::StrongFocus
                                  : policy & Qt::ClickFocus ? Qt::ClickFocus
                                                            : Qt::NoFocus);
}

bool TWinControl::CanFocus() const {
  for (const TControl* c = this; c; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

void TWinControl::SetFocus() { QtWidget(*this)->setFocus(Qt::OtherFocusReason); }

TWinControl* TWinControl::FirstTabStop() const {
  for (TWinControl* child : tabList_) {
    // Passes over everything inside the child too, since a hidden or disabled parent bars its
    // children from the focus.
    if (!child->CanFocus()) continue;
    if (child->TabStop()) return child;
    // A child that is no tab stop may still hold one, so the search goes into it before its next
    // sibling.
    if (TWinControl* inner = child->FirstTabStop()) return inner;
  }
  return nullptr;
}
