// The root object, and the target and action through which controls and menu items send their
// actions to a controller.
#pragma once

#include <functional>

#include "cocoa/foundation.h"

class NSObject {
 public:
  virtual ~NSObject() = default;
  // The inherited initializer: gives the object.
  NSObject* init() { return this; }

  // What an action reads from its sender. An object without a tag or a state answers 0, as a
  // message to an object that has none gives nothing.
  virtual NSInteger tag() const { return 0; }
  virtual NSInteger state() const { return 0; }
};

// An untyped reference to an object, as an action's sender is; nil is nullptr.
using id = NSObject*;

// Choice states.
enum : NSInteger { NSMixedState = -1, NSOffState = 0, NSOnState = 1 };

// The target and action of a control or menu item: a method of the target taking the sender.
class NSActionSender {
 public:
  template <class Target>
  void setTarget_action(Target* target, void (Target::*action)(id)) {
    action_ = [target, action](id sender) { (target->*action)(sender); };
  }
  void clearAction() { action_ = nullptr; }
  bool hasAction() const { return static_cast<bool>(action_); }

 protected:
  // Sends the action with sender; false when there is none.
  bool send(id sender) const {
    if (!action_) return false;
    const auto action = action_;  // the action may replace this sender's own
    action(sender);
    return true;
  }

 private:
  std::function<void(id)> action_;
};
