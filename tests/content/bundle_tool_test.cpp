// The publishing tool as content makers run it: pack a folder (plain and
// enciphered), decipher it back (published layout and --raw), list it, and
// what the game reads of the result.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "content/bundle/asset_bundle.h"
#include "content/bundle/manifest.h"
#include "tests/content/content_server.h"
#include "tools/bundle/bundle_pack.h"

namespace {

using content_test::TempDir;
using content_test::WriteFile;

// Runs the publishing tool as a separate process on a small source folder and checks its exit
// code, its printed text and the files it writes. The fixture lays out the source and captures
// what each run prints. The written files are then read back with the game's own bundle and
// manifest code, or compared byte for byte with an archive packed in the test, which works because
// equal files pack to equal bytes.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class BundleToolTest : public ::testing::Test {
 protected:
  BundleToolTest() {
    WriteFile(source() / "levels/Level7.json", R"({"name": "Level7", "components": []})");
    WriteFile(source() / "pictures/cloud.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>");
    // A dot file, which must not become an asset: the packing test expects just Level7 and cloud.
    WriteFile(source() / ".notes", "left out");
  }
  std::filesystem::path source() const { return dir.path() / "src"; }
  std::filesystem::path out() const { return dir.path() / "out"; }

  /// Runs the tool; its exit code, with standard output and error in `output`.
  int Run(const std::string& args) {
    const auto log = dir.path() / "tool.log";
    // The command goes through a shell, so arguments with spaces need quotes. The error stream is
    // redirected after standard output so that both land in the log, which each run overwrites.
    const std::string command = std::string(BUNDLE_TOOL) + " " + args + " > " + log.string() + " 2>&1";
    const int status = std::system(command.c_str());
    output = ReadFile(log);
    // std::system returns a wait status, not an exit code. A tool killed by a signal gives -1, so
    // it can't pass for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  TempDir dir;
  std::string output;
};

TEST_F(BundleToolTest, PackWritesTheBundleAndAManifestWithItsCrc) {
  // The output folder does not exist yet, so the tool has to create it.
  ASSERT_EQ(Run("pack " + source().string() + " " + out().string() + " level7"), 0) << output;
  const std::string bytes = ReadFile(out() / "level7");
  EXPECT_EQ(content::ParseManifestCrc(ReadFile(out() / "level7.manifest")), content::Crc32(bytes));
  const auto bundle = content::AssetBundle::FromMemory("level7", bytes, 1 << 20);
  EXPECT_EQ(bundle->AssetNames(), (std::vector<std::string>{"Level7", "cloud"}));
}

TEST_F(BundleToolTest, AnEncipheredBundleDeciphersToTheBytesOfItsSourceFolder) {
  const std::string keys = "--password 'pass word' --salt pepper ";
  ASSERT_EQ(Run("pack --encipher " + keys + source().string() + " " + out().string() + " level7"), 0) << output;
  const std::string published = ReadFile(out() / "level7");
  const auto outer = content::AssetBundle::FromMemory("level7", published, 1 << 20);
  EXPECT_TRUE(outer->Contains("____cryptosign____level7"));
  EXPECT_FALSE(outer->Contains("Level7"));  // nothing readable without the keys

  const std::string plain = bundle_tool::ZipFiles(bundle_tool::ReadFolder(source().string()));
  ASSERT_EQ(Run("decipher " + keys + (out() / "level7").string() + " " + (dir.path() / "inner").string()), 0) << output;
  EXPECT_EQ(ReadFile(dir.path() / "inner"), plain);

  // The outer asset named after the bundle is the bare cipher text. Written out alone it has no
  // zip around it, which is the input --raw expects.
  WriteFile(dir.path() / "bare", *outer->LoadAsset("level7"));
  ASSERT_EQ(Run("decipher --raw " + keys + (dir.path() / "bare").string() + " " + (dir.path() / "raw").string()), 0)
      << output;
  EXPECT_EQ(ReadFile(dir.path() / "raw"), plain);

  ASSERT_EQ(Run("list " + keys + (out() / "level7").string()), 0) << output;
  EXPECT_NE(output.find("inner bundle:\n  Level7\t"), std::string::npos) << output;
}

TEST_F(BundleToolTest, MistakesAreRefusedWithAMessage) {
  // Publishes a valid enciphered level7 that the wrong-password and missing-salt cases below work
  // on.
  ASSERT_EQ(Run("pack --encipher --password a --salt b " + source().string() + " " + out().string() + " level7"), 0);
  struct Case {
    std::string args;
    const char* message;
  };
  const Case cases[] = {
      {"decipher --password wrong --salt b " + (out() / "level7").string() + " x", "padding is damaged"},
      {"decipher --password a --salt b " + (source() / "pictures/cloud.svg").string() + " x", "not a zip"},
      {"pack " + source().string() + " " + out().string() + " ../up", "is not a bundle name"},
      {"pack --encipher " + source().string() + " " + out().string() + " level8", "needs --password"},
      {"decipher --password a " + (out() / "level7").string() + " x", "go together"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(Run(c.args), 0) << c.args;
    // A crash would also give a non-zero result, so the message is what proves a deliberate
    // refusal.
    EXPECT_NE(output.find(c.message), std::string::npos) << c.args << "\n" << output;
  }
  // "../up" seen from the "out" folder would be this path.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "up"));
}

}  // namespace
