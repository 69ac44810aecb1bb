#pragma once

// What the trained classifiers say about an 8-bit BGR page. Any thread. Failures are `SKCV_Exception`s.

#include "skcv_scan/base/img_io.h"

namespace skcv {

/// Despite its name: **true for a page with content**, false for a blank one. Callers rely on that.
/// Also true for an empty image and when the model is missing, so that no page is dropped unseen.
[[nodiscard]] bool is_blank_page(cv::Mat& image);
[[nodiscard]] bool is_blank_page(unsigned char* data, _InputDataInfo& info);
[[nodiscard]] bool is_blank_page(std::string path);

/// The `SKCV_Rotation` code of the turn that sets the text upright. With `rotate`, the image is also turned.
int recog_text_rotation(cv::Mat& image, bool rotate);
[[nodiscard]] int recog_text_rotation(unsigned char* data, _InputDataInfo& info);
[[nodiscard]] int recog_text_rotation(std::string path, _InputDataInfo& info);

} // namespace skcv
