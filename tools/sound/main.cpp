// Writes one compiled sound to standard output, for listening while composing.
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>

#include "tools/sound/Render.h"

// Exits with 2 on wrong usage and 1 on a failed read, render or write.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tessivar-sound NAME.sound > NAME.ogg\n";
    return 2;
  }
  std::ifstream file(argv[1]);
  if (!file) {
    std::cerr << argv[1] << " cannot be read\n";
    return 1;
  }
  try {
    const std::string source(std::istreambuf_iterator<char>(file), {});
    // render() returns before anything is printed, so an exception leaves standard output empty.
    // The flush makes a failed write show in the exit code.
    return std::cout << sound::render(source, argv[1]) << std::flush ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
