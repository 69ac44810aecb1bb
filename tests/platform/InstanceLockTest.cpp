#include "tests/support/QtSupport.h"
#include "tests/support/Sandbox.h"

#include <QFile>
#include <QProcess>

#include <QDir>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skrim::test {
namespace {

class InstanceLockTest : public testing::Test {
protected:
    void TearDown() override
    {
        peer.kill();
        peer.waitForFinished();
    }

    /// Where the test runs as the one who may write anywhere, a program it starts runs as `kOther`, who owns the
    /// folders that the test makes, so that rights refused stop it as they stop a user.
    static constexpr uid_t kOther = 65534;
    static void runAsTheOwner(QProcess& program, const QProcessEnvironment& environment)
    {
        program.setProcessEnvironment(environment);
        program.setChildProcessModifier([isRoot = geteuid() == 0] {
            if (isRoot && (setgroups(0, nullptr) != 0 || setresgid(kOther, kOther, kOther) != 0 ||
                           setresuid(kOther, kOther, kOther) != 0))
                _exit(100);
        });
    }

    void start(const QStringList& arguments, const QString& program = {})
    {
        peer.start(program.isEmpty() ? peerProgram() : program, QStringList{path} + arguments);
    }

    static QString peerProgram() { return QString::fromStdString(buildDirectory() / "tests/instance_lock_peer"); }

