// Secrets in log lines: which names hold one, and their values masked in JSON
// trees, in text that is not well formed or cut short, in JSON quoted inside
// a string, and in addresses.
#include <gtest/gtest.h>

#include "online/redaction.h"

namespace {

using redaction::IsSecretName;
using redaction::MaskJson;
using redaction::MaskText;
using redaction::MaskUrl;

TEST(Redaction, NamesThatHoldSecrets) {
  for (const char* name : {"accessToken", "token", "AccessToken", "push_token", "refresh-token", "password",
                           "clientSecret", "pass_phrase", "apiKey", "ad_sdk_key", "privateKey"})
    EXPECT_TRUE(IsSecretName(name)) << name;
  // The kind of a log event is "key"; tokens counted or named are not secrets.
  for (const char* name : {"key", "name", "msg", "status", "tokens", "tokenCount", "keyboard", "playerId", "des"})
    EXPECT_FALSE(IsSecretName(name)) << name;
}

TEST(Redaction, MasksSecretsAtAnyDepthOfATree) {
  const nlohmann::ordered_json reply = nlohmann::ordered_json::parse(
      R"({"status":0,"msg":"ok","accessToken":"tk-123","appConfig":{"ads":{"apiKey":"k-9","n":2}},)"
      R"("list":[{"token":"t-1"},{"token":null}],"key":"Login"})");
  EXPECT_EQ(MaskJson(reply).dump(),
            R"({"status":0,"msg":"ok","accessToken":"***","appConfig":{"ads":{"apiKey":"***","n":2}},)"
            R"("list":[{"token":"***"},{"token":null}],"key":"Login"})");
}

TEST(Redaction, MasksSecretsInAnyText) {
  struct Case {
    const char* text;
    const char* masked;
  };
  const Case cases[] = {
      {R"({"accessToken":"tk-123","rank":4})", R"({"accessToken":"***","rank":4})"},
      {R"({"accessToken" : "tk-123" , "rank":4})", R"({"accessToken" : "***" , "rank":4})"},
      {R"({"accessToken":"a\"b\\","x":1})", R"({"accessToken":"***","x":1})"},
      {R"({"AccessToken":12345,"x":1})", R"({"AccessToken":"***","x":1})"},
      {R"({"token":{"a":"s1","b":"s2"},"x":1})", R"({"token":"***","x":1})"},
      {R"({"accessToken":null})", R"({"accessToken":null})"},
      // Cut short or never closed: masked to the end.
      {R"({"name":"SC_INIT_SESSION","body":{"accessToken":"tk-12)", R"({"name":"SC_INIT_SESSION","body":{"accessToken":"***")"},
      // A body sent as JSON text inside the frame's string.
      {R"({"name":"SC_GET_RANK","body":"{\"accessToken\":\"tk-123\",\"rank\":4}"})",
       R"({"name":"SC_GET_RANK","body":"{\"accessToken\":\"***\",\"rank\":4}"})"},
      {R"({"body":"{\"accessToken\":\"a\\\"b\",\"rank\":4}"})", R"({"body":"{\"accessToken\":\"***\",\"rank\":4}"})"},
      // Not a key: the value "token" and a key with no colon stay.
      {R"({"name":"token","token"})", R"({"name":"token","token"})"},
      {"ConnectionManager: Send message: CS_LOG_EVENT | {\"key\":\"Login\"}",
       "ConnectionManager: Send message: CS_LOG_EVENT | {\"key\":\"Login\"}"},
      {"no json at all", "no json at all"},
  };
  for (const Case& c : cases) EXPECT_EQ(MaskText(c.text), c.masked) << c.text;
}

TEST(Redaction, MasksCredentialsInAddresses) {
  struct Case {
    const char* url;
    const char* masked;
  };
  const Case cases[] = {
      {"http://realtime.example.com:8558/socket.io/", "http://realtime.example.com:8558/socket.io/"},
      {"https://user:pw@host.example/socket.io/", "https://***@host.example/socket.io/"},
      {"wss://host.example/rt?room=2&token=abc&x=1", "wss://host.example/rt?room=2&token=***&x=1"},
      {"wss://host.example/rt?apiKey=abc#frag", "wss://host.example/rt?apiKey=***#frag"},
  };
  for (const Case& c : cases) EXPECT_EQ(MaskUrl(c.url), c.masked) << c.url;
}

}  // namespace
