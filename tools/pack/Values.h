// Readers of the values that attributes hold. All of them throw BadValue.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stage/Geometry.h"
#include "tools/pack/Mistake.h"

namespace pack {

inline constexpr std::string_view kSpaces = " \t\r\n";
inline constexpr std::string_view kSpacesAndCommas = " \t\r\n,";

std::string_view trimmed(std::string_view text);
// The trimmed stretches between any of the separators, without the empty ones.
std::vector<std::string_view> split(std::string_view text, std::string_view separators = kSpaces);
// What stands before and after the first separator; all and nothing if there is none.
std::pair<std::string_view, std::string_view> cut(std::string_view text,
                                                  std::string_view separator);

// Removes the number that the text starts with.
double takeNumber(std::string_view& text);
double toNumber(std::string_view text);
double toPositive(std::string_view text);
int toInteger(std::string_view text);
stage::Point toPoint(std::string_view text);
stage::Rect toRect(std::string_view text);
stage::Matrix toMatrix(std::string_view transform);
std::uint32_t toColour(std::string_view text);

template <class T>
T toChoice(std::string_view text, std::initializer_list<std::pair<std::string_view, T>> choices) {
  std::string names;
  for (const auto& [name, value] : choices) {
    if (name == text) return value;
    names += fmt::format(" {}", name);
  }
  throw BadValue("expected one of{}", names);
}

// Drops the noise that arithmetic leaves, so that what is meant to be equal is.
double rounded(double value);
stage::Point rounded(stage::Point point);
stage::Rect rounded(const stage::Rect& rect);
std::string toTransform(const stage::Matrix& matrix);

}  // namespace pack
