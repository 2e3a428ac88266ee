// RingQueue: a first-in first-out queue kept in one vector used as a ring.
// Unlike std::deque, which takes and frees blocks as a queue moves through
// it, it allocates only when it grows past its largest size so far.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

template <class T>
class RingQueue {
 public:
  bool empty() const { return count_ == 0; }
  size_t size() const { return count_; }
  T& front() { return slots_[head_]; }
  void push_back(T value) {
    if (count_ == slots_.size()) Grow();
    slots_[(head_ + count_) % slots_.size()] = std::move(value);
    ++count_;
  }
  template <class... Args>
  void emplace_back(Args&&... args) {
    push_back(T(std::forward<Args>(args)...));
  }
  void pop_front() {
    slots_[head_] = T();
    head_ = (head_ + 1) % slots_.size();
    --count_;
  }

 private:
  void Grow() {
    std::vector<T> bigger(slots_.empty() ? 8 : slots_.size() * 2);
    for (size_t k = 0; k < count_; ++k) bigger[k] = std::move(slots_[(head_ + k) % slots_.size()]);
    slots_.swap(bigger);
    head_ = 0;
  }
  std::vector<T> slots_;
  size_t head_ = 0, count_ = 0;
};
