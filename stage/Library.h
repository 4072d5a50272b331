// The loaded packages, searched by name for classes, texts and sounds.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "stage/Clip.h"
#include "stage/Package.h"

namespace stage {

// A later package is searched before an earlier one.
class Library {
 public:
  using ClassScript = std::function<void(Clip)>;

  void add(PackagePtr package);
  void remove(const PackagePtr& package);
  const std::vector<PackagePtr>& packages() const { return packages_; }

  // Each gives null when no package has the name.
  PackagePtr findClass(std::string_view name) const;
  PackagePtr findSound(std::string_view name) const;
  const Translations* findText(std::string_view key) const;

  // The first-frame script of a class: it runs once on each clip made by that name, at creation.
  void defineScript(std::string className, ClassScript script);
  const ClassScript* findScript(std::string_view className) const;

 private:
  std::vector<PackagePtr> packages_;
  std::map<std::string, ClassScript, std::less<>> scripts_;
};

}  // namespace stage
