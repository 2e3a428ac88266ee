// The leaderboard from its shipped templates: a stored board shows at once
// and is asked for again, the player's row and the medals, replies for the
// other board or refused ones change nothing, and rows are reused; the
// players' pictures come from the game server and a bad one changes nothing.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <memory>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "foundation/app_utils.h"
#include "foundation/event_manager.h"
#include "foundation/network_behaviour.h"
#include "engine/core/data_path.h"
#include "engine/sdl/sdl_handles.h"
#include "online/image/picture_store.h"
#include "online/message_out.h"
#include "online/messages/cs_requests.h"
#include "online/stored_replies.h"
#include "progress/game_manager.h"
#include "tests/content/content_server.h"
#include "tests/engine/core/test_engine.h"
#include "tests/ui/dialog_test_env.h"
#include "ui/dialogs/leaderboard/dialog_leaderboard.h"
#include "ui/dialogs/leaderboard/leader_board_item.h"

namespace {

// Feeds the leaderboard view made-up boards and checks its rows, its requests and its pictures. A
// board reaches the view either from the stored replies, written before opening, or through
// Deliver, which pushes it as the server's reply event. Requests going the other way end in a
// message sender that notes the area of each board asked for, so no game server is involved. The
// picture test adds a local content server and a temporary cache, and has to wait in real time for
// the downloads.
LeaderBoardItemInfo Row(int rank, const std::string& id, int stars) {
  LeaderBoardItemInfo info;
  info.rank = rank;
  info.playerId = id;
  info.name = "Player_" + std::to_string(rank);
  info.totalStar = stars;
  info.countryCode = "VN";
  return info;
}

// Ranks run from 1 with 200 - rank stars, so rank 1 has 199 and rank 4 has 196. Rank 4 is the
// player, provided there are at least four rows. The two nearby rows repeat ranks 3 and 4, so a
// board of 5 fills 7 rows on screen and one of 6 fills 8.
SCGetLeaderBoard Board(int area, int rows, int status = 0) {
  SCGetLeaderBoard board;
  board.area = area;
  board.status = status;
  for (int i = 1; i <= rows; ++i) board.top100.push_back(Row(i, i == 4 ? "PID_me" : "PID_" + std::to_string(i), 200 - i));
  board.topNearby = {Row(3, "PID_3", 197), Row(4, "PID_me", 196)};
  return board;
}

class LeaderboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameManager::ResetForTests();
    DialogLeaderboardView::ResetForTests();
    // Captures the fixture, so TearDown has to remove it before the fixture is gone.
    NetworkBehaviour::SetMessageSender([this](const MessageOut& m) {
      if (m.messageName == "CS_GET_LEADER_BOARD") asked.push_back(m.Body()["area"].get<int>());
    });
    engine = std::make_unique<eng::Engine>(eng::test::HeadlessConfig(TEST_DATA_DIR));
    app::RegisterGameTypes(engine->types());
    AppUtils::SetLanguage("en");
    GameManager::me.playerId = "PID_me";
    engine->prefs().SetInt("pref_edited_name", 1);
  }
  void TearDown() override {
    // The engine goes first, while the sender and the statics its objects may use are still in
    // place.
    engine.reset();
    NetworkBehaviour::SetMessageSender(nullptr);
    DialogLeaderboardView::ResetForTests();
    GameManager::ResetForTests();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Step();
  }
  DialogLeaderboardView* Open() {
    DialogLeaderboard::Create(nullptr)->Show();
    Frames(40);
    return DialogLeaderboardView::IsAwake() ? DialogLeaderboardView::Instance() : nullptr;
  }
  // The event carries a pointer to the reply, which must stay alive during the push. Tests read
  // the rows straight afterwards without stepping a frame, so they rely on the view handling it at
  // once.
  static void Deliver(const SCGetLeaderBoard& reply) { EventManager::PushEvent("SC_GET_LEADER_BOARD", {&reply}); }
  static std::string Text(const eng::ObjectRef& ref) { return ref->GetBehaviour<eng::UiText>()->text; }
  // Looks in both the persistent and the active scene, and counts row objects whether or not the
  // view lists them as on screen.
  int RowObjects() {
    int n = 0;
    engine->persistentScene().ForEach([&](eng::GameObject& o) { n += o.GetBehaviour<LeaderBoardItem>() != nullptr; });
    engine->activeScene().ForEach([&](eng::GameObject& o) { n += o.GetBehaviour<LeaderBoardItem>() != nullptr; });
    return n;
  }

  std::unique_ptr<eng::Engine> engine;
  std::vector<int> asked;
};