    /// A copy of the peer in the sandbox, which a test may change.
    QString peerCopy()
    {
        const QString copy = QString::fromStdString(folder.file("SkrimScanner"));
        EXPECT_TRUE(QFile::copy(peerProgram(), copy));
        EXPECT_TRUE(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        return copy;
    }

    QByteArray nextLine() { return nextLineOf(peer); }
    static QByteArray nextLineOf(QProcess& program)
    {
        while (!program.canReadLine())
            if (!program.waitForReadyRead(10'000))
                return "(nothing)";
        return program.readLine().trimmed();
    }

    /// Whether a program started meanwhile would find the lock held.
    bool isHeld() const
    {
        const int fd = open(path.toLocal8Bit().constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        close(fd);
        return held;
    }

    /// The peer, having said what it holds, holds the lock until it ends and would give it to nothing that it starts.
    void expectHeldUntilTheEndAndNotHandedFurther()
    {
        EXPECT_EQ(nextLine(), "inheritable 0");
        EXPECT_EQ(nextLine(), "variable 0");
        EXPECT_TRUE(isHeld());
        peer.closeWriteChannel();
        ASSERT_TRUE(peer.waitForFinished(10'000));
        EXPECT_FALSE(isHeld());
    }

    TempDir folder;
    QString path = QString::fromStdString(folder.file("instance.lock"));
    QProcess peer;
};

// Between the exec and the new program's own look at the lock, a program started from the desktop took it before.
TEST_F(InstanceLockTest, IsHeldThroughTheStartAgainAndNotHandedFurther)
{
    start({"relaunch"});
    EXPECT_EQ(nextLine(), "taken 1");
    EXPECT_EQ(nextLine(), "started 1");
    EXPECT_TRUE(isHeld());
    peer.write("take\n");
    EXPECT_EQ(nextLine(), "taken 1");
    expectHeldUntilTheEndAndNotHandedFurther();
}

// A package upgrade replaced the program since it started, by a build that may not look for a lock handed on, as one
// from before the hand-over does not: it would find the lock held and quit as a second program, and the user, who only
// changed the language, would be left with none. The lock is let go at the exec instead, for it to take.
TEST_F(InstanceLockTest, AProgramReplacedSinceTheStartTakesTheLockItselfAfterTheStartAgain)
{
    start({"relaunch", peerCopy()});
    EXPECT_EQ(nextLine(), "taken 1");
    EXPECT_EQ(nextLine(), "started 1");
    EXPECT_EQ(nextLine(), "taken 1");
    EXPECT_TRUE(isHeld());
}

// The exec failed, as with the program made unrunnable meanwhile: the process goes on to say so on the desktop, and
// anything that it starts then would be given the lock, and one that outlived it would keep the user from starting
// again.
TEST_F(InstanceLockTest, IsKeptFromWhatTheProgramStartsWhenItCouldNotStartAgain)
{
    start({"unrunnable"}, peerCopy());
    EXPECT_EQ(nextLine(), "taken 1");
    expectHeldUntilTheEndAndNotHandedFurther();
}

// The variable comes from the environment, which anyone may set: only the lock itself, held, counts as handed on.
TEST_F(InstanceLockTest, AVariableThatNamesNoHeldLockIsNotTrusted)
{
    const int held = open(path.toLocal8Bit().constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    // The lock file itself, opened anew and given to the peer: not the descriptor that holds the lock.
    const int given = open(path.toLocal8Bit().constData(), O_RDWR);
    const QByteArray givenNumber = QByteArray::number(given);
    for (const char* value : {"0", "1", "2", "3", "99", "-1", "x", "", "4294967299", givenNumber.constData()}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("SKRIM_INSTANCE_LOCK_FD", value);
        peer.setProcessEnvironment(environment);
        start({"relaunched"});
        EXPECT_EQ(nextLine(), "started 1");
        peer.write("take\n");
        EXPECT_EQ(nextLine(), "taken 0") << value;
        peer.kill();
        peer.waitForFinished();
    }
    close(given);
    close(held);
}

// A state folder where the lock file cannot be made or opened to be written: a lock file made read-only, a folder that
// cannot be written, one that cannot be made under a folder that cannot be written, or a file in its place. The second
// program still finds the first, which went on to write the same image folders, and the lock is handed on through the
// start again in place. Without a runtime folder, it is taken on the nearest folder of the user's. Run as one who is
// not the folder's owner where the test runs as the one who may write anywhere.
TEST_F(InstanceLockTest, IsTakenWhereTheLockFileCannotBeMade)
{
    const bool isRoot = geteuid() == 0;
    QProcessEnvironment withoutRuntimeFolder = QProcessEnvironment::systemEnvironment();
    withoutRuntimeFolder.remove("XDG_RUNTIME_DIR");
    const auto asTheUser = [&](QProcess& program) { runAsTheOwner(program, withoutRuntimeFolder); };
    const QString base = QString::fromStdString(folder.path());
    ASSERT_TRUE(!isRoot || chown(qPrintable(base), kOther, kOther) == 0);
    struct Case {
        const char* name;
        QString lock;
        std::function<void()> makeReady;
    };
    const auto readOnly = [&](const QString& path, bool isFolder) {
        if (isFolder)
            EXPECT_TRUE(QDir().mkpath(path));
        else
            EXPECT_TRUE(QFile(path).open(QIODevice::WriteOnly));
        EXPECT_TRUE(!isRoot || chown(qPrintable(path), kOther, kOther) == 0);
        EXPECT_EQ(chmod(qPrintable(path), isFolder ? 0500 : 0400), 0);
    };
    for (const Case& test : {
             Case{"a lock file made read-only", base + "/a/instance.lock",
                  [&] {
                      readOnly(base + "/a", true);
                      EXPECT_EQ(chmod(qPrintable(base + "/a"), 0700), 0);
                      readOnly(base + "/a/instance.lock", false);
                  }},
             Case{"a folder that cannot be written", base + "/b/instance.lock", [&] { readOnly(base + "/b", true); }},
             Case{"a folder that cannot be made", base + "/c/state/instance.lock",
                  [&] { readOnly(base + "/c", true); }},
             Case{"a file in the folder's place", base + "/d/instance.lock",
                  [&] { EXPECT_TRUE(QFile(base + "/d").open(QIODevice::WriteOnly)); }},
         }) {
        SCOPED_TRACE(test.name);
        test.makeReady();
        path = test.lock;
        asTheUser(peer);
        start({"relaunch"});
        EXPECT_EQ(nextLine(), "taken 1");
        EXPECT_EQ(nextLine(), "started 1");
        peer.write("take\n");
        EXPECT_EQ(nextLine(), "taken 1");
        nextLine(); // What it would hand on, told of the lock file alone.

        QProcess second;
        asTheUser(second);
        second.start(peerProgram(), {path, "older"});
        const auto secondLine = [&] { return nextLineOf(second); };
        EXPECT_EQ(secondLine(), "started 1");
        EXPECT_EQ(secondLine(), "taken 0");
        second.kill();
        second.waitForFinished();
        peer.kill();
        peer.waitForFinished();
    }
    for (const char* name : {"/a", "/b", "/c"})
        chmod(qPrintable(base + name), 0700);
}

// Two state folders that cannot be made under one folder that cannot be written, as with a home made read-only and
// two programs given state folders of their own: each program finds the one of its own state folder, and not the
// other, which works on folders of its own. Where the user has a runtime folder, the lock is taken there, under a name
// of its state folder's place, and handed on through the start again in place.
TEST_F(InstanceLockTest, TwoStateFoldersThatCannotBeMadeInOneFolderHaveALockEach)
{
    const bool isRoot = geteuid() == 0;
    const QString base = QString::fromStdString(folder.path());
    const QString runtime = base + "/runtime";
    ASSERT_TRUE(QDir().mkpath(runtime) && QDir().mkpath(base + "/home"));
    for (const QString& owned : {base, runtime, base + "/home"})
        ASSERT_TRUE(!isRoot || chown(qPrintable(owned), kOther, kOther) == 0);
    ASSERT_EQ(chmod(qPrintable(runtime), 0700), 0);
    ASSERT_EQ(chmod(qPrintable(base + "/home"), 0500), 0);
    const QString one = base + "/home/one/state/instance.lock", two = base + "/home/two/state/instance.lock";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime);
    const auto prepare = [&](QProcess& program) { runAsTheOwner(program, environment); };

    path = one;
    prepare(peer);
    start({"relaunch"});
    EXPECT_EQ(nextLine(), "taken 1");
    EXPECT_EQ(nextLine(), "started 1");
    peer.write("take\n");
    EXPECT_EQ(nextLine(), "taken 1") << "handed on";
    for (const auto& [lock, taken] : {std::pair{two, "taken 1"}, std::pair{one, "taken 0"}}) {
        QProcess other;
        prepare(other);
        other.start(peerProgram(), {lock, "older"});
        EXPECT_EQ(nextLineOf(other), "started 1");
        EXPECT_EQ(nextLineOf(other), taken) << lock.toStdString();
        other.kill();
        other.waitForFinished();
    }
    // Killed, it leaves the lock to the next start.
    peer.kill();
    peer.waitForFinished();
    QProcess next;
    prepare(next);
    next.start(peerProgram(), {one, "older"});
    EXPECT_EQ(nextLineOf(next), "started 1");
    EXPECT_EQ(nextLineOf(next), "taken 1");
    next.kill();
    next.waitForFinished();
    chmod(qPrintable(base + "/home"), 0700);
}

} // namespace
} // namespace skrim::test
