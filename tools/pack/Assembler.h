// Renders the pieces of drafted classes and puts their parts together, equal ones once.
#pragma once

#include <map>
#include <string>

#include "stage/Art.h"
#include "tools/pack/Cache.h"
#include "tools/pack/Splitter.h"

namespace pack {

using Entries = std::map<std::string, std::string>;  // the files of a package, by name

struct Assembly {
  stage::Art art;
  Entries entries;

  // The bytes of the package file.
  std::string toPackage() &&;
};

Assembly assemble(const std::map<std::string, Draft>& classes, const Cache& cache);

// Calls `visit` on the draft and all inside it.
template <class Visitor>
void forEachDraft(const Draft& draft, const Visitor& visit) {
  visit(draft);
  for (const Draft& child : draft.children) forEachDraft(child, visit);
}

}  // namespace pack
