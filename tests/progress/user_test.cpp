// The profile: its first start, its JSON (tolerant of missing, extra and
// mistyped fields), each change with its save and event, the refusals that
// change nothing, and what goes to the server.
#include <gtest/gtest.h>

#include <functional>

#include "progress/player_info.h"
#include "tests/progress/progress_test_env.h"

namespace {

using progress_test::EventRecorder;
using progress_test::ProgressTest;

// The fixture looks at the profile from two sides: Stored() reads back what was saved, and
// AttachSocket() collects what would go out to the server. Tests compare both with the User in
// memory.
class UserTest : public ProgressTest {
 protected:
  // Every call reads and parses the preferences again, so it shows the save itself and not the
  // object under test. With nothing stored, the fallback {} parses to an object without fields
  // instead of throwing.
  User Stored() { return User::FromJson(nlohmann::json::parse(AntiCheatPref::GetString("pref_me", "{}"))); }

  // Captures what the connection would emit.
  void AttachSocket() {
    // The emitter is static and the lambda holds this, so it must not be called after the fixture
    // is gone. Until it is set there is no socket and messages are dropped.
    ConnectionManager::SetEmitter([this](const std::string& event, const std::string& argument) {
      EXPECT_EQ(event, "msg");
      sent.push_back(nlohmann::json::parse(argument));
    });
  }
  // Parsed messages in the order they were emitted; sent[0] is the oldest.
  std::vector<nlohmann::json> sent;
};

TEST_F(UserTest, FirstStartMakesAndStoresADefaultProfile) {
  const User user = User::LoadFromLocal();
  EXPECT_EQ(user.coin, 0);
  EXPECT_EQ(user.bullet, 5);
  EXPECT_EQ(user.freeSpin, 1);
  EXPECT_EQ(user.heart, 1);
  EXPECT_EQ(user.leaf, 3);
  EXPECT_EQ(user.power, 0);
  // "PID_" and ten generated characters make 14. The size is asserted first because substr and the
  // comparisons below rely on it.
  ASSERT_EQ(user.playerId.size(), 14u);
  EXPECT_EQ(user.playerId.substr(0, 4), "PID_");
  // "P_" and five generated characters make 7.
  ASSERT_EQ(user.name.size(), 7u);
  EXPECT_EQ(user.name.substr(0, 2), "P_");
  EXPECT_EQ(user.playerId.find_first_not_of("PID_ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos);
  // Compares the whole profile, so the generated id and name must be the ones stored. If they were
  // not saved, the next start would make the player someone else.
  EXPECT_EQ(Stored(), user);
}

TEST_F(UserTest, StoredJsonUsesTheFieldNamesInOrder) {
  User user;
  user.playerId = "PID_A";
  user.name = "P_B";
  user.coin = 12;
  // The text is compared whole, so a renamed, moved or added field fails here. An nlohmann::json
  // object sorts its keys by default, so this order needs an object type that keeps insertion
  // order. The two strings left unset are written as null.
  EXPECT_EQ(user.ToJson().dump(),
            R"({"playerId":"PID_A","name":"P_B","avatar":null,"countryCode":null,"diamond":0,"coin":12,"power":0,)"
            R"("bullet":5,"freeSpin":1,"showHiddenBlock":0,"heart":1,"leaf":3,"numKilledEnemy":0,)"
            R"("numBreakedBrick":0,"numCollectedCoin":0})");
}

// Only the empty name is replaced; the id and the 40 coins beside it must survive the repair.
TEST_F(UserTest, EmptyStoredNameIsGeneratedAndTheIdKept) {
  AntiCheatPref::SetString("pref_me", R"({"playerId":"PID_KEEPTHIS01","name":"","coin":40})");
  const User user = User::LoadFromLocal();
  EXPECT_EQ(user.playerId, "PID_KEEPTHIS01");
  EXPECT_EQ(user.name.substr(0, 2), "P_");
  EXPECT_EQ(user.coin, 40);
  // The new name has to be saved during the load, or each start would generate another one.
  EXPECT_EQ(Stored().name, user.name);
}

// One stored text and the checks to run on the profile loaded from it.
struct JsonCase {
  const char* label;
  const char* json;
  std::function<void(const User&)> check;
};

// Each field is judged alone: a bad one keeps its default and the others still load. 9999999999
// does not fit an int, so heart stays at 1, while coin is wider and takes it. 12.0 counts as the
// whole number 12, but 2.5 is refused, not rounded.
TEST_F(UserTest, ProfileJsonLoadsWhatItCan) {
  const JsonCase cases[] = {
      {"missing fields keep defaults", R"({"coin":99})",
       [](const User& u) { EXPECT_EQ(u.coin, 99); EXPECT_EQ(u.bullet, 5); EXPECT_EQ(u.leaf, 3); }},
      {"extra fields are ignored", R"({"coin":3,"vip":true,"inventory":{"x":1}})",
       [](const User& u) { EXPECT_EQ(u.coin, 3); }},
      {"mistyped fields keep defaults", R"({"coin":"lots","bullet":[1],"heart":2.5,"name":17,"leaf":4})",
       [](const User& u) {
         // coin, bullet and heart fall back to 0, 5 and 1, while the valid leaf next to them still
         // becomes 4.
         EXPECT_EQ(u.coin, 0); EXPECT_EQ(u.bullet, 5); EXPECT_EQ(u.heart, 1); EXPECT_EQ(u.leaf, 4);
       }},
      {"whole numbers written with a fraction", R"({"coin":12.0,"power":2.0})",
       [](const User& u) { EXPECT_EQ(u.coin, 12); EXPECT_EQ(u.power, 2); }},
      {"out of range for an int", R"({"heart":9999999999,"coin":9999999999})",
       [](const User& u) { EXPECT_EQ(u.heart, 1); EXPECT_EQ(u.coin, 9999999999); }},
      {"null strings are none", R"({"avatar":null,"countryCode":"VN"})",
       [](const User& u) { EXPECT_EQ(u.avatar, ""); EXPECT_EQ(u.countryCode, "VN"); }},
  };
  for (const JsonCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Written through AntiCheatPref because LoadFromLocal reads that way. Each case replaces the
    // text of the one before.
    AntiCheatPref::SetString("pref_me", c.json);
    c.check(User::LoadFromLocal());
  }
}

TEST_F(UserTest, BrokenProfileThrowsAndIsNotOverwritten) {
  // A cut-off text, an array and a bare number: the last two are valid JSON, but a profile must be
  // an object.
  for (const char* text : {"{\"coin\":", "[1,2,3]", "42"}) {
    SCOPED_TRACE(text);
    AntiCheatPref::SetString("pref_me", text);
    EXPECT_ANY_THROW(User::LoadFromLocal());
    // A start with nothing stored saves a new profile, so this checks that a failed load does not
    // take that path and wipe the player's data.
    EXPECT_EQ(AntiCheatPref::GetString("pref_me", ""), text);
  }
}

// One change, the field it touches and the event lines it must push, in order. The field is read
// as int64_t so that int fields and the wider coin share one type; an empty events list means that
// nothing may be pushed.
struct ChangeCase {
  const char* label;
  std::function<void(User&)> change;
  std::function<int64_t(const User&)> field;
  int64_t expected;
  std::vector<std::string> events;
};

// The four numbers of UPDATE_BUY are the changes in power, bullets, hearts and leaves, so using a
// power gives -1,0,0,0 and a show-hidden-blocks charge, which has no place there, gives four
// zeros. The lifetime counters are packed into one number: 3 * 10000 + 4 * 100 + 25 = 30425.
TEST_F(UserTest, EachChangeIsSavedAndAnnounced) {
  const ChangeCase cases[] = {
      {"coins floor at zero", [](User& u) { u.UpdateCoin(-500); }, [](const User& u) { return u.coin; }, 0,
       {"UPDATE_COIN"}},
      {"coins add", [](User& u) { u.UpdateCoin(70, "EatCoinInGame", true, 70); }, [](const User& u) { return u.coin; },
       370, {"UPDATE_COIN"}},
      {"hearts floor at zero", [](User& u) { u.UpdateHeart(-9); }, [](const User& u) { return u.heart; }, 0,
       {"UPDATE_HEART"}},
      {"leaves", [](User& u) { u.UpdateLeaf(2); }, [](const User& u) { return u.leaf; }, 5, {"UPDATE_LEAF"}},
      {"free spins floor at zero", [](User& u) { u.UpdateFreeSpin(-3); }, [](const User& u) { return u.freeSpin; }, 0,
       {"UPDATE_FREE_SPIN"}},
      {"buy power", [](User& u) { u.BuyPower(2); }, [](const User& u) { return u.power; }, 2, {"UPDATE_BUY 2,0,0,0"}},
      {"buy bullets", [](User& u) { u.BuyBullet(5); }, [](const User& u) { return u.bullet; }, 10,
       {"UPDATE_BUY 0,5,0,0"}},
      {"buy hearts", [](User& u) { u.BuyHeart(1); }, [](const User& u) { return u.heart; }, 2, {"UPDATE_BUY 0,0,1,0"}},
      {"buy leaves", [](User& u) { u.BuyLeaf(4); }, [](const User& u) { return u.leaf; }, 7, {"UPDATE_BUY 0,0,0,4"}},
      {"buy a show-hidden-blocks charge", [](User& u) { u.BuyShowHiddenBlock(); },
       [](const User& u) { return u.showHiddenBlock; }, 1, {"UPDATE_BUY 0,0,0,0"}},
      {"use a power", [](User& u) { u.power = 1; u.UsePower(); }, [](const User& u) { return u.power; }, 0,
       {"UPDATE_BUY -1,0,0,0"}},
      {"use a free spin", [](User& u) { u.UseFreeSpin(); }, [](const User& u) { return u.freeSpin; }, 0,
       {"UPDATE_FREE_SPIN"}},
      {"use a heart pushes nothing", [](User& u) { u.UseHeart(); }, [](const User& u) { return u.heart; }, 0, {}},
      {"bullets left after a level", [](User& u) { u.SaveBullet(2); }, [](const User& u) { return u.bullet; }, 2, {}},
      {"lifetime counters", [](User& u) { u.UpdateGameParam(3, 4, 25); },
       [](const User& u) { return u.numKilledEnemy * 10000 + u.numBreakedBrick * 100 + u.numCollectedCoin; },
       30425, {}},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.label);
    User user = User::NewProfile();
    // With 300 coins, taking 500 must stop at 0 and adding 70 gives 370. The other cases start
    // from the defaults, such as 5 bullets + 5 = 10.
    user.coin = 300;
    // Created after the profile is set up, so that it hears only the change.
    EventRecorder events;
    c.change(user);
    EXPECT_EQ(c.field(user), c.expected);
    // The 300 coins were set in memory only, so a matching stored value can come only from the
    // save made by the change.
    EXPECT_EQ(c.field(Stored()), c.expected) << "not saved";
    EXPECT_EQ(events.lines, c.events);
  }
}

struct RefusalCase {
  const char* label;
  std::function<bool(User&)> use;
};

// Every stock is set to 0, so each use must return false and leave the object, the stored text,
// the events and the server untouched.
TEST_F(UserTest, UsingWhatIsNotThereIsRefusedAndChangesNothing) {
  const RefusalCase cases[] = {
      {"power", [](User& u) { return u.UsePower(); }},
      {"free spin", [](User& u) { return u.UseFreeSpin(); }},
      {"heart", [](User& u) { return u.UseHeart(); }},
      {"show hidden block", [](User& u) { return u.UseShowHiddenBlock(); }},
  };
  // Attached before the loop so that a message from a refused use would be caught. SaveToLocal
  // also runs with the socket attached, so the empty list at the end shows that a local save sends
  // nothing either.
  AttachSocket();
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.label);
    User user = User::NewProfile();
    user.power = user.freeSpin = user.heart = user.showHiddenBlock = 0;
    user.SaveToLocal();
    // The raw stored text is compared, not the parsed profile, so even a rewrite with other bytes
    // would show.
    const std::string before = prefs().GetString("anticheat_pref_me", "");
    const User copy = user;
    EventRecorder events;
    EXPECT_FALSE(c.use(user));
    EXPECT_EQ(user, copy);
    EXPECT_EQ(prefs().GetString("anticheat_pref_me", ""), before);
    EXPECT_TRUE(events.lines.empty());
  }
  EXPECT_TRUE(sent.empty());
}

