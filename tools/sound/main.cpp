// Writes one compiled sound to standard output, for listening while composing.
#include <exception>
#include <iostream>

#include "tools/sound/Render.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tessivar-sound NAME.sound > NAME.ogg\n";
    return 2;
  }
  try {
    return std::cout << sound::render(argv[1]) << std::flush ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
