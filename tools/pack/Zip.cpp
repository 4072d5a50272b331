// Builds the archive in memory, with one fixed date on every entry.
#include "tools/pack/Zip.h"

#include <zip.h>

#include <stdexcept>

#include "platform/Owned.h"

namespace pack {
namespace {

// The DOS date holds the years since 1980 from bit 9 up, the month in bits 5 to 8 and the day
// below: 0, 1 and 1 make 33.
constexpr zip_uint16_t kFirstOfJanuary1980 = 1 << 5 | 1;

void require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("the zip file cannot be made");
}

// libzip keeps a pointer to `bytes` and reads it in zip_close, so the string must live unchanged
// until then.
void add(zip_t* zip, const std::string& name, const std::string& bytes) {
  zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  // The archive owns the source only once zip_file_add succeeds.
  if (index < 0) zip_source_free(source);
  const bool isCompressed = name.ends_with(".webp") || name.ends_with(".ogg");
  require(index >= 0 && zip_file_set_dostime(zip, index, 0, kFirstOfJanuary1980, 0) == 0 &&
          zip_set_file_compression(zip, index, isCompressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 6) ==
              0);
}

}  // namespace

std::string toZip(const std::map<std::string, std::string>& entries) {
  const platform::Owned<zip_source_t, zip_source_free> memory(
      zip_source_buffer_create(nullptr, 0, 0, nullptr));
  // Until the release below, a throw discards the archive unwritten.
  platform::Owned<zip_t, zip_discard> zip(
      zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr));
  require(zip != nullptr);
  zip_source_keep(memory.get());  // beyond the closing of the archive
  for (const auto& [name, bytes] : entries) add(zip.get(), name, bytes);
  require(zip_close(zip.get()) == 0);
  // A successful zip_close has freed the archive. After a failed one it still exists, so the check
  // comes first and leaves it to zip_discard.
  static_cast<void>(zip.release());

  zip_stat_t status;
  require(zip_source_stat(memory.get(), &status) == 0 && zip_source_open(memory.get()) == 0);
  std::string bytes(status.size, '\0');
  require(zip_source_read(memory.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
  return bytes;
}

}  // namespace pack
