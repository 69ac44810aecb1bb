#include "tests/support/QtSupport.h"
#include "tests/support/Sandbox.h"

#include <QFile>
#include <QProcess>

#include <fcntl.h>
#include <sys/file.h>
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

    QByteArray nextLine()
    {
        while (!peer.canReadLine())
            if (!peer.waitForReadyRead(10'000))
                return "(nothing)";
        return peer.readLine().trimmed();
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

} // namespace
} // namespace skrim::test
