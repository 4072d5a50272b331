// Gathers a package's classes, texts, sounds and code.
#include "tools/pack/Packer.h"

#include "stage/Manifest.h"
#include "tools/pack/Assembler.h"
#include "tools/pack/Expander.h"
#include "tools/pack/Parallel.h"
#include "tools/pack/TextTables.h"
#include "tools/pack/Values.h"
#include "tools/sound/Render.h"

namespace pack {
namespace {

using Classes = std::map<std::string, Draft>;

// Splits the element once and files a copy of that draft under each name in its `export` value, so
// an element with two names becomes two equal classes.
void addClass(const Element& element, const Definitions& definitions, Classes& classes) {
  const Draft draft = splitIntoParts(element, definitions);
  for (const std::string_view name : split(element.value("export"))) {
    // `try_emplace` leaves an existing entry untouched, so the message can still point at the
    // element that took the name first.
    const auto [entry, isNew] = classes.try_emplace(std::string(name), draft);
    if (!isNew) {
      throw Mistake(element.where, "'{}' is already exported at {}", name,
                    entry->second.where.text());
    }
  }
}

// The expander and `addClass` share one `Definitions`, and each element is expanded before it is
// split. When one source element expands to several, their `export` values must differ, or the
// second one throws.
Classes draftClasses(Sources& sources, const std::vector<Path>& folders) {
  Definitions definitions;
  Expander expander(sources, definitions);
  Classes classes;
  for (const Path& path : sources.list(folders, ".svg")) {
    const SvgFile& file = sources.svg(path);
    for (const pugi::xpath_node& found : file.root().select_nodes("//*[@export]")) {
      for (const Element& element : expander.expand({&file, found.node()})) {
        addClass(element, definitions, classes);
      }
    }
  }
  return classes;
}

// The folders' own tables take precedence. Shared art only fills in keys that a class uses and the
// folders lack; a key found in neither is a mistake.
auto gatherTexts(Sources& sources, const std::vector<Path>& folders, const Classes& classes) {
  auto texts = TextTables(sources, folders).all();
  const TextTables shared(sources, {sources.sharedArt()});
  const auto borrow = [&](const Draft& draft) {
    const std::string key = draft.part.text ? draft.part.text->key : "";
    if (key.empty() || texts.contains(key)) return;
    const auto found = shared.find(key);
    if (!found) throw Mistake(draft.where, "no table has the text '{}'", key);
    texts[key] = *found;
  };
  for (const auto& [name, draft] : classes) forEachDraft(draft, borrow);
  return texts;
}

// Sounds are named by file stem alone, so a/hit.sound and b/hit.sound collide even though their
// folders differ.
Entries renderSounds(Sources& sources, const Cache& cache, const std::vector<Path>& folders) {
  struct Sound {
    Path file;
    std::string source;
    std::string ogg;
  };
  std::map<std::string, Sound> sounds;
  for (const Path& file : sources.list(folders, ".sound")) {
    const auto [entry, isNew] = sounds.insert({file.stem(), {file, sources.read(file)}});
    if (!isNew) throw Mistake({file}, "{} has the same name", entry->second.file.string());
  }
  // The map is complete by now and each job writes only its own entry's `ogg`, so no lock is
  // needed.
  inParallel(sounds, [&](auto& entry) {
    Sound& sound = entry.second;
    // The key holds the recipe and the whole source text, so changing either one asks for a new
    // rendering.
    sound.ogg = cache.get(fmt::format("sound {} {}", TESSIVAR_SOUND_RECIPE, sound.source),
                          [&] { return sound::render(sound.source, sound.file.native()); });
  });
  Entries entries;
  for (auto& [name, sound] : sounds) entries[stage::soundEntry(name)] = std::move(sound.ogg);
  return entries;
}

}  // namespace

std::string makePackage(Sources& sources, const Cache& cache, const std::vector<Path>& folders,
                        const Path& module) {
  const Classes classes = draftClasses(sources, folders);
  // Comes before assembly, so a missing text stops the run before any class is assembled.
  auto texts = gatherTexts(sources, folders, classes);
  Assembly assembly = assemble(classes, cache);
  assembly.art.texts = std::move(texts);
  assembly.entries.merge(renderSounds(sources, cache, folders));
  if (!module.empty()) assembly.entries[std::string(stage::kModuleEntry)] = sources.read(module);
  // `toPackage` consumes the assembly, so texts, sounds and code must all be in place by here.
  return std::move(assembly).toPackage();
}

}  // namespace pack
