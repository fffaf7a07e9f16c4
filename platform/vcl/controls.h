// Controls: a component shown at a pixel place inside its parent control.
#pragma once

#include <memory>
#include <vector>

#include "vcl/classes.h"
#include "vcl/graphics.h"
#include "vcl/winapi.h"

class TWinControl;
class TForm;

class TControl : public TComponent {
 protected:
  // Made by the stand-in's own controls; the control owns the widget its handle stands for.
  TControl(TComponent* AOwner, std::unique_ptr<TWidgetHandle> widget);

 public:
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  void SetParent(TWinControl* AParent);
  // The form the control lies on, or none.
  TForm* ParentForm() const;

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
  virtual void SetBounds(int left, int top, int width, int height);

  // The control's own setting; a visible control on a hidden form is not on the screen.
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  // The control's own setting; a control inside a disabled one cannot be used either.
  // Disabling the control that holds the focus leaves the focus with its window.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Paints what needs painting before returning.
  void Repaint();

 private:
  friend class TWinControl;
  friend struct pw::vcl::QtAccess;
  std::unique_ptr<TWidgetHandle> widget_;
  TWinControl* parent_ = nullptr;
  bool visible_ = true;
  bool enabled_ = true;
};

// A control that holds other controls, takes the focus and receives window messages.
class TWinControl : public TControl {
 protected:
  TWinControl(TComponent* AOwner, std::unique_ptr<TWidgetHandle> widget);

 public:
  ~TWinControl() override;

  HWND Handle() const { return widget_.get(); }

  // The message dispatch; a window routes the messages it handles and passes the rest on
  // to the inherited one, which ignores them.
  virtual void MessageMap(TMessage& Message);

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const { return controls_.at(index); }

  // Place in the parent's tab order, from 0.
  int TabOrder() const;
  void SetTabOrder(int order);
  // Tab passes over a control that is no tab stop; a click still focuses it.
  bool TabStop() const;
  void SetTabStop(bool stop);

  bool CanFocus() const;
  void SetFocus();

  // The first control in tab order, within this one, that can take the focus.
  TWinControl* FirstTabStop() const;

 protected:
  // Called when a child control moved or changed its size.
  virtual void ChildBoundsChanged() {}

 private:
  friend class TControl;
  friend struct pw::vcl::QtAccess;
  // The handle of the widget that child controls lie on.
  virtual TWidgetHandle* ClientHandle() const { return widget_.get(); }
  void ChainTabOrder();
  std::vector<TControl*> controls_;
  std::vector<TWinControl*> tabList_;
};

// Creates a control of class T owned by owner inside parent, at left, top, width x height.
template <class T>
T* NewControl(TComponent* owner, TWinControl* parent, int left, int top, int width, int height) {
  T* control = new T(owner);
  control->SetBounds(left, top, width, height);
  control->SetParent(parent);
  return control;
}
