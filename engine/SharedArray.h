// A read-only array shared by a model and its clones: copying it copies a handle, never the
// elements, so a thousand clones of one animated model hold its key frames once. Changing the
// contents means building a new array; the copies keep the old one.
#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

template <class T>
class CSharedArray
{
public:
    CSharedArray() = default;
    CSharedArray(std::vector<T> elements) : items(std::make_shared<const std::vector<T>>(std::move(elements))) {}

    size_t size() const { return items ? items->size() : 0; }
    bool empty() const { return size() == 0; }
    const T* data() const { return items ? items->data() : nullptr; }
    const T& operator[](size_t i) const { return (*items)[i]; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size(); }
    bool operator==(const CSharedArray& other) const
    {
        return size() == other.size() && std::equal(begin(), end(), other.begin());
    }
    // How many models hold this very array (0 for an empty handle).
    long Holders() const { return items.use_count(); }
    void Release() { items.reset(); }

private:
    std::shared_ptr<const std::vector<T>> items;
};
