// bundle_tool: publishes content bundles for the game's content server.
//
//   bundle_tool pack [--encipher] [--password P --salt S | --aes-config FILE] FOLDER OUT_DIR NAME
//       packs FOLDER into OUT_DIR/NAME and writes OUT_DIR/NAME.manifest with
//       the bundle's CRC-32; --encipher publishes the enciphered layout.
//   bundle_tool decipher [--raw] (--password P --salt S | --aes-config FILE) IN OUT
//       writes the inner bundle of a published enciphered bundle (or, with
//       --raw, the plain bytes of a bare enciphered file) to OUT.
//   bundle_tool list [--password P --salt S | --aes-config FILE] BUNDLE
//       lists the assets of a bundle (of its inner bundle too, given the keys).
//
// The password and salt must be those of the game's AESConfig resource
// (data/config/AESConfig.json), which --aes-config reads.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "content/asset_bundle_manager.h"
#include "content/bundle/aes_config.h"
#include "content/bundle/asset_bundle.h"
#include "content/bundle/bundle_names.h"
#include "content/bundle/manifest.h"
#include "content/crypto/aes_cryption.h"
#include "tools/bundle/bundle_pack.h"

namespace {

// 2 GiB, the limit handed to each AssetBundle::FromMemory call here.
constexpr size_t kMaxUnpacked = size_t{1} << 31;

// The key options are optional so that one not given differs from one given as an empty string.
struct Options {
  std::string command;
  bool encipher = false;
  bool raw = false;
  std::optional<std::string> password, salt, aesConfig;
  std::vector<std::string> positional;
};

// Returns exit code 2 for a wrong command line; main returns 1 when a command itself fails.
int Usage() {
  std::cerr << "usage:\n"
               "  bundle_tool pack [--encipher] [--password P --salt S | --aes-config FILE] FOLDER OUT_DIR NAME\n"
               "  bundle_tool decipher [--raw] (--password P --salt S | --aes-config FILE) IN OUT\n"
               "  bundle_tool list [--password P --salt S | --aes-config FILE] BUNDLE\n";
  return 2;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

// A config file wins over --password and --salt when both are given. Half a pair throws, while no
// keys at all give nullopt and leave the decision to the caller: Pack with --encipher and Decipher
// refuse to go on, List shows just the outer bundle.
std::optional<content::AESConfig> Keys(const Options& o) {
  if (o.aesConfig) return content::AESConfig::Load(*o.aesConfig);
  if (o.password && o.salt) return content::AESConfig{*o.password, *o.salt};
  if (o.password || o.salt) throw std::runtime_error("--password and --salt go together");
  return std::nullopt;
}

int Pack(const Options& o) {
  if (o.positional.size() != 3) return Usage();
  const std::string& folder = o.positional[0];
  const std::string& outDir = o.positional[1];
  const std::string& name = o.positional[2];
  // Checked before any file is read or folder created, since the name becomes part of the output
  // path.
  if (!content::IsSafeBundleName(name)) throw std::runtime_error("\"" + name + "\" is not a bundle name (letters, digits, _ - . only)");
  const std::vector<bundle_tool::PackedFile> files = bundle_tool::ReadFolder(folder);
  // Collected from the folder's files before enciphering, so the manifest lists the real assets
  // and not the two entries of the outer archive.
  std::string assets;
  for (const auto& f : files) assets += "- " + content::AssetNameOfEntry(f.entryName) + "\n";
  std::string bytes = bundle_tool::ZipFiles(files);
  if (o.encipher) {
    const auto keys = Keys(o);
    if (!keys) throw std::runtime_error("--encipher needs --password and --salt, or --aes-config");
    // The order matters: the finished zip is enciphered as a whole, then wrapped under the same
    // name that Decipher later looks for.
    bytes = bundle_tool::EncipheredLayout(name, content::AESCryption::Encryption(bytes, keys->password, keys->salt));
  }
  std::filesystem::create_directories(outDir);
  const std::string path = (std::filesystem::path(outDir) / name).string();
  // Taken over the final bytes, outer archive included, so it matches the file as published and
  // not the inner bundle.
  const uint32_t crc = content::Crc32(bytes);
  WriteFile(path, bytes);
  WriteFile(path + ".manifest", content::WriteManifest(crc, name, assets));
  std::cout << path << ": " << files.size() << " assets, " << bytes.size() << " bytes, CRC " << crc
            << (o.encipher ? ", enciphered" : "") << "\n";
  return 0;
}

int Decipher(const Options& o) {
  if (o.positional.size() != 2) return Usage();
  const auto keys = Keys(o);
  if (!keys) throw std::runtime_error("decipher needs --password and --salt, or --aes-config");
  const std::string in = ReadFile(o.positional[0]);
  // With --raw the whole input file is the enciphered text; otherwise the inner asset replaces it
  // below.
  std::string enciphered = in;
  if (!o.raw) {
    // The file's own name serves as the bundle name. For an input "out/hats" the marker must end
    // in "hats" and the inner asset must be called "hats", so a published file that has been
    // renamed is rejected.
    const std::string name = std::filesystem::path(o.positional[0]).filename().string();
    const auto outer = content::AssetBundle::FromMemory(name, in, kMaxUnpacked);
    if (!outer->Contains(AssetBundleManager::CRYPTO_SIGN + name))
      throw std::runtime_error(o.positional[0] + " is not an enciphered bundle (no " +
                               AssetBundleManager::CRYPTO_SIGN + name + ")");
    const auto inner = outer->LoadAsset(name);
    if (!inner) throw std::runtime_error(o.positional[0] + " has no inner asset " + name);
    enciphered = *inner;
  }
  WriteFile(o.positional[1], content::AESCryption::Decryption(enciphered, keys->password, keys->salt));
  return 0;
}

int List(const Options& o) {
  if (o.positional.size() != 1) return Usage();
  const std::string name = std::filesystem::path(o.positional[0]).filename().string();
  const auto bundle = content::AssetBundle::FromMemory(name, ReadFile(o.positional[0]), kMaxUnpacked);
  for (const std::string& asset : bundle->AssetNames())
    std::cout << asset << "\t" << bundle->LoadAsset(asset)->size() << "\n";
  // Read after the outer listing, so a half-given key pair fails only once that listing has been
  // printed. A bundle without the marker is listed as it is, even when keys are given.
  const auto keys = Keys(o);
  if (keys && bundle->Contains(AssetBundleManager::CRYPTO_SIGN + name)) {
    // The inner bundle goes under the same name as the outer one, and its assets are indented to
    // set them apart.
    const auto inner = content::AssetBundle::FromMemory(
        name, content::AESCryption::Decryption(*bundle->LoadAsset(name), keys->password, keys->salt), kMaxUnpacked);
    std::cout << "inner bundle:\n";
    for (const std::string& asset : inner->AssetNames())
      std::cout << "  " << asset << "\t" << inner->LoadAsset(asset)->size() << "\n";
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  o.command = args[0];
  // Options and positional arguments may come in any order after the command, which must be first.
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i on to the value, so the loop does not read it again as an argument. The reference a
    // still names the option, which the error message needs. The value is taken as it stands, even
    // if it begins with "--": "--salt --raw" sets the salt to "--raw".
    const auto value = [&]() -> std::string {
      if (i + 1 >= args.size()) throw std::runtime_error(a + " needs a value");
      return args[++i];
    };
    try {
      if (a == "--encipher") o.encipher = true;
      else if (a == "--raw") o.raw = true;
      else if (a == "--password") o.password = value();
      else if (a == "--salt") o.salt = value();
      else if (a == "--aes-config") o.aesConfig = value();
      else if (a.rfind("--", 0) == 0) return Usage();
      else o.positional.push_back(a);
    } catch (const std::exception& e) {
      // A missing value is a command-line mistake, hence 2 as in Usage and not the 1 of a failed
      // command.
      std::cerr << "bundle_tool: " << e.what() << "\n";
      return 2;
    }
  }
  try {
    if (o.command == "pack") return Pack(o);
    if (o.command == "decipher") return Decipher(o);
    if (o.command == "list") return List(o);
    return Usage();
  } catch (const std::exception& e) {
    std::cerr << "bundle_tool: " << e.what() << "\n";
    return 1;
  }
}
