// Runs a chain of sox effects, without a shell.
#include "tools/sound/Sox.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string_view>

#include "tools/sound/Notes.h"

namespace sound {
namespace {

// A sound depends on its own text alone, so the effects that open files are refused.
constexpr std::array<std::string_view, 6> kFileEffects = {"fir",       "firfit",   "ladspa",
                                                          "noiseprof", "noisered", "spectrogram"};

// A nameless temporary file. Unlike a pipe it cannot fill up and stall either process.
class Scratch {
 public:
  Scratch() {
    if (!file_) throw std::runtime_error("cannot make a temporary file");
  }

  int descriptor() const { return fileno(file_.get()); }

  void write(const Audio& audio) {
    if (std::fwrite(audio.data(), sizeof(Frame), audio.size(), file_.get()) != audio.size()) {
      throw std::runtime_error("cannot write a temporary file");
    }
    std::rewind(file_.get());
  }

  template <typename Container>
  Container read() {
    constexpr size_t kSize = sizeof(typename Container::value_type);
    std::fseek(file_.get(), 0, SEEK_END);
    Container all;
    all.resize(std::ftell(file_.get()) / kSize);
    std::rewind(file_.get());
    if (!all.empty()) all.resize(std::fread(all.data(), kSize, all.size(), file_.get()));
    return all;
  }

 private:
  std::unique_ptr<FILE, int (*)(FILE*)> file_{std::tmpfile(), std::fclose};
};

bool run(Words command, const Scratch& in, const Scratch& out, const Scratch& errors) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  char* noEnvironment[] = {nullptr};  // SOX_OPTS would change the result

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.descriptor(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out.descriptor(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errors.descriptor(), STDERR_FILENO);
  pid_t child = 0;
  const int failure =
      posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), noEnvironment);
  posix_spawn_file_actions_destroy(&actions);
  if (failure != 0) throw std::runtime_error("cannot start " + command[0]);
  int status = 0;
  return waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

Audio runSox(const Words& chain, const Audio& input) {
  if (const auto effect = std::ranges::find_first_of(chain, kFileEffects); effect != chain.end()) {
    throw std::runtime_error("'" + *effect + "' works on files");
  }
  // -R makes noise repeatable. A synthesised layer is mono until it is written.
  const std::string stereo = "-t f32 -c 2 -r " + std::to_string(kRate) + " -";
  const std::string source = input.empty() ? "-c 1 -r " + std::to_string(kRate) + " -n" : stereo;
  Words command = split("-R -V1 " + source + " " + stereo, ' ');
  command.insert(command.begin(), TESSIVAR_SOX);
  command.insert(command.end(), chain.begin(), chain.end());
  // A synth that was given no length would never end.
  if (input.empty()) command.insert(command.end(), {"trim", "0", "300"});

  Scratch in, out, errors;
  if (!input.empty()) in.write(input);
  if (!run(command, in, out, errors)) {
    const auto complaint = errors.read<std::string>();
    throw std::runtime_error(complaint.substr(0, complaint.find('\n')));
  }
  return out.read<Audio>();
}

}  // namespace sound
