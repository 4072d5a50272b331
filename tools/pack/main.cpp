// The packer's command line.
#include <malloc.h>

#include <CLI/CLI.hpp>

#include "tools/pack/Icon.h"
#include "tools/pack/Packer.h"
#include "tools/pack/Preview.h"
#include "tools/pack/Versions.h"

namespace {

using pack::Path;

// One set of fields serves every subcommand, and only one subcommand runs. `output` is the package
// or the PNG, `input` an SVG file or the folder of packages.
struct Options {
  std::string art = TESSIVAR_SHARED_ART;
  std::string output;
  std::vector<std::string> folders;
  std::string module;
  std::string depfile;
  std::string input;
  std::string frame = "1";
  std::string previous;
  std::string key;
  int size = 0;
};

// librsvg takes a fresh canvas for every filter step. Getting each from the system and handing it
// back would take longer than the drawing does.
void keepFreedMemory() {
  ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
  ::mallopt(M_TRIM_THRESHOLD, 512 << 20);
  ::mallopt(M_TOP_PAD, 64 << 20);
}

std::string forMake(const Path& path) {
  std::string text;
  for (const char letter : path.string()) {
    if (letter == ' ' || letter == '#') text += '\\';
    if (letter == '$') text += '$';
    text += letter;
  }
  return text;
}

// Makes the package first, then asks the same Sources object which paths belong in the depfile. An
// exception from makePackage leaves both outputs untouched.
void build(const Options& options) {
  pack::Sources sources(options.art);
  const pack::Cache cache(pack::Cache::usualFolder());
  const std::vector<Path> folders(options.folders.begin(), options.folders.end());
  pack::replaceFile(options.output, pack::makePackage(sources, cache, folders, options.module));
  if (options.depfile.empty()) return;
  std::string rule = forMake(options.output) + ':';
  for (const Path& source : sources.consulted()) rule += " \\\n  " + forMake(source);
  pack::replaceFile(options.depfile, rule + '\n');
}

void preview(const Options& options) {
  pack::Sources sources(options.art);
  const pack::Cache cache(pack::Cache::usualFolder());
  pack::preview(sources, cache, options.input, options.frame).savePng(options.output);
}

// Without a previous document, versionDocument gets an empty string. Both texts are complete
// before the first file is replaced.
void versions(const Options& options) {
  const std::string previous =
      options.previous.empty() ? "" : pack::Sources(options.art).read(options.previous);
  const std::string document = pack::versionDocument(options.input, previous);
  // Signed first, so that a bad key leaves what is published as it was.
  const std::string signature = pack::signature(document, options.key);
  pack::replaceFile(Path(options.input) / pack::kVersionDocument, document);
  pack::replaceFile(Path(options.input) / pack::kVersionSignature, signature);
}

}  // namespace

// The callbacks only store what to do. app.parse() fills `options` and then runs the chosen one,
// so `options` has to outlive the parsing.
int main(int argc, char** argv) {
  keepFreedMemory();
  Options options;
  CLI::App app("Makes the game's packages from art, texts and sounds.");
  // Fallthrough lets --art follow the subcommand as well as precede it. Subcommands copy the
  // setting when they are added, so it has to be set before them.
  app.require_subcommand(1)->fallthrough();
  app.add_option("--art", options.art, "The folder of the shared art");

  CLI::App* command = app.add_subcommand("build", "Pack all sources below some folders");
  command->add_option("package", options.output, "The zip file to write")->required();
  command->add_option("folders", options.folders);
  command->add_option("--module", options.module, "The level's code");
  command->add_option("--depfile", options.depfile, "Where to list what the package depends on");
  command->callback([&] { build(options); });

  command = app.add_subcommand("preview", "Draw one file as the game would");
  command->add_option("svg", options.input, "FILE.svg or FILE.svg#id")->required();
  command->add_option("png", options.output, "The picture to write")->required();
  command->add_option("frame", options.frame, "The frame or label that every clip stands on");
  command->callback([&] { preview(options); });

  command = app.add_subcommand("icon", "Draw a whole SVG file as a square PNG");
  command->add_option("svg", options.input)->required();
  command->add_option("png", options.output)->required();
  command->add_option("--size", options.size, "Its width and height")->required();
  command->callback([&] { pack::writeIcon(options.input, options.size, options.output); });

  command =
      app.add_subcommand("versions", "Write the signed version document into a folder of packages");
  command->add_option("folder", options.input)->required();
  command->add_option("previous", options.previous, "The document that is published now");
  command->add_option("--key", options.key, "The PEM file of the Ed25519 key that signs it")
      ->required();
  command->callback([&] { versions(options); });

  try {
    // The work itself runs in here, so exceptions from build(), preview(), writeIcon() and
    // versions() reach the handlers below.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // ParseError also derives from std::exception, so its handler has to stand first. A request
    // for help arrives here too, and exit() prints the help and returns 0 for it.
    return app.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
