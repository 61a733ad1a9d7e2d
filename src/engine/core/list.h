#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

[[noreturn]] void ThrowOutOfRange(long index, std::size_t count);

// A vector with signed indices that throws a Fault instead of reaching outside itself.
// A range-for must not outlive a change to the list: walk a copy, or walk by index.
template <class T>
class List : public std::vector<T> {
  using Base = std::vector<T>;

 public:
  using Base::Base;

  int Count() const { return static_cast<int>(this->size()); }
  bool HasIndex(long index) const { return index >= 0 && index < Count(); }

  decltype(auto) operator[](long index) { return Base::operator[](Checked(index)); }
  decltype(auto) operator[](long index) const { return Base::operator[](Checked(index)); }
  decltype(auto) front() { return (*this)[0]; }
  decltype(auto) front() const { return (*this)[0]; }
  decltype(auto) back() { return (*this)[Count() - 1]; }
  decltype(auto) back() const { return (*this)[Count() - 1]; }
  void pop_back() { RemoveAt(Count() - 1); }

  void Add(T item) { this->push_back(std::move(item)); }
  void Insert(int index, T item) {
    if (index != Count()) Checked(index);
    this->insert(this->begin() + index, std::move(item));
  }
  void RemoveAt(int index) { this->erase(this->begin() + Checked(index)); }

  // The first place of `item`, or -1.
  template <class U>
  int IndexOf(const U& item) const {
    const auto found = std::find(this->begin(), this->end(), item);
    return found == this->end() ? -1 : static_cast<int>(found - this->begin());
  }
  template <class U>
  bool Contains(const U& item) const {
    return IndexOf(item) >= 0;
  }
  // Removes the first occurrence and says whether there was one.
  template <class U>
  bool Remove(const U& item) {
    const int index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }

  template <class Test>
  bool Any(Test test) const {
    return std::any_of(this->begin(), this->end(), test);
  }
  template <class Test>
  bool All(Test test) const {
    return std::all_of(this->begin(), this->end(), test);
  }
  template <class Test>
  void RemoveIf(Test test) {
    this->erase(std::remove_if(this->begin(), this->end(), test), this->end());
  }

 private:
  long Checked(long index) const {
    if (!HasIndex(index)) ThrowOutOfRange(index, this->size());
    return index;
  }
};

}  // namespace engine
