// Objects, components with owners, and notify events.
#pragma once

#include <functional>
#include <vector>

#include "vcl/sysutils.h"

namespace pw::vcl {
struct QtAccess;  // the stand-in's own way to the toolkit objects behind its classes
}  // namespace pw::vcl

// The root of every stand-in class. Free() runs BeforeDestruction() while the whole object
// still exists (a form raises OnDestroy there), then deletes it; free objects that way, not
// with delete.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  void Free();

 protected:
  virtual void BeforeDestruction() {}
};

// A file that cannot be opened or read.
class EFOpenError : public Exception {
 public:
  using Exception::Exception;
};

// An operation the object's state does not allow.
class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};

// An event handler; it gets the object that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// An event that runs a handler method of an object, as in OnClick = NotifyEvent(this,
// &TMainWindow::Button1Click).
template <class T>
TNotifyEvent NotifyEvent(T* object, void (T::*method)(TObject*)) {
  return [object, method](TObject* Sender) { (object->*method)(Sender); };
}

// A component belongs to its owner, which frees it when it is freed itself; a component
// freed earlier leaves its owner's list, so nothing is freed twice.
class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;

  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }

  // Frees the owned components, the newest first.
  void DestroyComponents();

 private:
  TComponent* owner_;
  std::vector<TComponent*> components_;
};

namespace pw::vcl::detail {

// Runs an event handler on behalf of the event loop: an exception that escapes it is shown
// in the application's standard error box, and the caller goes on.
void Guarded(const std::function<void()>& handler);

// Raises an event when a handler is set.
inline void Raise(const TNotifyEvent& event, TObject* sender) {
  if (event) event(sender);
}

}  // namespace pw::vcl::detail