TEST_F(UserTest, ShowHiddenBlockIsSpentWithoutASave) {
  User user = User::NewProfile();
  user.showHiddenBlock = 2;
  user.SaveToLocal();
  EXPECT_TRUE(user.UseShowHiddenBlock());
  EXPECT_EQ(user.showHiddenBlock, 1);
  // The charge is gone from memory but the stored count stays at 2 until something else saves the
  // profile.
  EXPECT_EQ(Stored().showHiddenBlock, 2);
}

TEST_F(UserTest, QueriesOnCoinsAndSpins) {
  User user;
  user.coin = 100;
  // The price may equal the balance: 100 coins pay for 100 but not for 101.
  EXPECT_TRUE(user.EnoughCoin(100));
  EXPECT_FALSE(user.EnoughCoin(101));
  EXPECT_TRUE(user.HasFreeSpin());
  user.freeSpin = 0;
  EXPECT_FALSE(user.HasFreeSpin());
}

TEST_F(UserTest, NewNameLosesItsAccentsAndGoesToTheServer) {
  GameManager::SetLastLevelUnlock(Constant::Mode::NORMAL, 9);
  // UpdateNumStar takes no mode, so the mode is selected before the stars are stored.
  GameManager::selectedMode = Constant::Mode::NORMAL;
  GameManager::UpdateNumStar(2, 3);
  AttachSocket();
  User user = User::NewProfile();
  user.UpdateNameAndAvatar("Trần Đức", "https://pictures.example.com/a.png");
  // The marks on the vowels go, but Đ stays: its stroke is part of the letter, not an accent that
  // can be split off.
  EXPECT_EQ(user.name, "Tran Đuc");
  EXPECT_EQ(Stored().name, "Tran Đuc");
  // Name and avatar change together in one message. The assert also guards sent[0], which must not
  // be read from an empty vector.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["name"], "CS_UPDATE_INFO");
  const nlohmann::json& info = sent[0]["body"]["playerInfo"];
  EXPECT_EQ(info["playerId"], user.playerId);
  EXPECT_EQ(info["name"], "Tran Đuc");
  EXPECT_EQ(info["avatar"], "https://pictures.example.com/a.png");
  EXPECT_EQ(info["platform"], 1);
  EXPECT_EQ(info["appVersion"], AppUtils::GetAppVersion());
  EXPECT_EQ(info["pack"], "dev.smallstudio.platformer");
  EXPECT_EQ(info["bullet"], 5);
  // The three stars stored for level 2 are the only ones, so they are the total.
  EXPECT_EQ(info["totalStar"], 3);
  EXPECT_EQ(info["lastLevelUnlock"], 9);
  // These two depend on the machine running the test, so only their presence is checked.
  EXPECT_FALSE(info["operatingSystem"].get<std::string>().empty());
  EXPECT_FALSE(info["deviceModel"].get<std::string>().empty());
}

