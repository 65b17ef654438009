// Runs a function on a thread of its own with a small stack, as the program
// gets under `ulimit -s`: data nested deeper than a stack holds must be
// walked without the call stack.
#pragma once
#include <pthread.h>

#include <cstddef>
#include <functional>

// True when the thread ran (the function's checks report themselves).
inline bool Run_On_Small_Stack(std::size_t bytes, const std::function<void()>& function) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return false;
  bool ran = false;
  pthread_t thread;
  auto start = [](void* f) -> void* {
    (*static_cast<const std::function<void()>*>(f))();
    return nullptr;
  };
  if (pthread_attr_setstacksize(&attributes, bytes) == 0 &&
      pthread_create(&thread, &attributes, start, const_cast<std::function<void()>*>(&function)) == 0)
    ran = pthread_join(thread, nullptr) == 0;
  pthread_attr_destroy(&attributes);
  return ran;
}
