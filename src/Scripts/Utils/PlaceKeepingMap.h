#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace Telvo::Ui::Utils {

/// A small map that keeps its entries in one order: a new key takes the place of the entry removed last whose place
/// has not been taken again, else it goes to the end; giving a key another value keeps its place.
/// Records store the entries in this order, and it decides, for example, which stone a full loadout gives up.
template <class Key, class Value>
class PlaceKeepingMap {
public:
    // NOLINTBEGIN(readability-identifier-naming): the names of a standard map, which the record codec and loops use
    using key_type = Key;
    using mapped_type = Value;
    using Entry = std::pair<const Key, Value>;

    class Iterator {
    public:
        using Places = typename std::vector<std::optional<Entry>>::const_iterator;
        using difference_type = std::ptrdiff_t; // NOLINT(readability-identifier-naming): the standard's name
        using value_type = Entry;               // NOLINT(readability-identifier-naming): the standard's name

        Iterator() = default;
        Iterator(Places at, Places end) : _at(at), _end(end) { SkipHoles(); }
        const Entry& operator*() const { return **_at; }
        const Entry* operator->() const { return &**_at; }
        Iterator& operator++() {
            ++_at;
            SkipHoles();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return _at == other._at; }

    private:
        void SkipHoles() {
            while (_at != _end && !_at->has_value()) {
                ++_at;
            }
        }
        Places _at;
        Places _end;
    };

    Iterator begin() const { return {_places.begin(), _places.end()}; }
    Iterator end() const { return {_places.end(), _places.end()}; }
    std::size_t size() const { return _places.size() - _holes.size(); }
    bool empty() const { return size() == 0; }

    bool contains(const Key& key) const { return Find(key) != nullptr; }
    /// Null when the key is absent.
    const Value* Find(const Key& key) const {
        const std::size_t place = PlaceOf(key);
        return place < _places.size() ? &_places[place]->second : nullptr;
    }

    Value& operator[](const Key& key) {
        if (const std::size_t place = PlaceOf(key); place < _places.size()) {
            return _places[place]->second;
        }
        if (!_holes.empty()) {
            const std::size_t hole = _holes.back();
            _holes.pop_back();
            _places[hole].emplace(key, Value{});
            return _places[hole]->second;
        }
        return _places.emplace_back(std::in_place, key, Value{})->second;
    }

    bool erase(const Key& key) {
        const std::size_t place = PlaceOf(key);
        if (place == _places.size()) {
            return false;
        }
        _places[place].reset();
        _holes.push_back(place);
        return true;
    }

    void clear() {
        _places.clear();
        _holes.clear();
    }
    // NOLINTEND(readability-identifier-naming)

private:
    /// The number of places when it is absent.
    std::size_t PlaceOf(const Key& key) const {
        std::size_t place = 0;
        while (place < _places.size() && !(_places[place] && _places[place]->first == key)) {
            ++place;
        }
        return place;
    }

    std::vector<std::optional<Entry>> _places;
    /// The most recently freed last.
    std::vector<std::size_t> _holes;
};

} // namespace Telvo::Ui::Utils
