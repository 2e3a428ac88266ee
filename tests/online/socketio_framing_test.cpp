// The Socket.IO client's framing, against frames recorded from a socket.io 4
// server and its clients: server addresses, Engine.IO packets and the
// handshake, Socket.IO packets and events, the reconnection waits and the
// queue to the main thread.
#include <gtest/gtest.h>

#include "online/socketio/client_event.h"
#include "online/socketio/client_options.h"
#include "online/socketio/engine_io_packet.h"
#include "online/socketio/server_address.h"
#include "online/socketio/socket_io_packet.h"

namespace {

using namespace socketio;

TEST(ServerAddress, ParsesWhatTheSettingsHold) {
  struct Case {
    const char* url;
    bool secure;
    const char* host;
    const char* port;
    const char* target;
    const char* hostHeader;
  };
  const Case cases[] = {
      {"http://realtime.example.com:8558/socket.io/", false, "realtime.example.com", "8558",
       "/socket.io/?EIO=4&transport=websocket", "realtime.example.com:8558"},
      {"https://game.example.com/socket.io/", true, "game.example.com", "443", "/socket.io/?EIO=4&transport=websocket",
       "game.example.com"},
      {"ws://127.0.0.1:9000", false, "127.0.0.1", "9000", "/socket.io/?EIO=4&transport=websocket", "127.0.0.1:9000"},
      {"WSS://Host.example:8443/rt?room=2#top", true, "Host.example", "8443", "/rt/?EIO=4&transport=websocket&room=2",
       "Host.example:8443"},
      {"http://[::1]:8558/socket.io/", false, "::1", "8558", "/socket.io/?EIO=4&transport=websocket", "[::1]:8558"},
      {"http://user:secret@example.com/", false, "example.com", "80", "/socket.io/?EIO=4&transport=websocket", "example.com"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    std::string why;
    const auto address = ParseServerAddress(c.url, &why);
    ASSERT_TRUE(address) << why;
    EXPECT_EQ(address->secure, c.secure);
    EXPECT_EQ(address->host, c.host);
    EXPECT_EQ(address->port, c.port);
    EXPECT_EQ(address->Target(), c.target);
    EXPECT_EQ(address->HostHeader(), c.hostHeader);
  }
}

TEST(ServerAddress, RefusesWhatCannotBeReached) {
  for (const char* url : {"", "realtime.example.com:8558", "ftp://example.com/", "http://", "http://:80/",
                          "http://example.com:0/", "http://example.com:65536/", "http://example.com:80x/",
                          "http://[::1/", "http://exa mple.com/"}) {
    std::string why;
    EXPECT_FALSE(ParseServerAddress(url, &why)) << url;
    EXPECT_FALSE(why.empty()) << url;
  }
}

TEST(EngineIoPacket, DecodesRecordedFrames) {
  struct Case {
    const char* frame;
    eio::PacketType type;
    const char* data;
  };
  const Case cases[] = {
      {R"(0{"sid":"lv_VI97HAXpY6yYWAAAC","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})",
       eio::PacketType::Open,
       R"({"sid":"lv_VI97HAXpY6yYWAAAC","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})"},
      {"2", eio::PacketType::Ping, ""},
      {"3", eio::PacketType::Pong, ""},
      {"1", eio::PacketType::Close, ""},
      {"6", eio::PacketType::Noop, ""},
      {R"(40{"sid":"Q4bDg2Oc1hK2vPuDAAAD"})", eio::PacketType::Message, R"(0{"sid":"Q4bDg2Oc1hK2vPuDAAAD"})"},
      {R"(42["msg","{\"name\":\"SC_GET_RANK\",\"body\":{}}"])", eio::PacketType::Message,
       R"(2["msg","{\"name\":\"SC_GET_RANK\",\"body\":{}}"])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    const auto packet = eio::Decode(c.frame);
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->type, c.type);
    EXPECT_EQ(packet->data, c.data);
    EXPECT_EQ(eio::Encode(packet->type, packet->data), c.frame);
  }
  for (const char* bad : {"", "7", "x", "\x01"}) EXPECT_FALSE(eio::Decode(bad)) << bad;
}

