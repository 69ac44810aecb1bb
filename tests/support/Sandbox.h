#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>

/// What keeps tests and benchmarks away from the user's files and desktop. No Qt.
namespace skrim::test {

/// A new, empty folder that is removed with all it holds.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

/// Points HOME and the XDG folders into a temporary folder and cuts the desktop's buses off, for this process and
/// its children. What would go to the desktop to be opened, a folder or a web page, is noted in
/// $HOME/handed-to-the-desktop instead. Make it first thing in `main`. A test's child that is started with
/// `kInParentsHome` set keeps its parent's folders, so that the parent can look at what the child left when it was
/// killed.
class PrivateHome {
public:
    static constexpr const char* kInParentsHome = "SKRIM_TEST_IN_PARENTS_HOME";

    PrivateHome();

private:
    std::optional<TempDir> root_;
};

/// An X server of our own, set as DISPLAY. Make it before the QApplication.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    pid_t server_ = -1;
};

/// The build tree that this test or benchmark runs from: programs are in bin/, resources in share/skrim-scanner/.
std::filesystem::path buildDirectory();

} // namespace skrim::test
