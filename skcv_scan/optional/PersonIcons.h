#pragma once

// Finds the portrait photographs on a page: faces first, then, around each face, the box of its photograph.

#include <opencv2/core/mat.hpp>
#include <opencv2/dnn/dnn.hpp>

#include <string>
#include <vector>

namespace skcv {

/// The model-registry key of the portrait-box network.
inline constexpr const char* kPersonIconModelKey = "_person_icon_detect_model_";

/// The frontal-face cascades that `detect_faces` reads, from Debian's opencv-data: `alt`, which of them misses the
/// fewest portraits on drawn pages and, unlike the default one, takes no receipt or desk for a face, and `alt2`, which
/// finds some dark faces that it misses.
inline constexpr const char* kFrontalFaceCascade = "/usr/share/opencv4/haarcascades/haarcascade_frontalface_alt.xml";
inline constexpr const char* kFrontalFaceCascade2 = "/usr/share/opencv4/haarcascades/haarcascade_frontalface_alt2.xml";

/// Appends the faces found on an 8-bit BGR page whose confidence (0 to 100) is above `threshold`, in page pixels.
/// Looks five times at a quarter of the page's size, its contrast evened locally so that dark and faint faces show
/// their eyes: `alt` at each pixel's brightest channel, upright and in copies turned a little either way for rolled
/// heads, and at the red channel; `alt2` at the brightest channel. A face's confidence comes from the margins by which
/// the looks that find it clear their cascade's last stage, summed. Returns 0, or -1 when a face cascade cannot be
/// read, which it says on standard error; no face is appended then.
int detect_faces(const cv::Mat& page, std::vector<cv::Rect>& faces, float threshold);

/// The confidence, 0 to 100, of a face whose sums in the cascades' last stage clear that stage's threshold by `margin`
/// together: 80 at `margin_for_80`.
[[nodiscard]] int face_confidence(double margin, double margin_for_80);

/// Appends the box of the portrait photograph around each face of an 8-bit BGR page, as the portrait-box network
/// `net` sees it in a window of at most 800 x 800 pixels around the face, one box for each face in the order of
/// `detect_faces`. Boxes lie inside the page; a face whose window shows no portrait adds the empty box (0, 0, 0, 0).
/// The network runs only when there is a face. Returns 0. A network that does not
/// run, or answers no rows of boxes, throws naming the file of the registered one, which is released to be read again.
int detect_person_icons(const cv::Mat& page, cv::dnn::Net& net, std::vector<cv::Rect>& icons);

/// The window, along one side of `length` pixels, that the network sees around a face from `start` of `extent`.
[[nodiscard]] cv::Range person_icon_window(int length, int start, int extent);

/// The portrait box around the face centred at `face_centre`, from the network's answer for `window`: `rows` of seven
/// floats (image, class, confidence, left, top, right, bottom, the last four as shares of the window's sides). Rows of
/// confidence above 0.5 count, each box cut to a page of `page_size`; an inverted box, or one off the page, is none.
/// Of those, the most confident that holds the face's centre, else the most confident; empty when there is none.
[[nodiscard]] cv::Rect portrait_box(const cv::Mat& rows, const cv::Rect& window, cv::Size page_size,
                                    cv::Point face_centre);

/// Registers the portrait-box network if it is not, and returns it. Throws, naming the file, when it cannot be read.
[[nodiscard]] cv::dnn::Net person_icon_network();

} // namespace skcv
