// A group box whose items are radio buttons, one of them selected.
#pragma once

#include <vector>

#include <memory>

#include "vcl/groupbox.h"
#include "vcl/radiobutton.h"

class TRadioGroup;

// The captions of a radio group's items; each one added lays the buttons out anew.
class TRadioItems {
 public:
  explicit TRadioItems(TRadioGroup& group) : group_(group) {}
  void Add(const AnsiString& caption);
  int Count() const;
  AnsiString Strings(int index) const;

 private:
  TRadioGroup& group_;
};

class TRadioGroup : public TGroupBox {
 public:
  explicit TRadioGroup(TComponent* AOwner);
  ~TRadioGroup() override;

  TRadioItems Items{*this};

  // The selected item from 0, or -1 when none is.
  int ItemIndex() const { return itemIndex_; }
  // Selects the item (an index outside the items selects none). When that differs from the
  // selected item, OnClick is raised before the call returns; else nothing. A user's click
  // on an item that is not selected does the same, and so do the arrow keys, which select
  // and focus the item before or after the focused one. The group is one stop in the tab
  // order: its selected item, or its first when none is.
  void SetItemIndex(int index);
  TNotifyEvent OnClick;

  void SetBounds(int left, int top, int width, int height) override;

 private:
  friend class TRadioItems;
  friend struct pw::vcl::QtAccess;
  void LayOut();
  // Only the selected item, or the first, takes the focus by Tab.
  void SetTabStops();
  // The handles of the items' buttons, which lie on the box.
  std::vector<std::unique_ptr<TWidgetHandle>> buttons_;
  int itemIndex_ = -1;
};
