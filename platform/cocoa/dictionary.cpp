/*
 * Implements string-keyed dictionaries that share one block of entries between copies. Changes go
 * through setEntry, which first gives the dictionary a block of its own if others share it;
 * lookups scan the entries in order of insertion.
 */
#include "cocoa/dictionary.h"

NSDictionary::NSDictionary() : shared_(std::make_shared<Shared>()) {}

NSDictionary NSDictionary::dictionaryWithObject_forKey(const NSDictionaryObject& object,
                                                       const NSString& key) {
  NSDictionary dictionary;
  dictionary.setEntry(key, object);
  return dictionary;
}

NSDictionary NSDictionary::dictionaryWithObjectsAndKeys(
    std::initializer_list<std::pair<NSDictionaryObject, NSString>> objectsAndKeys) {
  NSDictionary dictionary;
  // A key given twice keeps its first position but takes the last object.
  for (const auto& [object, key] : objectsAndKeys) dictionary.setEntry(key, object);
  return dictionary;
}

const NSDictionaryObject* NSDictionary::objectForKey(const NSString& key) const {
  for (const auto& [entryKey, object] : shared_->entries)
    if (entryKey == key) return &object;
  return nullptr;
}

// Const because the entries stay the same; the copies sharing the block see the value too.
void NSDictionary::setDerived(std::shared_ptr<const void> derived) const {
  shared_->derived = std::move(derived);
}

void NSDictionary::setEntry(const NSString& key, const NSDictionaryObject& object) {
  // The new block starts without the derived value, while the other owners keep theirs.
  if (shared_.use_count() > 1) shared_ = std::make_shared<Shared>(Shared{shared_->entries, {}});
  shared_->derived.reset();
  for (auto& [entryKey, entryObject] : shared_->entries) {
    if (entryKey == key) {
      entryObject = object;
      return;
    }
  }
  shared_->entries.emplace_back(key, object);
}

void NSMutableDictionary::addEntriesFromDictionary(const NSDictionary& other) {
  // Hold the source's entries first: they may be this dictionary's own.
  const NSDictionary source = other;
  for (const auto& [key, object] : source.entries()) setEntry(key, object);
}
