#pragma once

#include <QString>
#include <opencv2/core/mat.hpp>

#include <functional>
#include <future>
#include <map>
#include <mutex>

/// The engine's files. Every write is atomic, and every function throws when it fails. Any thread.
namespace skrim::engine {

inline constexpr int kStillWidthPx = 4608;
inline constexpr int kStillHeightPx = 3456;

enum class Channels { AlwaysThree, AsStored };

/// How a large JPEG file is encoded: on the writing thread, or in bands of rows, for the same bytes at a little more
/// processor time. Bands suit the last files of a job, which are written while the other cores have nothing left to
/// do: the job's only last file on as many threads as the library's pool has (`InBands`), or one of three last files
/// written at once on a third of the cores that the process may use, up to four (`InBandsBesideTwoOthers`).
enum class Encoding { OneThread, InBands, InBandsBesideTwoOthers };

/// How a large JPEG file is decoded: in two bands of rows side by side, which ends a still of 16 million pixels when
/// some five eighths of a whole decoding would, for a quarter more processor time, or on the reading thread. The pixels
/// are the same.
enum class Decoding { InBands, OneThread };

/// A JPEG that breaks off counts as unreadable; the decoder would make up the rest.
[[nodiscard]] cv::Mat readImage(const QString& path, Channels channels = Channels::AlwaysThree,
                                Decoding decoding = Decoding::InBands);

/// In the format of the path's extension.
void writeImage(const QString& path, const cv::Mat& image, Encoding encoding = Encoding::OneThread);

/// As JPEG, whatever the extension, and with this resolution unless it is 0.
void writeJpeg(const QString& path, const cv::Mat& image, int dpi = 0);

/// Gives `output` the pixels of `input`: its very bytes, where both have one format.
void writeUnchanged(const QString& input, const QString& output);

/// Writes the edited image to `output`. If reading, editing or writing fails, logs `failureText`, leaves the input's
/// pixels in `output` where that can be done, and answers false. Does not throw.
[[nodiscard]] bool editOrCopy(const QString& input, const QString& output, const QString& failureText,
                              const std::function<cv::Mat(cv::Mat&)>& edit);

/// The same for an edit that may find nothing to do: then `output` gets the input's very bytes, by which the caller
/// can tell, and the page is not encoded once more. It costs a copy of the image.
[[nodiscard]] bool editOrKeep(const QString& input, const QString& output, const QString& failureText,
                              const std::function<cv::Mat(cv::Mat&)>& edit);

/// Encodes and writes a request's images while the request goes on. Any thread; logs its failures.
class ImageWriter {
public:
    /// Nobody may change the image's pixels before `finish`. Of two images for one path, the later one stays.
    void write(const QString& path, cv::Mat image, Encoding encoding = Encoding::OneThread);

    /// Waits for every write, as the destructor does, and says whether all succeeded.
    [[nodiscard]] bool finish();

private:
    std::mutex mutex_;
    std::map<QString, std::future<bool>> writes_;
};

} // namespace skrim::engine