// Using a heart pushes no local event, yet the server is told.
TEST_F(UserTest, UsedHeartIsSentToTheServer) {
  AttachSocket();
  User user = User::NewProfile();
  EXPECT_TRUE(user.UseHeart());
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["name"], "CS_UPDATE_INFO");
}

TEST_F(UserTest, ProfileUpdatesAreDroppedWithoutASocketOrWhenSendingIsOff) {
  User user = User::NewProfile();
  user.SaveToRemote();  // no socket yet: dropped quietly
  EXPECT_TRUE(errors.empty());
  AttachSocket();
  // The switch alone must stop the message, since the socket is attached by now. The same call
  // with the switch on then sends exactly one.
  RemoteAppConfig::CONFIG.enableLogServer = false;
  user.UpdateStar();
  EXPECT_TRUE(sent.empty());
  RemoteAppConfig::CONFIG.enableLogServer = true;
  user.UpdateStar();
  EXPECT_EQ(sent.size(), 1u);
  ConnectionManager::Pump();  // the connection's lines are written at the next frame
  ASSERT_FALSE(infos.empty());
  // rfind with position 0 can match only at the start, so this is a prefix test; the rest of the
  // line varies with the profile.
  EXPECT_EQ(infos.back().rfind("ConnectionManager: Send message: CS_UPDATE_INFO | {\"playerInfo\":", 0), 0u);
}

}  // namespace
