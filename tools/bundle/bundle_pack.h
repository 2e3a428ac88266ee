// Packing and unpacking of content bundles for the publishing tool: a folder
// of templates and pictures becomes a zip archive; an enciphered bundle is an
// outer archive holding the marker entry and the enciphered inner archive.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bundle_tool {

struct PackedFile {
  std::string entryName;  ///< the path inside the archive, "/"-separated
  std::string bytes;
};

/// Every regular file under `folder`, sorted by path; hidden files are left out.
std::vector<PackedFile> ReadFolder(const std::string& folder);

/// A zip archive of the files, with a fixed time stamp, so packing the same
/// folder twice gives the same bytes (and the same checksum).
std::string ZipFiles(const std::vector<PackedFile>& files);

/// The published enciphered layout around an enciphered inner bundle.
std::string EncipheredLayout(std::string_view bundleName, const std::string& encipheredInner);

}  // namespace bundle_tool
