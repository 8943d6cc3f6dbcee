// One static instance of a class, built on first use.
#pragma once

namespace velmaroth {

template <class T>
class SingleTon {
 public:
  SingleTon(const SingleTon&) = delete;
  SingleTon& operator=(const SingleTon&) = delete;

  static T* getInstance() {
    static T instance;
    return &instance;
  }

 protected:
  SingleTon() = default;
  ~SingleTon() = default;
};

}  // namespace velmaroth
