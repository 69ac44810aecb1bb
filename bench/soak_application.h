#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace skrim::test {
class RunningApplication;
}

namespace skrim::soak {

/// What the application says to the soak begins with this.
inline constexpr char kMark[] = "soak: ";

/// Set in the environment, a change of language starts the program again in its own process, as the application does;
/// else the process ends, for the soak to start it again.
inline constexpr char kRelaunchInPlace[] = "SKRIM_SOAK_RELAUNCH_IN_PLACE";

/// Set in the environment to a folder, the book is scanned into that folder of the user's own, chosen by importing it
/// as a user does; a start that restores no list chooses it again, as the user who goes on with the book.
inline constexpr char kBookFolder[] = "SKRIM_SOAK_BOOK_FOLDER";

/// Set in the environment to a folder, the pictures in it are what an insert of files under way at a relaunch inserts.
inline constexpr char kInsertedFiles[] = "SKRIM_SOAK_INSERTED_FILES";

/// Says a line to the bench that drives the application, after the mark, on standard output.
void say(const QString& line);

/// Paths in a line that the application says, each percent-encoded, so that a space or a line break in a path is no
/// break between paths or lines; `pathsOfLine` gives them back.
QString lineOfPaths(const QStringList& paths);
QStringList pathsOfLine(const QString& line);

/// The numbers in a text, in their order: "3/4" gives 3 and 4.
QList<int> numbersIn(const QString& text);

/// Whether the program was started as the application under test: with "--application", or "--application-again" to
/// start it on the settings and list that the last run left.
bool isApplicationMode(int argc, char** argv);

/// From the file list, as a user does: the language page, the language of `code`, and the restart that it asks for.
/// Then, as the application's main does, the program again in this process with `mode`; without one, the process ends
/// for the bench to start it again. Returns only by throwing, where the change did not restart the application.
[[noreturn]] void relaunchIn(test::RunningApplication& running, const QString& code, const char* mode);

/// Brings the application that `running` started to the file list, at the soak's still size and with spreads, once the
/// scanner is there; a restore it offers is accepted, or declined when `restores` is false.
void startOnTheFileList(test::RunningApplication& running, bool restores = true);

/// Starts the application as its own main does, up to the file list (`startOnTheFileList`): a second instance on the
/// same state folder says "already running" and returns a failure at once. A start that `continues` the last run keeps
/// the language that it chose and its list; the first is in English. Then `drive` runs, which does not return.
int runOnTheFileList(int& argc, char** argv, bool continues, bool restores,
                     const std::function<void(test::RunningApplication&)>& drive);

/// Runs the application on the simulated scanner, scanning hands-free until it is killed.
int runApplication(int argc, char** argv);

} // namespace skrim::soak
