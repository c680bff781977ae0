/*
 * Puts the preferences store, the player folder and the file log through kills, damage, a full
 * disk and a folder without write access. Open makes a new store on the same file each time, and a
 * store used as a temporary is closed at the end of its statement, so the next Open reads what
 * really reached the disk. Whatever would harm the test process itself runs in a forked child,
 * which reports through its exit status and has its own copy of the log.
 */
#include "Desktop/Storage/FileLog.h"
#include "Desktop/Storage/PlayerFolder.h"
#include "Support/EngineTest.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace Testing {
namespace {

using namespace Desktop;
namespace fs = std::filesystem;

class Storage : public testing::Test {
protected:
    fs::path File() const { return folder.Path() / "preferences.db"; }
    SqlitePreferencesStore Open() { return {File(), log}; }

    /// Runs `body` in a child process, which gives its failed expectations as its exit status.
    static pid_t Fork(const std::function<void()>& body) {
        // Text still buffered would otherwise be copied into the child and printed twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            // An exception that left this function would send the child on into the rest of the
            // parent's tests.
            try {
                body();
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
            std::fflush(nullptr);
            // Ends the child without running destructors, as the fixture and its folder belong to
            // the parent.
            _exit(HasFailure() ? 1 : 0);
        }
        return child;
    }

    static void RunInChild(const std::function<void()>& body) {
        // Starts as a failure, so a wait that goes wrong does not pass; a child killed by a signal
        // also gives something other than 0.
        int status = -1;
        waitpid(Fork(body), &status, 0);
        EXPECT_EQ(status, 0);
    }

    static void LimitFileSize(rlim_t bytes) {
        // Writing past the limit would otherwise kill the process; with the signal ignored the
        // write just fails.
        std::signal(SIGXFSZ, SIG_IGN);
        // Lowers the soft limit alone, so the same process can raise it again.
        const rlimit limit{bytes, RLIM_INFINITY};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }

