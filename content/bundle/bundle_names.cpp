/*
 * Tests a bundle name byte by byte against an ASCII allow list: "a.b" passes, while "a..b", ".a"
 * and "a/b" are refused.
 */
#include "content/bundle/bundle_names.h"

namespace content {

bool IsSafeBundleName(std::string_view name) {
  if (name.empty() || name.size() > kMaxBundleNameLength || name.front() == '.') return false;
  if (name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

}  // namespace content
