// Bundles from the game server on a loopback port: the manifest checksum
// decides between the cache and a download, enciphered bundles decipher,
// and bad input (a wrong checksum, a damaged or oversized bundle, a hostile
// name, a server that never answers) leaves the cache and the store unharmed.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include "content/bundle/manifest.h"
#include "content/crypto/aes_cryption.h"
#include "tests/content/content_test_env.h"
#include "tools/bundle/bundle_pack.h"

namespace {

using content_test::ContentServer;
using content_test::ContentTest;

// Runs whole downloads against a real server process and checks what they leave behind. A test
// publishes a bundle with its manifest, calls Download, and then looks at the reports, the loaded
// assets, the stored checksum, the cached files and the log. Restart stands for a new run of the
// game: loaded bundles are forgotten while the cache and the stored checksums remain. Tests about
// the cache therefore download once, change what is published, restart and download again.
std::string LevelBundle(const std::string& marker) {
  return bundle_tool::ZipFiles({{"levels/Level1.json", R"({"name": ")" + marker + R"("})"},
                                {"pictures/sky.svg", "<svg/>"}});
}

// The preference that holds the checksum of level1 as decimal text, so tests compare it with
// std::to_string of a CRC.
const std::string kVersionKey = std::string(AssetBundleManager::VERSION_CACHE_PREFIX) + "level1";

class BundleDeliveryTest : public ContentTest {
 protected:
  // Each test gets a new fixture, hence its own server process, port and folder. As a member of
  // the derived class, the server is stopped before the ContentTest part is torn down.
  ContentServer server;
};

TEST_F(BundleDeliveryTest, FirstRunStoresTheChecksumAndDownloads) {
  const std::string bytes = LevelBundle("first");
  server.Publish("level1", bytes);
  const auto reports = Download(server.BundlesUrl(), {"level1"});
  ASSERT_TRUE(Completed(reports)) << ErrorOf(reports).value_or("");
  EXPECT_EQ(reports.back().progress, 1.f);
  EXPECT_EQ(reports.back().fileIndex, 1);
  EXPECT_EQ(prefs().GetString(kVersionKey), std::to_string(content::Crc32(bytes)));
  EXPECT_EQ(AssetBundleManager::GetAsset("level1", "Level1"), R"({"name": "first"})");
  EXPECT_FALSE(Logged("Latest CRC"));  // no stored checksum to compare with yet
  EXPECT_EQ(CachedFiles(), 1u);
}

TEST_F(BundleDeliveryTest, SameChecksumUsesTheCacheWithoutABundleRequest) {
  const std::string bytes = LevelBundle("cached");
  server.Publish("level1", bytes);
  ASSERT_TRUE(Completed(Download(server.BundlesUrl(), {"level1"})));
  // Only the manifest stays on the server: any bundle request would now fail.
  server.RemoveBundleFile("level1");
  // Without the restart level1 would still be loaded and be skipped, so neither the checksum
  // comparison nor the cache would be reached.
  Restart();
  const auto reports = Download(server.BundlesUrl(), {"level1"});
  ASSERT_TRUE(Completed(reports)) << ErrorOf(reports).value_or("");
  EXPECT_EQ(AssetBundleManager::GetAsset("level1", "Level1"), R"({"name": "cached"})");
  const std::string crc = std::to_string(content::Crc32(bytes));
  // Equal values on both sides of this line show that the stored checksum was compared with the
  // manifest's, and that the cached copy was chosen because they match.
  EXPECT_TRUE(Logged("[level1.manifest] \nLatest CRC : " + crc + "  Current CRC: " + crc));
}

TEST_F(BundleDeliveryTest, AChangedChecksumClearsTheCacheAndDownloads) {
  server.Publish("level1", LevelBundle("old"));
  ASSERT_TRUE(Completed(Download(server.BundlesUrl(), {"level1"})));
  const std::string fresh = LevelBundle("new");
  server.Publish("level1", fresh);
  // The preference still holds the checksum of "old" here, while the manifest now carries that of
  // "new". This mismatch is what triggers the clearing.
  Restart();
  const auto reports = Download(server.BundlesUrl(), {"level1"});
  ASSERT_TRUE(Completed(reports)) << ErrorOf(reports).value_or("");
  EXPECT_EQ(AssetBundleManager::GetAsset("level1", "Level1"), R"({"name": "new"})");
  EXPECT_EQ(prefs().GetString(kVersionKey), std::to_string(content::Crc32(fresh)));
  EXPECT_EQ(CachedFiles(), 1u);  // the old copy went before the request
}

TEST_F(BundleDeliveryTest, ASecondUpdateLoadsOnlyWhatIsNotLoaded) {
  server.Publish("level1", LevelBundle("one"));
  ASSERT_TRUE(Completed(Download(server.BundlesUrl(), {"level1"})));
  server.RemoveBundleFile("level1");
  server.WriteManifestText("level1", "garbage");  // would stop a second fetch
  server.Publish("level2", bundle_tool::ZipFiles({{"Level2.json", "{}"}}));
  // There is deliberately no restart before this call, so level1 is still loaded. Its bundle file
  // is gone and its manifest is unreadable, so asking for it again would show up in the log.
  const auto reports = Download(server.BundlesUrl(), {"level1", "level2"});
  ASSERT_TRUE(Completed(reports)) << ErrorOf(reports).value_or("");
  EXPECT_EQ(AssetBundleManager::LoadedBundles(), (std::vector<std::string>{"level1", "level2"}));
  EXPECT_FALSE(Logged("level1.manifest has not found"));
}

TEST_F(BundleDeliveryTest, AnEncipheredBundleDeciphersToItsSourceBundle) {
  const std::string inner = LevelBundle("secret");
  // The cipher text is wrapped in an outer zip, and the manifest's CRC covers that outer zip.
  // Assets are then looked up in the deciphered inner bundle, under the same bundle name.
  server.Publish("level1", bundle_tool::EncipheredLayout(
                               "level1", content::AESCryption::Encryption(inner, content_test::kPassword,
                                                                          content_test::kSalt)));
  const auto reports = Download(server.BundlesUrl(), {"level1"});
  ASSERT_TRUE(Completed(reports)) << ErrorOf(reports).value_or("");
  EXPECT_EQ(AssetBundleManager::GetAsset("level1", "Level1"), R"({"name": "secret"})");
  EXPECT_TRUE(Logged("[level1] is decryped."));
}

TEST_F(BundleDeliveryTest, AnEncipheredBundleWithoutItsInnerAssetStaysAsDownloaded) {
  // The marker asset announces an enciphered bundle, but no asset named "level1" holds the cipher
  // text. "Level1" does not count, as asset names are case-sensitive, so the outer bundle stays
  // loaded and answers with "{}".
  server.Publish("level1", bundle_tool::ZipFiles({{"____cryptosign____level1.txt", ""}, {"Level1.json", "{}"}}));
  const auto reports = Download(server.BundlesUrl(), {"level1"});
  ASSERT_TRUE(Completed(reports));
  EXPECT_TRUE(Logged("[level1] inner asset is Null."));
  EXPECT_EQ(AssetBundleManager::GetAsset("level1", "Level1"), "{}");
}

// Each bad bundle ends its list with an error, is not loaded, and leaves
// the cached copy and the stored checksum of a good earlier version alone.
TEST_F(BundleDeliveryTest, BadBundlesAreRefusedAndNothingCachedIsDamaged) {
  const std::string good = LevelBundle("good");
  server.Publish("level1", good);
  ASSERT_TRUE(Completed(Download(server.BundlesUrl(), {"level1"})));
  // Same salt but a different password, so the archive around it opens and the failure comes from
  // deciphering.
  const std::string enciphered = content::AESCryption::Encryption(good, "another password", content_test::kSalt);
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<uint32_t> manifestCrc;  ///< none: the bytes' own
    const char* error;
  };
  // Just the first case gives a CRC that disagrees with its bytes. The others leave it empty, so
  // the manifest matches and the bundle gets past the checksum to the later step that must refuse
  // it.
  const Case cases[] = {
      {"bytes that do not match the manifest", LevelBundle("tampered"), content::Crc32(good) + 1,
       "does not match the CRC of its manifest"},
      {"a zip that is not a zip", "this is not an archive", {}, "is not a zip archive"},
      {"a truncated zip", good.substr(0, good.size() / 2), {}, "is not a zip archive"},
      {"the wrong password", bundle_tool::EncipheredLayout("level2", enciphered), {}, "cannot be deciphered"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server.Publish("level2", c.bytes, c.manifestCrc);
    // Each round starts with nothing loaded, so level1 has to come back intact from the cache
    // before level2 fails. It is listed first because an error ends the list.
    Restart();
    const auto reports = Download(server.BundlesUrl(), {"level1", "level2"});
    ASSERT_TRUE(ErrorOf(reports));
    EXPECT_NE(ErrorOf(reports)->find(c.error), std::string::npos) << *ErrorOf(reports);
    EXPECT_EQ(AssetBundleManager::LoadedBundles(), std::vector<std::string>{"level1"});
    EXPECT_EQ(prefs().GetString(kVersionKey), std::to_string(content::Crc32(good)));
    EXPECT_TRUE(Logged("WWW download had an error:"));
  }
  // Of level2 only the wrongly enciphered copy was kept: it is what was published.
  EXPECT_LE(CachedFiles(), 2u);
}

TEST_F(BundleDeliveryTest, ABundleOverTheSizeLimitIsRefused) {
  // The padding alone exceeds the limit of 4096 set below. The CRC is taken over the padded bytes,
  // so the manifest agrees and the size is what the error must name.
  server.Publish("level1", LevelBundle("x") + std::string(5000, 'p'));
  Restart(/*maxBundleBytes=*/4096);
  const auto reports = Download(server.BundlesUrl(), {"level1"});
  ASSERT_TRUE(ErrorOf(reports));
  EXPECT_NE(ErrorOf(reports)->find("larger than 4096"), std::string::npos) << *ErrorOf(reports);
  EXPECT_EQ(CachedFiles(), 0u);
}

TEST_F(BundleDeliveryTest, HostileNamesAreRefusedBeforeTheyTouchAPath) {
  server.Publish("level1", LevelBundle("ok"));
  // A refused name is skipped and does not end the list, unlike a bad bundle: level1 comes last
  // and must still load.
  const auto reports = Download(server.BundlesUrl(), {"../../outside", "/etc/passwd", "a/b", "..", "level1"});
  ASSERT_TRUE(Completed(reports)) << ErrorOf(reports).value_or("");
  EXPECT_EQ(AssetBundleManager::LoadedBundles(), std::vector<std::string>{"level1"});
  EXPECT_TRUE(Logged("bundle name refused"));
  EXPECT_FALSE(prefs().HasKey(std::string(AssetBundleManager::VERSION_CACHE_PREFIX) + "../../outside"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "outside.v1.bundle"));
}

TEST_F(BundleDeliveryTest, AManifestWithoutAChecksumIsLikeAMissingOne) {
  server.Publish("level1", LevelBundle("plain"));
  server.WriteManifestText("level1", "ManifestFileVersion: 1\nAssets: []\n");
  const auto reports = Download(server.BundlesUrl(), {"level1"});
  // A manifest without a checksum is logged but is not an error for the list. No checksum is
  // stored, so there is nothing to compare with on a later run.
  ASSERT_TRUE(Completed(reports));
  EXPECT_TRUE(Logged("level1.manifest has not found. Error: "));
  EXPECT_FALSE(prefs().HasKey(kVersionKey));
}

// A listener that takes connections and never answers.
class SilentServer {
 public:
  SilentServer() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    // Zero-initialised, so the port is 0 and the system picks a free one at bind. getsockname then
    // reads the chosen port back, in network byte order.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // Nothing calls accept. The kernel completes the handshake for waiting connections by itself,
    // so a client connects, sends its request and gets no reply.
    listen(fd_, 8);
    socklen_t length = sizeof address;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~SilentServer() { close(fd_); }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/bundles/"; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// Built on ContentTest directly, since no game server is needed. Download has to give up waiting
// by itself, or this test would hang.
TEST_F(ContentTest, AServerThatNeverAnswersEndsTheListWithAnError) {
  SilentServer silent;
  const auto reports = Download(silent.Url(), {"level1"});
  ASSERT_TRUE(ErrorOf(reports));
  EXPECT_TRUE(Logged("level1.manifest has not found"));
  EXPECT_TRUE(AssetBundleManager::LoadedBundles().empty());
}

}  // namespace