    TempFolder folder;
    RecordingLog log;
};

TEST_F(Storage, KeepsAnyTextUnderAnyKeyInTheDocumentedTable) {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string odd("'); DROP TABLE preferences; --\0\xff", 32);
    {
        auto store = Open();
        store.Write(odd, odd);
        store.Write("gone", "1");
        store.Write("replaced", "1");
        store.Write("replaced", "2");
        store.Delete("gone");
    }
    auto store = Open();
    EXPECT_EQ(store.Read(odd), odd);
    EXPECT_EQ(store.Read("gone"), "");
    std::string value;
    // Reads by plain SQL past the store, so the names of the table and its columns are held fast
    // too.
    SqliteDatabase(File(), SqliteDatabase::Access::Shared)
        .Run("SELECT value FROM preferences WHERE key = 'replaced'", {}, [&](auto row) { value = row[0]; });
    EXPECT_EQ(value, "2");
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(Storage, AKillAtAnyMomentLeavesTheRecordWhole) {
    constexpr std::size_t Length = 20'000;
    bool wasWritten = false;
    // Waits from 0 to about 27 ms over the first 40 rounds, then goes on until some round has
    // written a record.
    for (int round = 0; round < 40 || !wasWritten; ++round) {
        const pid_t writer = Fork([&] {
            auto store = Open();
            for (int i = 0;; ++i) {
                // One letter fills each value, so a torn write would show as mixed letters or a
                // wrong length.
                store.Write("record", std::string(Length, static_cast<char>('a' + i % 26)));
            }
        });
        std::this_thread::sleep_for(std::chrono::microseconds(round * 700));
        kill(writer, SIGKILL);
        // The child must be gone before the file is opened again.
        waitpid(writer, nullptr, 0);

        const std::string record = Open().Read("record");
        wasWritten |= !record.empty();
        // Once a record has been seen, an empty one fails as well: what was saved may be replaced
        // but not lost.
        ASSERT_EQ(record, wasWritten ? std::string(Length, record[0]) : "") << "round " << round;
        ASSERT_THAT(log.TakeErrors(), IsEmpty()) << "round " << round;
    }
}

TEST_F(Storage, EachDamagedFileIsMovedAsideAsItWasAndANewOneBegun) {
    Open().Write("record", std::string(30'000, 'x'));
    const std::string healthy = folder.ReadFile("preferences.db");
    fs::remove(File());
    SqliteDatabase(File(), SqliteDatabase::Access::Shared).Run("CREATE TABLE preferences(other)");
    // In turn: a sound database with the wrong columns, plain garbage, a single byte, a file cut
    // short, and one with 4096 bytes overwritten.
    const std::array damaged{folder.ReadFile("preferences.db"), std::string(5000, '?'), std::string("S"),
                             healthy.substr(0, 10'000), std::string(healthy).replace(4096, 4096, 4096, '\x7f')};

    for (std::size_t i = 0; i < damaged.size(); ++i) {
        folder.WriteFile("preferences.db", damaged[i]);
        {
            auto store = Open();
            EXPECT_EQ(store.Read("record"), "");
            store.Write("record", "new");
        }
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(File().native() + ".damaged-" + std::to_string(i + 1))));
        EXPECT_EQ(Open().Read("record"), "new");
    }
    // Compared after all the rounds, so a later file that replaced an earlier one would be
    // noticed.
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_TRUE(folder.ReadFile("preferences.db.damaged-" + std::to_string(i + 1)) == damaged[i]) << i;
    }
}

TEST_F(Storage, DamageDuringPlayCostsNoRecord) {
    Open().Write("earlier", "kept");
    {
        auto store = Open();
        // Spoils the files under an open store, which still has to bring both records into the new
        // file.
        folder.WriteFile("preferences.db", std::string(20'000, '?'));
        folder.WriteFile("preferences.db-shm", std::string(32'768, '\0'));
        store.Write("later", "too");
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("damaged-1")));
    EXPECT_EQ(Open().Read("earlier"), "kept");
    EXPECT_EQ(Open().Read("later"), "too");
}

TEST_F(Storage, OnAFullDiskRecordsAreReadWritesFailAndLaterSucceed) {
    Open().Write("record", "old");
    RunInChild([&] {
        LimitFileSize(0);
        auto store = Open();
        const std::string atLaunch = store.Read("record");
        // Gives the outcome as a bool, since a failing expectation would have to print while
        // nothing can be written.
        const bool failed = testing::Value([&] { store.Write("record", "lost"); }, testing::Throws<std::exception>());
        // Only now can a failure be printed.
        LimitFileSize(RLIM_INFINITY);
        EXPECT_EQ(atLaunch, "old");
        EXPECT_TRUE(failed);
        // The store that failed is used again, without being reopened.
        store.Write("other", "new");
    });
    EXPECT_EQ(Open().Read("record"), "old");
    EXPECT_EQ(Open().Read("other"), "new");
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(Storage, InAFolderThatCannotBeWrittenRecordsAreStillRead) {
    Open().Write("record", "old");
    fs::permissions(File(), fs::perms(0444));
    fs::permissions(folder.Path(), fs::perms(0555));
    RunInChild([&] {
        constexpr uid_t Nobody = 65534;
        // Root may write anywhere, so the child gives up that right first.
        ASSERT_TRUE(getuid() != 0 || setuid(Nobody) == 0);
        const PlayerFolder claim(folder.Path());
        FileLog(folder.Path() / "duskar.log").Write(Engine::LogLevel::Info, "still printed");
        auto store = Open();
        // Checked in here because the parent's log does not see what the child logs.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("progress will not be saved")));
        EXPECT_THAT([&] { store.Write("record", "lost"); }, FailsWith("can't be written"));
        EXPECT_EQ(store.Read("record"), "old");
    });
}

TEST_F(Storage, OneLaunchAtATimeHoldsThePlayerFolder) {
    const fs::path path = folder.Path() / "not/made/yet";
    {
        const PlayerFolder first(path);
        EXPECT_THAT([&] { PlayerFolder{path}; }, FailsWith("already running"));
    }
    // The first claim ended with its scope, so the folder is free again.
    EXPECT_NO_THROW(PlayerFolder{path});
}

} // namespace
} // namespace Testing
