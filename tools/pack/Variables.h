// The values that `with` and `repeat` give, and the braces that stand for them.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pack {

class SvgFile;

// A text, and the file whose ids it means.
struct Phrase {
  std::string text;
  const SvgFile* file = nullptr;
};

// All of its functions throw BadValue.
class Variables {
 public:
  enum class Priority { Given, Default };

  void setCopyNumber(int number) { values_["n"] = {std::to_string(number)}; }
  // Takes in the text of a `with`, from left to right. A default yields to any value already here.
  void assign(const Phrase& with, Priority priority);
  // Replaces all braces but {0}, {1}..., which are a text's arguments. The result belongs to the
  // file of the last value that went in.
  Phrase fill(const Phrase& phrase) const;

 private:
  class Formula;

  std::map<std::string, Phrase, std::less<>> values_;
};

}  // namespace pack
