// Fuzzes the opening of content bundles: any bytes, as a published bundle
// (a zip archive, perhaps holding the enciphered marker and an inner bundle
// to decipher) or as the enciphered bytes of an inner bundle, are either read
// or refused with one exception, never crash, hang or leak.
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "content/asset_bundle_manager.h"
#include "content/bundle/asset_bundle.h"
#include "content/crypto/aes_cryption.h"

namespace {

// The corpus's enciphered seeds were packed with this password and salt.
constexpr const char* kPassword = "fuzz-password";
constexpr const char* kSalt = "fuzz-salt";
constexpr const char* kName = "fuzzed";
constexpr size_t kMaxUnpacked = 8u << 20;

const content::CipherKeys& Keys() {
  static const content::CipherKeys keys = content::AESCryption::DeriveKeys(kPassword, kSalt);
  return keys;
}

/// Touches every asset, as the game's look-ups would.
size_t ReadAll(const content::AssetBundle& bundle) {
  size_t total = 0;
  for (const std::string& asset : bundle.AssetNames())
    if (const std::optional<std::string> bytes = bundle.LoadAsset(asset)) total += bytes->size();
  return total;
}

/// The game's order: open, and when the marker is there, decipher the inner bundle and open that.
void OpenPublished(std::string_view bytes) {
  std::shared_ptr<content::AssetBundle> bundle = content::AssetBundle::FromMemory(kName, bytes, kMaxUnpacked);
  if (bundle->Contains(std::string(AssetBundleManager::CRYPTO_SIGN) + kName)) {
    if (const std::optional<std::string> inner = bundle->LoadAsset(kName)) {
      const std::string plain = content::AESCryption::Decryption(*inner, Keys());
      bundle = content::AssetBundle::FromMemory(kName, plain, kMaxUnpacked);
    }
  }
  ReadAll(*bundle);
}

void OpenEnciphered(std::string_view bytes) {
  const std::string plain = content::AESCryption::Decryption(bytes, Keys());
  ReadAll(*content::AssetBundle::FromMemory(kName, plain, kMaxUnpacked));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (auto open : {&OpenPublished, &OpenEnciphered}) {
    try {
      open(bytes);
    } catch (const std::exception&) {
      // Refused: the game logs it and goes on with its cached or built-in data.
    }
  }
  return 0;
}
