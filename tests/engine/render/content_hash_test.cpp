// The fingerprint that names cached rasters and checks their pixels: any
// change of a byte, anywhere in blocks of any length, changes both halves.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/content_hash.h"

namespace eng {
namespace {

TEST(ContentHash, EveryByteOfEveryLengthCounts) {
  for (size_t length : {0u, 1u, 7u, 8u, 31u, 32u, 33u, 64u, 100u, 4096u}) {
    std::string bytes(length, '\0');
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>(i * 37 + 11);
    const ContentHash base = ContentHash::Of(bytes);
    EXPECT_EQ(base, ContentHash::Of(bytes)) << length;
    EXPECT_NE(base, ContentHash::Of(bytes + '\0')) << length << ": a longer run of the same bytes";
    for (size_t i = 0; i < length; ++i) {
      std::string changed = bytes;
      changed[i] = static_cast<char>(changed[i] ^ 0x10);
      const ContentHash h = ContentHash::Of(changed);
      EXPECT_NE(h.lo, base.lo) << length << " byte " << i;
      EXPECT_NE(h.hi, base.hi) << length << " byte " << i;
    }
  }
  EXPECT_EQ(ContentHash::Of("abc").Hex().size(), 32u);
}

}  // namespace
}  // namespace eng
