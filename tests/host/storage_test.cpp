/*
 * Checks what is left on disk when saving goes well, fails, is cut short or meets a damaged file.
 * SqliteStore answers from its pending changes at once, but a Flush is what writes them to the
 * file. The tests therefore open a second store on the same file, or read the file itself, to
 * learn what was really kept. The data folder's lock and the secret file are tested in the same
 * temporary folder.
 */
#include <csignal>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/base/fatal_error.h"
#include "host/storage/data_folder.h"
#include "host/storage/sqlite_store.h"
#include "support/app.h"

namespace host {
namespace {

namespace fs = std::filesystem;

/// As large as a state save, so that a flush spans many pages.
std::string Large(char filling) {
    return std::string(400'000, filling);
}

std::string ContentOf(const fs::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class Storage : public testing::Test {
protected:
    test::App app{test::Bare()};
    test::TemporaryFolder folder;
    fs::path file = folder.Path() / "store.db";
};

TEST_F(Storage, KeepsWhatWasFlushedAndNothingElse) {
    const std::string oddKey = "'); DROP TABLE kv; --";
    {
        // The block closes the store before the file is opened again. Closing does not flush, so
        // the last Set is lost.
        SqliteStore store(file);
        store.Set(oddKey, "kept");
        store.Set("removed", "x");
        ASSERT_TRUE(store.Flush());
        store.Remove("removed");
        EXPECT_FALSE(store.Has("removed"));
        ASSERT_TRUE(store.Flush());
        store.Set(oddKey, "not flushed");
        EXPECT_EQ(store.Get(oddKey), "not flushed");
    }
    const SqliteStore store(file);
    EXPECT_EQ(store.Get(oddKey), "kept");
    EXPECT_FALSE(store.Has("removed"));
}

TEST_F(Storage, AFlushOntoAFullDiskFailsAsAWhole) {
    SqliteStore store(file);
    store.Set("a", "old");
    ASSERT_TRUE(store.Flush());

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The soft limit of 100,000 bytes is too small for the 400,000 of "b". The hard limit is left
    // as it was, so that the soft one can be raised again.
    const rlimit tight{100'000, usual.rlim_max};
    // By default this signal ends the process; ignored, it lets the write fail with an error
    // instead.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    store.Set("a", "new");
    store.Set("b", Large('b'));
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool flushed = store.Flush();
    // The limit holds for the whole process, test output included, so it is lifted straight after
    // the flush.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(flushed);
    // The failed flush drops its pending changes too, even the small one to "a", so "b" has to be
    // set again below.
    EXPECT_EQ(store.Get("a"), "old");
    EXPECT_FALSE(store.Has("b"));
    store.Set("b", Large('b'));
    EXPECT_TRUE(store.Flush()) << "once there is room again";
}

TEST_F(Storage, AProcessKilledWhileItFlushesLeavesTheOldValuesOrTheNew) {
    const auto write = [](SqliteStore& store, char filling) {
        store.Set("a", Large(filling));
        store.Set("b", Large(filling));
        return store.Flush();
    };
    // The temporary store is closed at the end of this statement, so no SQLite connection is
    // carried over a fork.
    ASSERT_TRUE(write(*std::make_unique<SqliteStore>(file), 'a'));

    for (int round = 0; round < 25; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            SqliteStore store(file);
            // Writes a new letter each turn, until it is killed or a flush fails. _exit then
            // leaves without running the test framework's own ending in the child.
            for (int turn = round; write(store, static_cast<char>('a' + turn % 26));) ++turn;
            _exit(EXIT_FAILURE);
        }
        // From 3 ms in round 0 to 29.4 ms in round 24, so that the kill hits different moments of
        // the writing.
        std::this_thread::sleep_for(std::chrono::microseconds(3000 + 1100 * round));
        kill(writer, SIGKILL);
        // Waits until the writer is really gone, and its file locks with it, before the file is
        // opened.
        waitpid(writer, nullptr, 0);

        const SqliteStore store(file);
        const std::string first = store.Get("a").value_or("?");
        // Both values are written with one letter in one flush, so a mix of letters, within a
        // value or between the two, would show half a flush. A missing value becomes "?" and fails
        // as well.
        ASSERT_TRUE(first == Large(first.at(0)) && store.Get("b") == first) << "round " << round;
    }
}

TEST_F(Storage, EachDamagedFileIsMovedAsideWithAMessage) {
    // In the second pass ".damaged" is taken by the first, hence the number.
    for (const std::string ending : {".damaged", ".damaged-2"}) {
        const std::string rubbish = "This is no database" + ending + std::string(200, '!');
        std::ofstream(file) << rubbish;
        testing::internal::CaptureStderr();
        SqliteStore store(file);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(file.string() + ending));
        EXPECT_EQ(ContentOf(file.string() + ending), rubbish);
        store.Set("a", "b");
        EXPECT_TRUE(store.Flush());
    }
}

TEST_F(Storage, AFolderServesOneCopyOfTheProgramAtATime) {
    std::optional<DataFolderLock> first(folder.Path());
    EXPECT_THROW(DataFolderLock{folder.Path()}, engine::FatalError);
    first.reset();
    EXPECT_NO_THROW(DataFolderLock{folder.Path()});
}

TEST_F(Storage, TheSecretIsDrawnOnceKeptPrivateAndNeverReplaced) {
    const fs::path key = folder.Path() / "cipher.key";
    const std::string secret = ReadOrDrawSecret(key);
    EXPECT_EQ(secret.size(), 32);
    EXPECT_EQ(ReadOrDrawSecret(key), secret);
    EXPECT_NE(ReadOrDrawSecret(folder.Path() / "other.key"), secret);
    EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // A secret cut short is an error and the file stays as it is. Drawing a new one would lose
    // whatever depends on the old.
    fs::resize_file(key, 10);
    EXPECT_THROW(ReadOrDrawSecret(key), engine::FatalError);
    EXPECT_EQ(ContentOf(key), secret.substr(0, 10));
}

}  // namespace
}  // namespace host
