// The packages whose classes, texts and sounds every screen and level can ask for by name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "shell/Context.h"
#include "stage/Package.h"

namespace shell {

// The name of a package's file, wherever it lies.
std::string packageFile(std::string_view packageName);
// A package that ships with the game, read from its file as it is needed. Throws
// stage::PackageError.
stage::PackagePtr openShippedPackage(const Host& host, std::string_view packageName);

// Loads the eight UI packages on the preloader screen, and then shows the title.
class UiPackages {
 public:
  // Loads the application's own package, without which nothing can be shown. Throws
  // std::runtime_error, worded for the player, if it cannot.
  UiPackages(const Context& context, const Host& host);

 private:
  void load(std::string_view packageName);
  void loadFrom(std::size_t index);
  void showFailure();

  Context context_;
  const Host& host_;
};

}  // namespace shell
