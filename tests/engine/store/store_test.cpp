/*
 * Checks that preferences reach the disk and survive trouble there, using real files in a
 * temporary folder. Most tests write values, let the engine tick or close, then open a new engine
 * on the same folder, so what is read back comes from the file. The rest provoke damage, a killed
 * process, failing writes and unusable folders, and check both the message and what is left on
 * disk.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/store/config.h"
#include "engine/store/folder_lock.h"
#include "engine/store/prefs.h"
#include "tests/support/engine_test.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StoreTest : public testing::Test {
 protected:
  // The old engine has to let go of the folder first, since a folder in use is refused.
  Engine& Restart() {
    engine.reset();
    return engine.emplace(Engine::Options{.dataFolder = folder.Path()});
  }

  // Declared before the engine so that it is destroyed after it, while the engine may still be
  // writing there.
  TemporaryFolder folder;
  LogWatch log;
  std::optional<Engine> engine;
};

TEST_F(StoreTest, ValuesSurviveARestartAndOneOfAnotherTypeReadsAsAbsent) {
  Restart();
  Prefs::SetInt("gold", 2);
  Prefs::SetFloat("volume", 0.25f);
  // Infinity is not kept; reading it gives the fallback of 1.
  Prefs::SetFloat("wild", INFINITY);
  // The quote and comment mark would break a key pasted into an SQL statement; it must come back
  // as plain text.
  Prefs::SetString("plate'; --", "12");
  Prefs::SetInts("tasks", {3, -1});
  Prefs::SetBool("gone", true);
  engine->Tick(0.02);
  // Deleted after a tick, so the removal has to reach the file as well, not just cancel a pending
  // write.
  Prefs::Delete("gone");
  Restart();
  EXPECT_EQ(Prefs::GetInt("gold"), 2);
  EXPECT_FALSE(Prefs::GetBool("gold", true));
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.25f);
  EXPECT_EQ(Prefs::GetFloat("wild", 1), 1);
  EXPECT_EQ(Prefs::GetString("plate'; --"), "12");
  // The text "12" is not converted to a number; the fallback of 7 is returned.
  EXPECT_EQ(Prefs::GetInt("plate'; --", 7), 7);
  EXPECT_THAT(Prefs::GetInts("tasks"), ElementsAre(3, -1));
  EXPECT_FALSE(Prefs::Has("gone"));
}

TEST_F(StoreTest, ADamagedFileIsMovedAsideAndNeverOverwritten) {
  // The second round meets a folder that already holds damaged-1, so the new file must take the
  // name damaged-2.
  for (const std::string round : {"1", "2"}) {
    engine.reset();
    const std::string rubbish = std::string(5000, 'x') + round;
    folder.Write("prefs.db", rubbish);
    Restart();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("prefs.db is damaged")));
    EXPECT_EQ(ReadFile(folder.Path() / ("prefs.db.damaged-" + round)), rubbish);
  }
  Prefs::SetInt("gold", 5);
  Restart();
  EXPECT_EQ(Prefs::GetInt("gold"), 5);
}

TEST_F(StoreTest, AKillLeavesEachFrameWholeOrAbsent) {
  RandomStream moments(1);
  for (int round = 0; round < 15; ++round) {
    // Closed before the fork so that the child does not inherit an open store.
    engine.reset();
    int underWay[2];
    ASSERT_EQ(pipe(underWay), 0);
    const pid_t buyer = fork();
    if (buyer == 0) {
      // The child buys one item a frame until it is killed, so it never returns to the test
      // runner. The first pass closes the pipe after one whole frame; later passes close -1, which
      // does nothing.
      for (Restart(); true; close(std::exchange(underWay[1], -1))) {
        Prefs::SetInt("gold", Prefs::GetInt("gold") - 1);
        Prefs::SetInt("owned", Prefs::GetInt("owned") + 1);
        engine->Tick(0.02);
      }
    }
    // The parent's own copy must go too, or the read below would never see the end of the pipe.
    // That read returns 0 once the child has finished a frame.
    close(underWay[1]);
    char nothing;
    EXPECT_EQ(read(underWay[0], &nothing, 1), 0);
    close(underWay[0]);
    // Waits up to about 3 ms so that the kill lands at varying points of a write; the fixed seed
    // repeats the same waits.
    usleep(moments.Range(0, 3000));
    kill(buyer, SIGKILL);
    // Waits until the child is really gone, and its hold on the folder with it.
    waitpid(buyer, nullptr, 0);
    Restart();
    // Each round saves at least one purchase, so after round 0 there is at least 1 and after round
    // 14 at least 15.
    EXPECT_GT(Prefs::GetInt("owned"), round);
    // Both values change in the same frame. Half a frame on disk would show as, say, gold -5 with
    // owned 4.
    EXPECT_EQ(Prefs::GetInt("gold"), -Prefs::GetInt("owned"));
  }
}

TEST_F(StoreTest, AFailedWriteIsReportedOnceAndTriedAgain) {
  Restart();
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  const rlimit full{0, roomy.rlim_max};
  // Going over the size limit raises this signal, which would end the process; ignored, the write
  // simply fails. Only the soft limit is lowered, so it can be raised again.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  Prefs::SetInt("gold", 5);
  for (int i = 0; i < 3; ++i) engine->Tick(1);
  setrlimit(RLIMIT_FSIZE, &roomy);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("prefs.db cannot be written")));
  engine->Tick(1);
  // Reopens the file so that the value is read from disk and not from memory.
  Prefs::Open(folder.Path() / "prefs.db");
  EXPECT_EQ(Prefs::GetInt("gold"), 5);
}

TEST_F(StoreTest, AFolderThatCannotHoldTheSavedGameIsNamedWithWhatToDo) {
  const auto inFolder = [&](const char* name) { return (folder.Path() / name).string(); };
  std::filesystem::create_directories(inFolder("taken"));
  const FolderLock taken(inFolder("taken"));
  std::filesystem::create_directories(inFolder("folder/prefs.db"));
  std::filesystem::create_directories(inFolder("nothing"));
  // A link to /dev/null opens and accepts writes but keeps nothing, so it is refused like the
  // folder above.
  std::filesystem::create_symlink("/dev/null", inFolder("nothing/prefs.db"));
  const std::pair<std::string, std::string> cases[] = {
      {inFolder("taken"), "is in use by another game that is running. Close that one"},
      {inFolder("folder"), "prefs.db is not a file. Move it out of the way"},
      {inFolder("nothing"), "prefs.db is not a file. Move it out of the way"},
      {folder.Write("file", "") / "data", "cannot be made"},
  };
  for (const auto& [where, complaint] : cases) {
    EXPECT_THAT([&] { Engine({.dataFolder = where}); },
                ThrowsMessage<DataError>(AllOf(HasSubstr(where), HasSubstr(complaint),
                                               EndsWith("or start the game with --data and another folder."))));
  }
  EXPECT_FALSE(std::filesystem::exists(inFolder("taken/prefs.db"))) << "the second game wrote there";
}

TEST_F(StoreTest, AFolderOrConfigurationThatCannotBeUsedIsNamed) {
  const auto underAFile = folder.Write("file", "") / "data";
  EXPECT_THAT([&] { Engine({.dataFolder = underAFile}); }, ThrowsMessage<DataError>(HasSubstr(underAFile.string())));
  const std::pair<const char*, const char*> cases[] = {
      {"{", "config.json is not valid JSON"},
      {"[]", "config.json: the whole must be an object"},
      {R"({"colour": 1})", "config.json: colour is not a setting"},
  };
  for (const auto& [content, complaint] : cases) {
    folder.Write("config.json", content);
    // A failed start leaves the optional empty, so the next case begins afresh.
    EXPECT_THAT([&] { Restart(); }, ThrowsMessage<DataError>(HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace qv
