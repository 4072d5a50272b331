// Look-up by name through the loaded packages.
#include "stage/Library.h"

#include <algorithm>

namespace stage {
namespace {

// Answers each look-up by walking the packages from the last added to the first, so a name in a
// later package hides the same name in an earlier one.
template <typename Test>
PackagePtr findLatest(const std::vector<PackagePtr>& packages, Test test) {
  const auto found = std::find_if(packages.rbegin(), packages.rend(), test);
  return found == packages.rend() ? nullptr : *found;
}

}  // namespace

void Library::add(PackagePtr package) { packages_.push_back(std::move(package)); }

// The argument is copied because it may refer to an element of packages_ itself, which erasing
// would overwrite while it is still being compared.
void Library::remove(const PackagePtr& package) { std::erase(packages_, PackagePtr(package)); }

PackagePtr Library::findClass(std::string_view name) const {
  return findLatest(packages_, [name](auto& p) { return p->art().classes.contains(name); });
}

PackagePtr Library::findSound(std::string_view name) const {
  return findLatest(packages_, [name](auto& p) { return p->hasSound(name); });
}

const Translations* Library::findText(std::string_view key) const {
  const auto package =
      findLatest(packages_, [key](auto& p) { return p->art().texts.contains(key); });
  // The result points into the package's art, and the local handle ends here, so it lasts only
  // while something else holds the package.
  return package ? &package->art().texts.find(key)->second : nullptr;
}

void Library::defineScript(std::string className, ClassScript script) {
  scripts_.insert_or_assign(std::move(className), std::move(script));
}

const Library::ClassScript* Library::findScript(std::string_view className) const {
  const auto entry = scripts_.find(className);
  return entry == scripts_.end() ? nullptr : &entry->second;
}

}  // namespace stage
