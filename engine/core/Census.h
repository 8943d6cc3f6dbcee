// Counts the living objects of a class, so that leaks can be seen from outside.
#pragma once

namespace velmaroth {

template <class T>
class Census {
 public:
  static int liveCount() { return _alive; }

 protected:
  Census() { ++_alive; }
  ~Census() { --_alive; }

 private:
  static inline int _alive = 0;
};

}  // namespace velmaroth
