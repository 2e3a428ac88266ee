// Triple DES / MD5 / Base64 through OpenSSL's libcrypto. Each call builds its
// own cipher context, so nothing is shared between calls.
#include "progress/protected/protected_text.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

namespace protected_text {
namespace {

constexpr size_t kDesBlockBytes = 8;
constexpr size_t kTwoKeyDesKeyBytes = 16;  // K1 | K2; the cipher uses K1 again as K3

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::array<unsigned char, kTwoKeyDesKeyBytes> KeyFromPassPhrase(std::string_view passPhrase) {
  std::array<unsigned char, kTwoKeyDesKeyBytes> key{};
  unsigned int length = 0;
  if (!EVP_Digest(passPhrase.data(), passPhrase.size(), key.data(), &length, EVP_md5(), nullptr) ||
      length != key.size())
    throw std::runtime_error("MD5 of the pass phrase failed");
  return key;
}

std::string RunCipher(std::string_view input, std::string_view passPhrase, bool encipher) {
  const auto key = KeyFromPassPhrase(passPhrase);
  CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx || !EVP_CipherInit_ex(ctx.get(), EVP_des_ede_ecb(), nullptr, key.data(), nullptr, encipher ? 1 : 0))
    throw std::runtime_error("triple DES is not available");
  // PKCS#7 padding is OpenSSL's default for block ciphers.
  std::string output(input.size() + kDesBlockBytes, '\0');
  int written = 0, finalWritten = 0;
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  if (!EVP_CipherUpdate(ctx.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                        static_cast<int>(input.size())))
    throw DecipherError("triple DES failed");
  if (!EVP_CipherFinal_ex(ctx.get(), out + written, &finalWritten))
    throw DecipherError("bad padding after deciphering");
  output.resize(static_cast<size_t>(written + finalWritten));
  return output;
}

bool IsBase64Letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                     reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<int>(bytes.size()));
  text.resize(static_cast<size_t>(length));
  return text;
}

std::string DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) throw DecipherError("not valid Base64: length is not a multiple of 4");
  size_t padding = 0;
  if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
  for (size_t i = 0; i + padding < text.size(); ++i)
    if (!IsBase64Letter(text[i])) throw DecipherError("not valid Base64: unexpected character");
  std::string bytes(3 * (text.size() / 4), '\0');
  const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                     reinterpret_cast<const unsigned char*>(text.data()),
                                     static_cast<int>(text.size()));
  if (length < 0) throw DecipherError("not valid Base64");
  // EVP_DecodeBlock counts the zero bytes that stand for the "=" padding.
  bytes.resize(static_cast<size_t>(length) - padding);
  return bytes;
}

std::string Encipher(std::string_view plain, std::string_view passPhrase) {
  if (plain.empty()) return {};
  return EncodeBase64(RunCipher(plain, passPhrase, true));
}

std::string Decipher(std::string_view base64, std::string_view passPhrase) {
  if (base64.empty()) return {};
  const std::string cipherText = DecodeBase64(base64);
  if (cipherText.empty() || cipherText.size() % kDesBlockBytes != 0)
    throw DecipherError("cipher text length is not a multiple of 8 bytes");
  return RunCipher(cipherText, passPhrase, false);
}

}  // namespace protected_text