TEST_F(LeaderboardTest, AStoredBoardShowsAtOnceWithTheMedalsAndThePlayersRowAndIsAskedForAgain) {
  // Stored and flushed before Open, because the view is expected to show this board without any
  // reply being delivered.
  stored_replies::Store("pref_sc_get_leader_board_all", Board(CSGetLeaderBoard::AREA_ALL, 5));
  stored_replies::Flush();
  DialogLeaderboardView* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(asked, std::vector<int>{CSGetLeaderBoard::AREA_ALL});
  const std::vector<LeaderBoardItem*>& rows = view->rowsOnScreen(CSGetLeaderBoard::AREA_ALL);
  ASSERT_EQ(rows.size(), 7u);  // five of the top and two around the player
  for (int i = 0; i < 3; ++i) {
    // Row i carries medal i: the first three ranks each light a different icon.
    EXPECT_TRUE(rows[i]->iconRanks[i]->activeSelf()) << "rank " << i + 1;
    EXPECT_EQ(Text(rows[i]->textRank), "") << "a medal stands for the number";
  }
  EXPECT_EQ(Text(rows[4]->textRank), "5");
  EXPECT_FALSE(rows[4]->iconRanks[0]->activeSelf());
  // Index 3 is rank 4, the player's id, so the name from the board, "Player_4", gives way to "You"
  // and the second background is used.
  EXPECT_EQ(Text(rows[3]->textName), "You");
  EXPECT_EQ(rows[3]->imgBackground->GetBehaviour<eng::UiImage>()->picture, rows[3]->backgroundSprites[1]);
  EXPECT_EQ(Text(rows[2]->textName), "Player_3");
  EXPECT_EQ(rows[2]->imgBackground->GetBehaviour<eng::UiImage>()->picture, rows[2]->backgroundSprites[0]);
  EXPECT_EQ(Text(rows[0]->textTotalStar), "199");
}

TEST_F(LeaderboardTest, OnlyASuccessfulReplyForTheBoardOnScreenFillsItAndRowsAreReused) {
  DialogLeaderboardView* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->fetchingLeaderboard);
  view->ShowArea(CSGetLeaderBoard::AREA_COUNTRY);
  EXPECT_EQ(asked, (std::vector<int>{CSGetLeaderBoard::AREA_ALL, CSGetLeaderBoard::AREA_COUNTRY}));
  // The country board is on screen by now, so this reply must neither fill it nor end the wait for
  // its own reply.
  Deliver(Board(CSGetLeaderBoard::AREA_ALL, 6));
  EXPECT_TRUE(view->rowsOnScreen(CSGetLeaderBoard::AREA_COUNTRY).empty());
  EXPECT_TRUE(view->fetchingLeaderboard) << "a reply for the other board";
  Deliver(Board(CSGetLeaderBoard::AREA_COUNTRY, 6, /*status=*/1));
  // A refused reply still ends the waiting, although it brings no rows.
  EXPECT_FALSE(view->fetchingLeaderboard);
  EXPECT_TRUE(view->rowsOnScreen(CSGetLeaderBoard::AREA_COUNTRY).empty()) << "a refused reply";
  Deliver(Board(CSGetLeaderBoard::AREA_COUNTRY, 6));
  EXPECT_EQ(view->rowsOnScreen(CSGetLeaderBoard::AREA_COUNTRY).size(), 8u);
  Frames(2);
  const int made = RowObjects();
  // Back and forth between the boards: the rows come from the reuse cache.
  for (int i = 0; i < 3; ++i) {
    // Both boards need 8 rows, so making new ones on a switch would raise the count. No country
    // reply is delivered in the loop, so that board has to come back from what the view already
    // received.
    view->ShowArea(CSGetLeaderBoard::AREA_ALL);
    Deliver(Board(CSGetLeaderBoard::AREA_ALL, 6));
    view->ShowArea(CSGetLeaderBoard::AREA_COUNTRY);
    Frames(1);
  }
  EXPECT_EQ(view->rowsOnScreen(CSGetLeaderBoard::AREA_COUNTRY).size(), 8u);
  EXPECT_EQ(RowObjects(), made);
}

