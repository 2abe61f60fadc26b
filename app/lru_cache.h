// A bounded map that drops the least recently used entries when it is full: bounded by the
// number of entries, or by what they cost (the bytes of a texture).
#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace tapgrid {

// Holds on to no entry beyond the capacity.
struct KeepNone {
  template <class Value>
  bool operator()(const Value&) const {
    return false;
  }
};

template <class Key, class Value>
class LruCache {
 public:
  // `capacity` in cost units: entries when each costs 1.
  explicit LruCache(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

  // The entry, now the most recently used; null when absent.
  Value* find(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, found->second);
    return &found->second->value;
  }

  // Stores the value (replacing an entry with the same key) and returns it. Then drops the
  // least recently used entries while the total cost passes the capacity, but never the
  // new one, and none from the first that `keep` holds on to (with every entry used since).
  template <class Keep = KeepNone>
  Value& put(const Key& key, Value value, std::size_t cost = 1, Keep keep = {}) {
    if (const auto found = index_.find(key); found != index_.end()) drop(found->second);
    order_.push_front(Entry{key, std::move(value), cost});
    index_[key] = order_.begin();
    cost_ += cost;
    while (cost_ > capacity_ && order_.size() > 1 && !keep(order_.back().value)) {
      drop(std::prev(order_.end()));
    }
    return order_.front().value;
  }

  void clear() {
    index_.clear();
    order_.clear();
    cost_ = 0;
  }
  std::size_t size() const { return order_.size(); }
  std::size_t capacity() const { return capacity_; }
  // The summed cost of the entries held.
  std::size_t cost() const { return cost_; }

 private:
  struct Entry {
    Key key;
    Value value;
    std::size_t cost;
  };
  using Order = std::list<Entry>;

  void drop(typename Order::iterator entry) {
    cost_ -= entry->cost;
    index_.erase(entry->key);
    order_.erase(entry);
  }

  std::size_t capacity_;
  std::size_t cost_ = 0;
  Order order_;  // most recent first
  std::unordered_map<Key, typename Order::iterator> index_;
};

}  // namespace tapgrid
