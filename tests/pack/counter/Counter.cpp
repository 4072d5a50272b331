// A module whose count shows whether it was really loaded afresh.

// The static of an exported inline function is just what would pin a module in memory.
[[gnu::visibility("default")]] inline int& calls() {
  static int count = 0;
  return count;
}

extern "C" [[gnu::visibility("default")]] int countCall() { return ++calls(); }
