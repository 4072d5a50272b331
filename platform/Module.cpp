// Hands the bytes to the system's loader through a file in memory.
#include "platform/Module.h"

#include <dlfcn.h>
#include <elf.h>
#include <fmt/format.h>
#include <link.h>
#include <sys/mman.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

template <class Header>
Header headerAt(std::string_view bytes, std::size_t offset) {
  Header header;
  if (offset > bytes.size() || bytes.size() - offset < sizeof header) {
    throw ModuleError("the module is cut short");
  }
  std::memcpy(&header, bytes.data() + offset, sizeof header);
  return header;
}

// The loader maps segments without asking whether the file holds them, and crashes if it does not.
void checkWhole(std::string_view bytes) {
  if (!bytes.starts_with(ELFMAG)) throw ModuleError("the module is not a shared library");
  const auto file = headerAt<ElfW(Ehdr)>(bytes, 0);
  for (std::size_t index = 0; index < file.e_phnum; ++index) {
    const auto segment = headerAt<ElfW(Phdr)>(bytes, file.e_phoff + index * sizeof(ElfW(Phdr)));
    if (segment.p_offset > bytes.size() || segment.p_filesz > bytes.size() - segment.p_offset) {
      throw ModuleError("the module is cut short");
    }
  }
}

Descriptor fileInMemory(std::string_view bytes) {
  Descriptor file(::memfd_create("tessivar-module", MFD_CLOEXEC));
  if (!file || ::write(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) {
    throw ModuleError(fmt::format("no room for the module: {}", std::strerror(errno)));
  }
  return file;
}

// The loader knows modules by path. One that refused to unload still holds its old path, and would
// be handed out again in place of the new code.
std::string unusedPath(const Descriptor& file) {
  for (std::string folder = "/proc/self/fd/";; folder += "./") {
    const std::string path = folder + std::to_string(file.get());
    bool taken = false;
    auto compare = [&](const char* name) { taken = taken || path == name; };
    ::dl_iterate_phdr(
        [](dl_phdr_info* loaded, std::size_t, void* visit) {
          (*static_cast<decltype(compare)*>(visit))(loaded->dlpi_name);
          return 0;
        },
        &compare);
    if (!taken) return path;
  }
}

}  // namespace

Module::Module(std::string_view bytes) : file_(fileInMemory(bytes)) {
  checkWhole(bytes);
  handle_.reset(::dlopen(unusedPath(file_).c_str(), RTLD_NOW | RTLD_LOCAL));
  if (!handle_) throw ModuleError(fmt::format("the module does not load: {}", ::dlerror()));
}

void* Module::symbol(const char* name) const {
  void* address = ::dlsym(handle_.get(), name);
  if (!address) throw ModuleError(fmt::format("the module does not export {}", name));
  return address;
}

void Module::Unload::operator()(void* handle) const { ::dlclose(handle); }

}  // namespace platform
