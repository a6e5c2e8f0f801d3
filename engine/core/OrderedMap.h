#pragma once

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine {

/// A map from text to `T` that is walked in the order in which the keys were first set.
template <class T>
class OrderedMap {
public:
    using Entry = std::pair<const std::string, T>;

    OrderedMap() = default;
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other)
            (*this)[key] = value;
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries_.swap(other.entries_);
        index_.swap(other.index_);
        return *this;
    }

    /// The value under `key`, added at the end when it is new.
    T& operator[](std::string_view key) {
        if (T* value = find(key)) return *value;
        entries_.emplace_back(std::string(key), T());
        index_.emplace(entries_.back().first, std::prev(entries_.end()));
        return entries_.back().second;
    }

    /// Null when there is no such key.
    T* find(std::string_view key) {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }
    const T* find(std::string_view key) const { return const_cast<OrderedMap*>(this)->find(key); }
    bool contains(std::string_view key) const { return index_.contains(key); }

    /// The map is whole again before the value is destroyed, so a destructor may use it.
    void erase(std::string_view key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return;
        std::list<Entry> removed;
        removed.splice(removed.end(), entries_, found->second);
        index_.erase(found);
    }
    void clear() { *this = OrderedMap(); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::list<Entry> entries_;
    std::unordered_map<std::string_view, typename std::list<Entry>::iterator> index_;
};

}  // namespace engine
