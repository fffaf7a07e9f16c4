// Forms (top-level windows with an optional main menu, shown or modal) and scroll boxes.
#pragma once

#include <functional>

#include "vcl/controls.h"
#include "vcl/stdctrls.h"

class TMainMenu;

// A box whose client area scrolls when its child controls reach beyond it.
class TScrollBox : public TWinControl {
 public:
  explicit TScrollBox(TComponent* AOwner);
  ~TScrollBox() override;

 protected:
  void ChildBoundsChanged() override;

 private:
  TWidgetHandle* ClientHandle() const override { return client_.get(); }
  std::unique_ptr<TWidgetHandle> client_;
};

enum TFormBorderStyle { bsSingle, bsDialog };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
using TBorderIcons = unsigned;
// poDefault leaves the place to the window system.
enum TPosition { poDefault, poScreenCenter };

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  AnsiString Caption() const;
  void SetCaption(const AnsiString& caption);
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientSize(int width, int height);
  // bsSingle and bsDialog cannot be resized; bsDialog has only the close box.
  void SetBorderStyle(TFormBorderStyle style);
  void SetBorderIcons(TBorderIcons icons);
  void SetPosition(TPosition position) { position_ = position; }
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);
  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* menu);

  // Showing the form raises OnShow before it becomes visible.
  void SetVisible(bool visible) override;
  // Closing a modal form ends its showing with mrCancel; closing the application's main
  // form ends the program's event loop; any other form is hidden. The close box closes.
  void Close();

  // Shows the form modally through the dialog seam and returns its modal result.
  TModalResult ShowModal();
  // The modal showing itself, for the seam: OnShow, the form appears, OnActivate, then
  // whenActive (when given) from inside the form's own event loop, which runs until the
  // modal result is set to something other than mrNone. Enter presses the default
  // button, Escape the cancel button, the close box gives mrCancel. The result is never
  // mrNone. Other windows get no input meanwhile, but timers go on.
  TModalResult RunModal(const std::function<void(TForm&)>& whenActive = {});
  bool Modal() const { return static_cast<bool>(endModal_); }
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result);

  TNotifyEvent OnShow;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDestroy;

 protected:
  void BeforeDestruction() override;

 private:
  void ShowWindow();
  TWidgetHandle* ClientHandle() const override { return client_.get(); }
  std::unique_ptr<TWidgetHandle> client_;
  TMainMenu* menu_ = nullptr;
  TPosition position_ = poDefault;
  TColor color_ = clBtnFace;
  TFont font_;
  TModalResult modalResult_ = mrNone;
  // Ends the event loop of the modal showing; empty while the form is not modal.
  std::function<void()> endModal_;
};
