// Dictionaries keyed by strings, holding the objects that text attributes and encoder
// properties use. Copies share their entries until one of them changes (copy on write), so a
// dictionary handed to many strings costs nothing per string.
#pragma once

#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "cocoa/color.h"
#include "cocoa/font.h"
#include "cocoa/foundation.h"

// An object a dictionary can hold; fonts and colours are held as copies of their values.
using NSDictionaryObject = std::variant<NSFont, NSColor, NSNumber, NSString>;

// Text attribute keys that the attributed strings here draw; any other key is kept and ignored.
inline const NSString NSFontAttributeName{"NSFont"};
inline const NSString NSForegroundColorAttributeName{"NSColor"};
inline const NSString NSUnderlineStyleAttributeName{"NSUnderline"};          // number, 0 = none
inline const NSString NSStrikethroughStyleAttributeName{"NSStrikethrough"};  // number, 0 = none

class NSDictionary {
 public:
  NSDictionary();
  static NSDictionary dictionaryWithObject_forKey(const NSDictionaryObject& object,
                                                  const NSString& key);
  // Objects and keys in pairs, as the variadic selector takes them.
  static NSDictionary dictionaryWithObjectsAndKeys(
      std::initializer_list<std::pair<NSDictionaryObject, NSString>> objectsAndKeys);

  using Entries = std::vector<std::pair<NSString, NSDictionaryObject>>;
  NSUInteger count() const { return shared_->entries.size(); }
  const Entries& entries() const { return shared_->entries; }
  // Nil when the key is absent.
  const NSDictionaryObject* objectForKey(const NSString& key) const;
  // Nil when the key is absent or holds another kind of object.
  template <class T>
  const T* objectForKey(const NSString& key) const {
    const NSDictionaryObject* object = objectForKey(key);
    return object ? std::get_if<T>(object) : nullptr;
  }

  // What a user of the entries worked out from them, kept until the entries change.
  // One kind of user per dictionary: the attributed strings' drawing style.
  const std::shared_ptr<const void>& derived() const { return shared_->derived; }
  void setDerived(std::shared_ptr<const void> derived) const;

 protected:
  void setEntry(const NSString& key, const NSDictionaryObject& object);

 private:
  struct Shared {
    Entries entries;
    std::shared_ptr<const void> derived;
  };
  std::shared_ptr<Shared> shared_;
};

class NSMutableDictionary : public NSDictionary {
 public:
  NSMutableDictionary() = default;
  NSMutableDictionary(const NSDictionary& other) : NSDictionary(other) {}
  // Setting a key that is present replaces its object.
  void setObject_forKey(const NSDictionaryObject& object, const NSString& key) {
    setEntry(key, object);
  }
  void addEntriesFromDictionary(const NSDictionary& other);
};
