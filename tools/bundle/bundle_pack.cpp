/*
 * Turns a folder into a sorted list of named byte strings, and such a list into a zip archive
 * built wholly in memory with libzip. For an enciphered bundle the caller zips the folder's files,
 * enciphers the result and passes it to EncipheredLayout, which zips again to wrap it beside an
 * empty marker entry. Sorted names and a fixed time stamp make equal input give equal bytes.
 * Failures reported by libzip are thrown as std::runtime_error, after the archive and its buffer
 * are released.
 */
#include "tools/bundle/bundle_pack.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <zip.h>

namespace bundle_tool {
namespace fs = std::filesystem;

namespace {
// 2020-01-01 00:00 UTC: any fixed time does, so that the bytes repeat.
constexpr time_t kFixedTime = 1577836800;
constexpr const char* kCryptoSign = "____cryptosign____";
}  // namespace

std::vector<PackedFile> ReadFolder(const std::string& folder) {
  if (!fs::is_directory(folder)) throw std::runtime_error(folder + " is not a folder");
  std::vector<PackedFile> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), folder);
    bool hidden = false;
    // Looks at each part of the relative path, so "a/.cache/b.png" is left out although its file
    // name has no leading dot.
    for (const auto& part : relative) hidden = hidden || part.string().rfind('.', 0) == 0;
    if (hidden) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // Tests the input stream because inserting an empty file sets the fail bit of bytes, not of
    // in; an empty file is thus packed as an empty entry.
    if (!in) throw std::runtime_error("cannot read " + entry.path().string());
    files.push_back({relative.generic_string(), bytes.str()});
  }
  // Directory iteration has no specified order, so without the sort the archive's bytes could
  // differ between runs.
  std::sort(files.begin(), files.end(), [](const PackedFile& a, const PackedFile& b) { return a.entryName < b.entryName; });
  return files;
}

std::string ZipFiles(const std::vector<PackedFile>& files) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!target) throw std::runtime_error(zip_error_strerror(&error));
  zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
  if (!archive) {
    zip_source_free(target);
    throw std::runtime_error(zip_error_strerror(&error));
  }
  // The archive takes over one reference when it closes or is discarded; this second one is ours,
  // so each path below must free target once.
  zip_source_keep(target);  // read back after the archive is closed
  for (const PackedFile& file : files) {
    // The last argument 0 leaves the data owned by file.bytes. libzip reads it only in zip_close,
    // so files must stay unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, file.bytes.data(), file.bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, file.entryName.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // The archive owns the source only once zip_file_add has succeeded. The error text is copied
      // next, because zip_discard frees it.
      if (source) zip_source_free(source);
      const std::string why = zip_strerror(archive);
      zip_discard(archive);
      zip_source_free(target);
      throw std::runtime_error("cannot add " + file.entryName + ": " + why);
    }
    zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kFixedTime, 0);
  }
  if (zip_close(archive) != 0) {
    const std::string why = zip_strerror(archive);
    zip_discard(archive);
    zip_source_free(target);
    throw std::runtime_error("cannot write the archive: " + why);
  }
  std::string bytes;
  zip_stat_t stat;
  if (zip_source_stat(target, &stat) == 0 && zip_source_open(target) == 0) {
    bytes.resize(stat.size);
    const zip_int64_t got = zip_source_read(target, bytes.data(), bytes.size());
    zip_source_close(target);
    // A short read is turned into an empty string, which the check below reports as a failure.
    if (got != static_cast<zip_int64_t>(bytes.size())) bytes.clear();
  }
  zip_source_free(target);
  if (bytes.empty()) throw std::runtime_error("cannot read the archive back");
  return bytes;
}

std::string EncipheredLayout(std::string_view bundleName, const std::string& encipheredInner) {
  // Both entries carry an extension, so that a bundle name with a dot in it
  // keeps its whole name as the asset name.
  return ZipFiles({{std::string(kCryptoSign) + std::string(bundleName) + ".txt", ""},
                   {std::string(bundleName) + ".bytes", encipheredInner}});
}

}  // namespace bundle_tool
