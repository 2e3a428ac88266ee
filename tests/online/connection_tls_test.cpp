// wss://: the game server's certificate and host name are verified. A test
// authority and its server certificates are made with the openssl command in
// a temporary folder; a server whose certificate names another host, or
// whose authority is not trusted, is refused before anything is sent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "online/messages/sc_replies.h"
#include "tests/online/live_connection_env.h"

namespace online_test {
namespace {

namespace fs = std::filesystem;

/// A certificate authority and two server certificates signed by it: one for
/// localhost and 127.0.0.1, one for another host.
class TestCertificates {
 public:
  TestCertificates() {
    char pattern[] = "/tmp/online-tls-XXXXXX";
    dir_ = mkdtemp(pattern);
    const std::string d = dir_.string();
    const std::string ec = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    ok_ = Run("openssl req -x509" + ec + " -keyout " + d + "/ca.key -out " + d + "/ca.pem -days 2 -subj /CN=Test-CA" +
              " -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign") &&
          Server("right", "localhost", "subjectAltName=DNS:localhost,IP:127.0.0.1") &&
          Server("wrong", "wrong.example", "subjectAltName=DNS:wrong.example");
  }
  ~TestCertificates() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  bool ok() const { return ok_; }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

 private:
  static bool Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }
  bool Server(const std::string& name, const std::string& host, const std::string& altNames) {
    const std::string d = dir_.string();
    std::ofstream(d + "/" + name + ".ext") << altNames << "\n";
    return Run("openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout " + d + "/" + name +
               ".key -out " + d + "/" + name + ".csr -subj /CN=" + host) &&
           Run("openssl x509 -req -in " + d + "/" + name + ".csr -CA " + d + "/ca.pem -CAkey " + d +
               "/ca.key -CAcreateserial -days 2 -out " + d + "/" + name + ".pem -extfile " + d + "/" + name + ".ext");
  }
  fs::path dir_;
  bool ok_ = false;
};

TEST_F(LiveConnectionTest, TlsServerIsAcceptedOnlyWithATrustedCertificateForItsHost) {
  TestCertificates certificates;
  ASSERT_TRUE(certificates.ok()) << "the openssl command could not make the test certificates";
  struct Case {
    const char* certificate;
    const char* host;
    bool trusted;
    bool accepted;
  };
  const Case cases[] = {
      {"right", "127.0.0.1", true, true},
      {"right", "localhost", true, true},
      {"wrong", "127.0.0.1", true, false},   // names another host
      {"right", "127.0.0.1", false, false},  // an authority the game does not know
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.certificate) + " at " + c.host + (c.trusted ? "" : ", untrusted"));
    lines.clear();
    errors.clear();
    GameServerProcess::Config config;
    config.cert = certificates.Path(std::string(c.certificate) + ".pem");
    config.key = certificates.Path(std::string(c.certificate) + ".key");
    GameServerProcess server(config);
    StartPeer(server);
    ConnectionManager::options.caFile = c.trusted ? certificates.Path("ca.pem") : "";
    Connect("wss://" + std::string(c.host) + ":" + std::to_string(server.port()) + "/socket.io/");
    if (c.accepted) {
      ASSERT_TRUE(RunUntil([] { return GameManager::sCGetRank != nullptr; })) << ::testing::PrintToString(lines);
      secrets.push_back(GameManager::sCInitSession->accessToken);
    } else {
      ASSERT_TRUE(RunUntil([&] { return !errors.empty(); })) << ::testing::PrintToString(lines);
      EXPECT_NE(errors.front().find("TLS: certificate verify failed"), std::string::npos) << errors.front();
      RunFrames(20);
      EXPECT_FALSE(ConnectionManager::connected);
      EXPECT_FALSE(GameManager::sCInitSession);  // nothing was sent
    }
    ConnectionManager::CloseConnection();
    GameManager::sCGetRank.reset();
    GameManager::sCInitSession.reset();
  }
}

}  // namespace
}  // namespace online_test
