#pragma once

#include "platform/WorkQueue.h"

#include <QSize>
#include <QStringList>

#include <atomic>
#include <chrono>

namespace skrim::sim {

/// JPEG pictures that are being rendered in the background.
struct Rendering {
    std::atomic<bool> ready = false;
    /// Not to be touched before `ready`.
    QList<QByteArray> pictures;
};

/// What lies on the desk, as encoded frames. No call waits for rendering. Used by one thread at a time.
class DeskCamera {
public:
    DeskCamera();

    [[nodiscard]] bool setScene(const QString& name);
    /// Image files to show in place of the first numbered pages of every scene. False when one cannot be read.
    [[nodiscard]] bool setPictures(const QStringList& files);

    /// Stills show the next page from now on. The preview shows the motion as soon as that is rendered, each of its
    /// frames at least `slowness` frames of the camera's fastest rate after the one before, as a slower turn seen by a
    /// slower camera would be.
    void turn(int slowness = 1);

    /// The stream has stopped: a turn under way goes on without it, so the next stream shows the page at rest.
    void streamStopped();

    /// The next frame of the live picture; empty while the first one is being rendered.
    QByteArray nextPreviewFrame(QSize size);

    /// The page, then the laser frame.
    std::shared_ptr<const Rendering> stillPair(QSize size);
    /// The number printed on the first page that a still shows now: of a book, its left page.
    int firstPageOfStills() const;

    /// Renders ahead what the next shot and the turn after it will need.
    void prepare(QSize previewSize, QSize stillSize);
    /// Renders ahead the stills of the page that lies there, or that a turn under way brings, as a device has its
    /// picture at hand: rendered at the shot, on a busy machine their time would vary from one shot to the next far
    /// more than a device's does.
    void prepareStills(QSize stillSize);

private:
    enum class Kind { Rest, Motion, Stills };

    struct Subject {
        Kind kind;
        QString scene;
        /// Of a motion: the turns made before it.
        int turns;
        QSize size;

        bool operator==(const Subject&) const = default;
    };

    std::shared_ptr<const Rendering> rendering(Kind kind, int turns, QSize size);
    /// The pictures in place of pages, as read.
    struct PagePictures;

    static QList<QByteArray> render(const Subject& subject, const PagePictures& onPages);

    QString scene_ = "book";
    std::shared_ptr<const PagePictures> pictures_;
    int turns_ = 0;

    bool turnToShow_ = false;
    std::chrono::steady_clock::duration motionFrameGap_{};
    std::chrono::steady_clock::time_point nextMotionAt_;
    std::shared_ptr<const Rendering> shownRest_;
    QSize shownSize_;
    QList<QByteArray> motionToShow_;
    qsizetype frameCount_ = 0;

    /// The most recently used last.
    std::vector<std::pair<Subject, std::shared_ptr<Rendering>>> cache_;
    WorkQueue previewQueue_;
    WorkQueue stillQueue_;
};

} // namespace skrim::sim
