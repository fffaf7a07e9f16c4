// A group box whose items are radio buttons, one of them selected.
#pragma once

#include <vector>

#include "groupbox.h"

namespace pw::vcl {
class RadioWidget;
}

class TRadioGroup;

// The captions of a radio group's items; each change lays the buttons out anew.
class TRadioItems {
 public:
  explicit TRadioItems(TRadioGroup& group) : group_(group) {}
  void Add(const AnsiString& caption);
  void Clear();
  int Count() const;
  AnsiString Strings(int index) const;

 private:
  TRadioGroup& group_;
};

class TRadioGroup : public TGroupBox {
 public:
  explicit TRadioGroup(TComponent* AOwner);

  TRadioItems Items{*this};

  // The selected item from 0, or -1 when none is.
  int ItemIndex() const { return itemIndex_; }
  // Selects the item (an index outside the items selects none). When that differs from the
  // selected item, OnClick is raised before the call returns; else nothing. A user's click
  // on an item that is not selected does the same.
  void SetItemIndex(int index);
  TNotifyEvent OnClick;

  void SetBounds(int left, int top, int width, int height) override;

  pw::vcl::RadioWidget* ItemButton(int index) const { return buttons_.at(index); }

 private:
  friend class TRadioItems;
  void LayOut();
  std::vector<pw::vcl::RadioWidget*> buttons_;
  int itemIndex_ = -1;
};