// Encodes an opaque single-colour picture by saving it to a temporary file and reading the bytes
// back; the folder is needed only until the function returns.
std::string PngOf(int w, int h) {
  const eng::sdl::Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 30, 140, 220, 255));
  content_test::TempDir dir;
  const std::string file = (dir.path() / "p.png").string();
  IMG_SavePNG(s.get(), file.c_str());
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST_F(LeaderboardTest, RowsShowThePlayersPicturesFromTheServerAndKeepTheCharacterWhenOneIsBad) {
  content_test::ContentServer server;
  content_test::TempDir cache;
  // Set up before the view opens, so that the downloads go to this test's temporary folder.
  remote_picture::Store::Get().Configure(cache.path().string(), remote_picture::Limits{}, content::HttpOptions{});
  server.Publish("face.png", PngOf(64, 64));
  // The name ends in .png but the content is no picture, so it has to be refused for its bytes.
  server.Publish("page.png", "<html>not a picture</html>");
  server.Publish("huge.png", PngOf(2000, 8));
  const std::string base = server.BundlesUrl();
  SCGetLeaderBoard board = Board(CSGetLeaderBoard::AREA_ALL, 5);
  const char* links[] = {"face.png", "page.png", "huge.png", "missing.png", ""};
  // An empty link stays empty; joined to the base it would become an address and cause a download.
  for (int i = 0; i < 5; ++i) board.top100[i].avatar = *links[i] ? base + links[i] : "";
  board.topNearby[0].avatar = base + "face.png";  // the same link again: downloaded once
  DialogLeaderboardView* view = Open();
  ASSERT_NE(view, nullptr);
  const std::string character = "art/characters/0_rilo/big/front.svg";
  Deliver(board);
  const std::vector<LeaderBoardItem*>& rows = view->rowsOnScreen(CSGetLeaderBoard::AREA_ALL);
  ASSERT_EQ(rows.size(), 7u);
  // Reads through the reference to the view's own list, so after the second delivery it sees the
  // new rows.
  auto picture = [&](size_t i) { return rows[i]->avatar->GetBehaviour<eng::UiImage>()->picture; };
  EXPECT_EQ(picture(0), character) << "the character stands in while the picture downloads";
  // Downloads take real time, not frame time: 600 rounds of 5 ms allow at least 3 seconds, and the
  // loop ends early once the picture changes.
  for (int frame = 0; frame < 600 && picture(0) == character; ++frame) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  Frames(60);  // the refused ones have had their time too
  ASSERT_EQ(picture(0).rfind(remote_picture::Store::kPrefix, 0), 0u) << picture(0);
  // Row 5 is the first nearby row, after the five of the top at 0 to 4.
  EXPECT_EQ(picture(5), picture(0));
  // The four are face, page, huge and missing: refused and failed ones count as downloads too.
  EXPECT_EQ(remote_picture::Store::Get().downloads(), 4) << "one download for a link on two rows, none for an empty one";
  const std::string file = eng::ResolveDataPath(TEST_DATA_DIR, picture(0));
  const eng::sdl::Surface shown(IMG_Load(file.c_str()));
  ASSERT_TRUE(shown) << file;
  // The width of the served face.png shows that the name leads to the downloaded picture.
  EXPECT_EQ(shown->w, 64);
  for (size_t i = 1; i < 5; ++i) EXPECT_EQ(picture(i), character) << "row " << i;
  // A row reused for a player without a picture shows the character again.
  SCGetLeaderBoard plain = Board(CSGetLeaderBoard::AREA_ALL, 5);
  Deliver(plain);
  EXPECT_EQ(picture(0), character);
  // The store is shared by the whole process, while the cache folder belongs to this test.
  remote_picture::Store::Get().Forget();
}

}  // namespace