TEST(EngineIoPacket, ReadsTheHandshakeAndRefusesABrokenOne) {
  std::string why;
  const auto handshake =
      eio::ParseHandshake(R"({"sid":"abc","upgrades":[],"pingInterval":300,"pingTimeout":200,"maxPayload":1000000})", &why);
  ASSERT_TRUE(handshake) << why;
  EXPECT_EQ(handshake->sid, "abc");
  EXPECT_EQ(handshake->pingIntervalMs, 300);
  EXPECT_EQ(handshake->pingTimeoutMs, 200);
  EXPECT_EQ(eio::ParseHandshake(R"({"sid":"abc"})")->pingIntervalMs, 25000);  // the protocol's default

  for (const char* bad : {"", "[]", R"({"upgrades":[]})", R"({"sid":""})", R"({"sid":7})",
                          R"({"sid":"a","pingInterval":-5})", R"({"sid":"a","pingTimeout":"20000"})",
                          R"({"sid":"a","pingInterval":2.5})"}) {
    EXPECT_FALSE(eio::ParseHandshake(bad, &why)) << bad;
  }
}

TEST(SocketIoPacket, DecodesRecordedPackets) {
  struct Case {
    const char* text;
    sio::PacketType type;
    const char* nsp;
    int ackId;  // -1: none
    int attachments;
    const char* payload;
  };
  const Case cases[] = {
      {"0", sio::PacketType::Connect, "/", -1, 0, ""},
      {R"(0{"sid":"Q4bDg2Oc1hK2vPuDAAAD"})", sio::PacketType::Connect, "/", -1, 0, R"({"sid":"Q4bDg2Oc1hK2vPuDAAAD"})"},
      {"0/admin,", sio::PacketType::Connect, "/admin", -1, 0, ""},
      {"1", sio::PacketType::Disconnect, "/", -1, 0, ""},
      {R"(2["msg","{}"])", sio::PacketType::Event, "/", -1, 0, R"(["msg","{}"])"},
      {R"(2/admin,["msg",1])", sio::PacketType::Event, "/admin", -1, 0, R"(["msg",1])"},
      {R"(212["msg"])", sio::PacketType::Event, "/", 12, 0, R"(["msg"])"},
      {R"(3/admin,13["ok"])", sio::PacketType::Ack, "/admin", 13, 0, R"(["ok"])"},
      {R"(4{"message":"Not authorized"})", sio::PacketType::ConnectError, "/", -1, 0, R"({"message":"Not authorized"})"},
      {R"(51-["msg",{"_placeholder":true,"num":0}])", sio::PacketType::BinaryEvent, "/", -1, 1,
       R"(["msg",{"_placeholder":true,"num":0}])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string why;
    const auto packet = sio::Decode(c.text, &why);
    ASSERT_TRUE(packet) << why;
    EXPECT_EQ(packet->type, c.type);
    EXPECT_EQ(packet->nsp, c.nsp);
    EXPECT_EQ(packet->ackId ? static_cast<int>(*packet->ackId) : -1, c.ackId);
    EXPECT_EQ(packet->attachments, c.attachments);
    EXPECT_EQ(packet->payload, c.payload);
  }
  for (const char* bad : {"", "7", "x2", "/admin", "5[]", "5x-[]", "51234567-[]", "21234567890123456789012[]"}) {
    std::string why;
    EXPECT_FALSE(sio::Decode(bad, &why)) << bad;
  }
}

TEST(SocketIoPacket, EncodesWhatAServerExpects) {
  EXPECT_EQ(sio::EncodeConnect(), "0");
  EXPECT_EQ(sio::EncodeConnect("/admin"), "0/admin,");
  EXPECT_EQ(sio::EncodeEvent("msg", R"({"name":"CS_GET_RANK","body":{"playerId":"PID_1"}})"),
            R"(2["msg","{\"name\":\"CS_GET_RANK\",\"body\":{\"playerId\":\"PID_1\"}}"])");
  EXPECT_EQ(sio::EncodeEvent("msg", nlohmann::json::object({{"a", 1}}), "/admin"), R"(2/admin,["msg",{"a":1}])");
}

TEST(SocketIoPacket, ParsesEventsAndRefusesTheRest) {
  std::string why;
  const auto text = sio::ParseEvent(R"(["msg","{\"name\":\"SC_GET_RANK\"}",2])", &why);
  ASSERT_TRUE(text) << why;
  EXPECT_EQ(text->name, "msg");
  ASSERT_EQ(text->args.size(), 2u);
  EXPECT_EQ(text->args[0], R"({"name":"SC_GET_RANK"})");

  const auto object = sio::ParseEvent(R"(["msg",{"name":"SC_GET_RANK","body":{"rank":3}}])");
  ASSERT_TRUE(object);
  EXPECT_EQ(object->args[0]["body"]["rank"], 3);

  const std::string deep = "[\"msg\"," + std::string(200, '[') + std::string(200, ']') + "]";
  for (const std::string& bad : {std::string("{}"), std::string("[]"), std::string("[1,2]"), std::string("[\"msg\""),
                                 std::string("not json"), deep}) {
    EXPECT_FALSE(sio::ParseEvent(bad, &why)) << bad;
    EXPECT_FALSE(why.empty());
  }
  EXPECT_EQ(sio::ConnectErrorMessage(R"({"message":"Not authorized"})"), "Not authorized");
  EXPECT_EQ(sio::ConnectErrorMessage("oops"), "oops");
}

TEST(ReconnectDelay, DoublesToTheMaximumAndMovesByUpToHalf) {
  const ClientOptions options;  // 1 s, doubling, at most 5 s, 0.5 at random
  struct Case {
    int attempt;
    double unit;
    int64_t ms;
  };
  const Case cases[] = {{1, 0.5, 1000}, {2, 0.5, 2000}, {3, 0.5, 4000}, {4, 0.5, 5000}, {40, 0.5, 5000},
                        {1, 0.0, 500},  {1, 0.75, 1250}, {2, 0.0, 1000}, {3, 1.0, 5000}, {9, 0.0, 2500}};
  for (const Case& c : cases)
    EXPECT_EQ(ReconnectDelay(c.attempt, options, c.unit).count(), c.ms) << c.attempt << " " << c.unit;
}

TEST(EventQueue, DropsOnlyFramesBeyondItsBudgetAndSaysHowMany) {
  EventQueue queue(10);
  auto event = [](ClientEvent::Kind kind, std::string text) {
    ClientEvent e;
    e.kind = kind;
    e.text = std::move(text);
    return e;
  };
  EXPECT_TRUE(queue.Push(event(ClientEvent::Kind::Event, "12345678")));
  EXPECT_FALSE(queue.Push(event(ClientEvent::Kind::Event, "123")));
  EXPECT_FALSE(queue.Push(event(ClientEvent::Kind::Event, "123")));
  // The connection's own changes always get through.
  EXPECT_TRUE(queue.Push(event(ClientEvent::Kind::Disconnect, "transport closed")));

  std::vector<ClientEvent> out;
  EXPECT_EQ(queue.Poll(out, 1), 1u);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].kind, ClientEvent::Kind::Log);
  EXPECT_EQ(out[0].text.rfind("2 incoming frames were dropped", 0), 0u) << out[0].text;
  EXPECT_EQ(out[1].text, "12345678");
  out.clear();
  EXPECT_EQ(queue.Poll(out, 10), 1u);
  EXPECT_EQ(out[0].kind, ClientEvent::Kind::Disconnect);
  EXPECT_TRUE(queue.Push(event(ClientEvent::Kind::Event, "1234567")));  // room again
  EXPECT_EQ(queue.size(), 1u);
}

}  // namespace
