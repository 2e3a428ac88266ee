// The pieces of bundle delivery that need no server: which names are safe,
// the manifest's checksum, the cache-busting query, opening archives, and
// the cache folder keeping and clearing versions.
#include <gtest/gtest.h>

#include "content/bundle/asset_bundle.h"
#include "content/bundle/bundle_cache.h"
#include "content/bundle/bundle_names.h"
#include "content/bundle/manifest.h"
#include "tests/content/content_server.h"
#include "tools/bundle/bundle_pack.h"

namespace {

// Checks the parts of bundle handling that work on strings, bytes and folders alone. Tables of
// names and manifest texts are run through the name check and the checksum parser, archives are
// built in memory with the packing tool and opened as bundles, and the cache is exercised in a
// temporary folder. The parts lean on each other: a bundle name ends up in cache file names, and
// the checksum of the packed bytes is what a manifest carries.
TEST(BundleNames, OnlyPlainNamesPass) {
  struct Case {
    std::string name;
    bool safe;
  };
  // The length limit is inclusive: 64 characters pass and 65 fail. The name with a NUL is built
  // with an explicit length of 3, since from the bare literal the string would stop at "a", a
  // different name.
  const Case cases[] = {
      {"level1", true},        {"level", true},           {"dailyquest102020", true}, {"ui-v2_b.c", true},
      {std::string(64, 'a'), true},
      {"", false},             {std::string(65, 'a'), false}, {"..", false},        {"a..b", false},
      {"../level1", false},    {"a/b", false},            {"a\\b", false},           {"/etc/passwd", false},
      {".hidden", false},      {"level 1", false},        {std::string("a\0b", 3), false}, {"lével", false},
  };
  for (const Case& c : cases) EXPECT_EQ(content::IsSafeBundleName(c.name), c.safe) << c.name;
}

TEST(Manifest, TheNumberAfterTheFirstCrcUpToTheEndOfItsLine) {
  struct Case {
    const char* text;
    std::optional<uint32_t> crc;
  };
  // The first CRC line wins, so the first text gives 3028596913 and not the 5 further down. A
  // carriage return or a missing newline may end the line, but letters after the digits void the
  // number.
  const Case cases[] = {
      {"ManifestFileVersion: 0\nCRC: 3028596913\nHashes:\n  CRC: 5\n", 3028596913u},
      {"CRC: 0\r\n", 0u},
      {"CRC: 4294967295", 4294967295u},
      {"CRC: 4294967296\n", std::nullopt},  // beyond 32 bits
      {"CRC: -1\n", std::nullopt},
      {"CRC: 12ab\n", std::nullopt},
      {"CRC:\n", std::nullopt},
      {"no checksum here", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(content::ParseManifestCrc(c.text), c.crc) << c.text;
}

// An earlier question mark anywhere in the address makes the joiner "&", even when the bundle name
// comes after the query, as in the second case.
TEST(Manifest, TheCacheBustingQueryJoinsAnExistingQuery) {
  EXPECT_EQ(content::CacheBustedUrl("https://cdn/b/level1", "20261225130000"), "https://cdn/b/level1?t=20261225130000");
  EXPECT_EQ(content::CacheBustedUrl("https://cdn/b?v=2/level1", "20261225130000"),
            "https://cdn/b?v=2/level1&t=20261225130000");
}

TEST(AssetBundle, AssetsAreNamedByFileWithoutFolderOrExtension) {
  const std::string zip = bundle_tool::ZipFiles(
      {{"levels/Level12.json", "{}"}, {"pictures/sky.svg", "<svg/>"}, {"Dialog.Box.json", "[]"}, {"raw", "r"}});
  const auto bundle = content::AssetBundle::FromMemory("level", zip, 1 << 20);
  // The names come back in byte order, capitals first, not in the order packed. Just the last
  // extension is cut, so "Dialog.Box.json" keeps its inner dot.
  EXPECT_EQ(bundle->AssetNames(), (std::vector<std::string>{"Dialog.Box", "Level12", "raw", "sky"}));
  EXPECT_EQ(bundle->LoadAsset("Level12"), "{}");
  EXPECT_FALSE(bundle->LoadAsset("Level13"));
}

TEST(AssetBundle, NotAZipAndTooMuchToUnpackAreRefused) {
  EXPECT_THROW(content::AssetBundle::FromMemory("b", "plain text", 1 << 20), content::BundleError);
  EXPECT_THROW(content::AssetBundle::FromMemory("b", "", 1 << 20), content::BundleError);
  const std::string zip = bundle_tool::ZipFiles({{"big.txt", std::string(10000, 'z')}});
  // The limit applies to the unpacked size and is inclusive: 10000 bytes of content fail at 9999
  // and pass at 10000.
  EXPECT_THROW(content::AssetBundle::FromMemory("b", zip, 9999), content::BundleError);
  EXPECT_NO_THROW(content::AssetBundle::FromMemory("b", zip, 10000));
}

TEST(AssetBundle, PackingTheSameFilesGivesTheSameBytes) {
  const std::vector<bundle_tool::PackedFile> files = {{"Level1.json", "{\"a\": 1}"}};
  // The checksum covers the archive bytes, so anything that varied between two packings, such as a
  // time stamp, would make unchanged content look like a new version.
  EXPECT_EQ(content::Crc32(bundle_tool::ZipFiles(files)), content::Crc32(bundle_tool::ZipFiles(files)));
}

TEST(BundleCache, KeepsVersionsAndClearsOnlyItsOwnBundle) {
  content_test::TempDir dir;
  const content::BundleCache cache((dir.path() / "bundles").string());
  EXPECT_FALSE(cache.Load("level", 1));
  ASSERT_TRUE(cache.Store("level", 1, "one"));
  ASSERT_TRUE(cache.Store("level", 2, "two"));
  ASSERT_TRUE(cache.Store("level1", 1, "other"));
  // "level" is a prefix of both "level1" and "level.v9", and the latter also resembles a version
  // suffix. Clearing by a loose prefix match would delete these neighbours too.
  ASSERT_TRUE(cache.Store("level.v9", 1, "dotted"));
  EXPECT_EQ(cache.Load("level", 2), "two");
  cache.ClearAllVersions("level");
  EXPECT_FALSE(cache.Load("level", 1));
  EXPECT_FALSE(cache.Load("level", 2));
  EXPECT_EQ(cache.Load("level1", 1), "other");
  EXPECT_EQ(cache.Load("level.v9", 1), "dotted");
  EXPECT_FALSE(cache.Store("../escape", 1, "x"));
  // From the "bundles" subfolder, "../escape" would land one level up, which is where this looks.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "escape.v1.bundle"));
}

TEST(BundleCache, TheFolderFollowsXdgCacheHome) {
  const char* old = std::getenv("XDG_CACHE_HOME");
  // The value is copied before setenv, which may invalidate the pointer from getenv. Afterwards
  // the pointer serves just to tell an unset variable from an empty one when restoring.
  const std::string saved = old ? old : "";
  setenv("XDG_CACHE_HOME", "/tmp/xdg-cache-test", 1);
  EXPECT_EQ(content::BundleCache::DefaultFolder("leafy-run"), "/tmp/xdg-cache-test/leafy-run/bundles");
  setenv("XDG_CACHE_HOME", "relative/is/ignored", 1);
  EXPECT_NE(content::BundleCache::DefaultFolder("leafy-run").rfind("relative", 0), 0u);
  if (old) setenv("XDG_CACHE_HOME", saved.c_str(), 1);
  else unsetenv("XDG_CACHE_HOME");
}

}  // namespace
