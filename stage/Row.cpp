// Buttons that stand in a row, some of which may be hidden.
#include "stage/Row.h"

#include <algorithm>
#include <iterator>

namespace stage {

void closeUp(const std::vector<Clip>& row, RowAlign align) {
  std::vector<Clip> shown;
  std::ranges::copy_if(row, std::back_inserter(shown), &Clip::visible);
  if (shown.size() == row.size() || shown.empty()) return;
  const double first = row.front().position().x;
  const double last = row.back().position().x;
  const double pitch = (last - first) / static_cast<double>(row.size() - 1);
  const double span = pitch * static_cast<double>(shown.size() - 1);
  const double start = align == RowAlign::Start ? first
                       : align == RowAlign::End ? last - span
                                                : (first + last - span) / 2;
  for (std::size_t index = 0; index < shown.size(); ++index) {
    shown[index].setPosition(
        {start + pitch * static_cast<double>(index), shown[index].position().y});
  }
}

}  // namespace stage
